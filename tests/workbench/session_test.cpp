#include "workbench/session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "workbench/textes_analyse.h"

namespace {

// A file of numbers in the temporary folder, removed with the fixture.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chemin_ = ::testing::TempDir() + "session_test_signal.txt";
    std::ofstream f(chemin_);
    for (int i = 1; i <= kN; ++i) f << std::sin(0.2 * i) + 0.01 * i << "\n";
  }
  void TearDown() override { std::remove(chemin_.c_str()); }

  static constexpr int kN = 40;
  std::string chemin_;
};

TEST_F(SessionTest, ThinningPathGivesTheWorkingSignalAndItsRun) {
  Session s;
  ASSERT_FALSE(s.ChargeTexte(chemin_));
  EXPECT_EQ(s.Etat().Nreel, kN);
  s.Selectionne(30, 5);  // either order
  EXPECT_EQ(s.Etat().I1, 5);
  EXPECT_EQ(s.Etat().I2, 30);
  ASSERT_TRUE(s.Decime(3, true, FenetreSpectrale::None));
  // 26 samples in groups of 3: 8 means, the last incomplete group dropped.
  ASSERT_EQ(s.Etat().Nmax, 8);
  const std::vector<float>& lu = s.Etat().SignalLu;
  for (int i = 1; i <= 8; ++i) {
    const double moyenne = (static_cast<double>(lu[3 * i + 2]) + lu[3 * i + 3] + lu[3 * i + 4]) / 3;
    EXPECT_NEAR(s.Etat().Signal[i], moyenne, 1e-6) << i;
  }

  TextesAnalyse textes;
  textes.pas = "3";
  textes.octaves = "2";
  const Session::IssueAnalyse issue = s.Analyse(LireParametresAnalyse(textes), Session::Run{});
  EXPECT_FALSE(issue.erreur);
  EXPECT_TRUE(issue.messages.empty());
  const EtatAnalyse& a = s.DerniereAnalyse();
  EXPECT_EQ(a.Dt, 1.5e-5f);
  EXPECT_EQ(a.grille.NI(), 8);
  EXPECT_EQ(a.NbEchelles, 8);
  // The run's interval and spectrum are the workbench's from now on.
  EXPECT_EQ(s.Etat().Dt, a.Dt);
  EXPECT_EQ(s.Etat().NFFT, a.NFFT);
}

TEST_F(SessionTest, FourierPathWithoutCutsGivesBackTheMeanRemovedSelection) {
  Session s;
  ASSERT_FALSE(s.ChargeTexte(chemin_));
  s.SelectionneTout();
  ASSERT_FALSE(s.Spectre());
  EXPECT_EQ(s.Etat().NFFT, 64);
  ASSERT_TRUE(s.RetourTemps(1.0, FenetreSpectrale::None));
  ASSERT_EQ(s.Etat().Nmax, kN);
  double moyenne = 0;
  for (int i = 1; i <= kN; ++i) moyenne += s.Etat().SignalLu[i];
  moyenne /= kN;
  for (int i = 1; i <= kN; ++i) {
    EXPECT_NEAR(s.Etat().Signal[i], s.Etat().SignalLu[i] - moyenne, 1e-5) << i;
  }
}

TEST_F(SessionTest, AFailedLoadKeepsTheSignal) {
  Session s;
  ASSERT_FALSE(s.ChargeTexte(chemin_));
  const std::optional<ErreurLecture> e = s.ChargeTexte(chemin_ + ".absent");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->message, " Erreur de lecture ");
  EXPECT_EQ(e->titre, "Lecture Tableau");
  EXPECT_EQ(s.Etat().Nreel, kN);
  s.Vide();
  EXPECT_EQ(s.Etat().Nreel, 0);
}

TEST_F(SessionTest, ASelectionShorterThanTheStepLeavesNoWorkingSignal) {
  Session s;
  ASSERT_FALSE(s.ChargeTexte(chemin_));
  s.Selectionne(1, 3);
  EXPECT_FALSE(s.Decime(5, false, FenetreSpectrale::None));
  EXPECT_EQ(s.Etat().Nmax, 0);
}

}  // namespace
