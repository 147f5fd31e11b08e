/*
 * Checks how the analysis text fields turn into parameters: each text field reads as its leading
 * number, and the wavelet list position maps to an Ondelette, with no choice giving Morlet. The
 * interval scales with the step in the thinning mode or with the divisor in the Fourier mode.
 */
#include "workbench/textes_analyse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(TextesAnalyse, ReadsEveryFieldAsItsLeadingNumber) {
  TextesAnalyse t;
  t.ondelette = 2;
  t.parametre = " 3.5 ordre";
  t.echelleDepart = "1.5E+1";
  t.sousEchelles = "2,5";  // a comma ends the number: 2
  t.octaves = "abc";       // no leading number: 0
  // Written with no digit after the point, this still reads as 5e-6.
  t.dt = "5.E-6";
  const ParametresAnalyse p = LitParametresAnalyse(t);
  EXPECT_EQ(p.ondelette, Ondelette::Gauss);
  EXPECT_EQ(p.parametre, 3.5);
  EXPECT_EQ(p.echelleDepart, 15.0);
  EXPECT_EQ(p.sousEchelles, 2.0);
  EXPECT_EQ(p.octaves, 0.0);
  EXPECT_EQ(p.dt, 5e-6);
}

TEST(TextesAnalyse, IntervalIsTheFilesTimesTheChosenFactor) {
  // The step in the thinning mode, the divisor in the Fourier mode; the
  // number as typed, not rounded.
  struct Cas {
    bool fourier;
    const char* pas;
    const char* diviseur;
    float dt;
    float echelleDepart;
  };
  // With the default interval text, the cases imply 5e-6 s per sample: step 3 gives 1.5e-5,
  // divisor 4 gives 2e-5, and step 2.5 gives 1.25e-5. EchelleDepart is twice Dt in each case.
  const Cas cases[] = {{false, "3", "4", 1.5e-5f, 3e-5f},
                       {true, "3", "4", 2e-5f, 4e-5f},
                       {false, "2.5", "1", 1.25e-5f, 2.5e-5f}};
  // Index 0 is a placeholder; indices 1..20 hold the samples, which matches Nmax 20.
  std::vector<float> signal(21, 0.0f);
  for (size_t i = 1; i < signal.size(); ++i) signal[i] = static_cast<float>(std::sin(0.3 * i));
  for (const Cas& c : cases) {
    TextesAnalyse t;
    t.fourier = c.fourier;
    t.pas = c.pas;
    t.diviseur = c.diviseur;
    EntreesAnalyse in;
    in.parametres = LitParametresAnalyse(t);
    in.Signal = signal;
    in.Nmax = 20;
    const ResultatAnalyse r = Analyse(in, EtatAnalyse{});
    EXPECT_EQ(r.etat.Dt, c.dt) << c.fourier << " " << c.pas;
    EXPECT_EQ(r.etat.EchelleDepart, c.echelleDepart) << c.fourier << " " << c.pas;
  }
}

TEST(TextesAnalyse, NothingChosenInTheListRunsMorlet) {
  // -1 means no selection and 3 is past the list; both fall back to Morlet, while position 1 is
  // Paul and 2 is Gauss.
  for (int32_t position : {-1, 3}) {
    TextesAnalyse t;
    t.ondelette = position;
    EXPECT_EQ(LitParametresAnalyse(t).ondelette, Ondelette::Morlet) << position;
  }
  TextesAnalyse paul;
  paul.ondelette = 1;
  EXPECT_EQ(LitParametresAnalyse(paul).ondelette, Ondelette::Paul);
}

}  // namespace
