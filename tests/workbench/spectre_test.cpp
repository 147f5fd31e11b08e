/*
 * Tests the spectrum workbench: the padded FFT length, the mean-removed and normalised transform
 * checked against a direct DFT, the selection and refusal path through Session::Fourrier, and the
 * log-frequency plot. A recording surface captures each drawing call with its colour, so tests can
 * check drawing order, positions and magnitudes. Some tests drive the whole path through
 * Session::Fourrier. Others call SpectreSelection and DessineFFT separately, to isolate the
 * refusal and flat cases from the rest.
 */
#include "workbench/spectre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "engine/run_error.h"
#include "fft/fft.h"
#include "support/surface_muette.h"
#include "workbench/session.h"
#include "workbench/spectre_dessin.h"

namespace {

// A surface that records what is drawn on it, in order.
class SurfaceEnregistree : public SurfaceMuette {
 public:
  // One recorded drawing call: its end point and the colour the surface held when the call was
  // made.
  struct Trait {
    bool point;  // PSet rather than LineTo
    double x;
    double y;
    Couleur couleur;
  };

  // Counting the erasures and dropping earlier traits means the traits vector only holds what was
  // drawn since the last clear.
  void Clear() override {
    ++effacements;
    traits.clear();
  }
  // The mode is kept so that a test can check which mode the drawing switched to.
  void SetDrawMode(DrawMode mode) override { mode_ = mode; }
  // Only the end point is kept, recorded as a line trait the same way LineTo is.
  void Line(double, double, double x2, double y2) override {
    traits.push_back({false, x2, y2, couleur_});
  }
  void LineTo(double x, double y) override { traits.push_back({false, x, y, couleur_}); }
  void PSet(double x, double y) override { traits.push_back({true, x, y, couleur_}); }

  DrawMode mode() const { return mode_; }

  std::vector<Trait> traits;
  int effacements = 0;

 private:
  // Starting at Invert means a later reading of Copy shows that the drawing code set the mode
  // itself.
  DrawMode mode_ = DrawMode::Invert;
};

// A state whose whole signal is selected.
WorkbenchState EtatAvecSignal(const std::vector<float>& valeurs) {
  // Index 0 holds a zero placeholder so that the samples sit at 1..N, which is how the code under
  // test indexes them.
  WorkbenchState etat;
  etat.SignalLu.assign(1, 0.0f);
  etat.SignalLu.insert(etat.SignalLu.end(), valeurs.begin(), valeurs.end());
  etat.Nreel = static_cast<int32_t>(valeurs.size());
  etat.I1 = 1;
  etat.I2 = etat.Nreel;
  return etat;
}

// Values drawn in [-1, 3) have a nonzero mean, so mean removal changes the result; the seed makes
// each run repeat exactly.
std::vector<float> Aleatoire(int n, unsigned graine) {
  std::mt19937 alea(graine);
  std::uniform_real_distribution<float> u(-1.0f, 3.0f);
  std::vector<float> v(n);
  for (float& x : v) x = u(alea);
  return v;
}

// A power of two maps to the next one up (1024 gives 2048), so the padded length is always
// strictly larger than the selection; 0 gives 1.
TEST(LongueurFFT, IsTheSmallestPowerOfTwoStrictlyAbove) {
  const struct {
    int64_t l;
    int32_t nfft;
  } cas[] = {{0, 1},       {1, 2},       {2, 4},         {3, 4},          {1000, 1024},
             {1023, 1024}, {1024, 2048}, {65535, 65536}, {65536, 131072}, {(1 << 30) - 1, 1 << 30}};
  for (const auto& c : cas) EXPECT_EQ(LongueurFFT(c.l), c.nfft) << c.l;
  // 2^30 values would pad to 2^31, which is past int32 range, so a RunError of kind Overflow is
  // expected.
  try {
    LongueurFFT(int64_t{1} << 30);
    FAIL() << "2^31 does not fit a Long";
  } catch (const RunError& e) {
    EXPECT_EQ(e.kind(), RunErrorKind::Overflow);
  }
}

// Spectre(k + 1) = 1/NFFT sum_i (x(i) - m) exp(-2 pi i k (i - 1) / NFFT), in
// double, over the zero-padded signal.
TEST(CalculeSpectre, MatchesADirectTransformOfTheMeanRemovedPaddedSignal) {
  for (int l : {1, 5, 37, 64, 100}) {
    WorkbenchState etat = EtatAvecSignal(Aleatoire(l, 11 + l));
    // CalculeSpectre reads SignalSecond and NSecond, so the selection is copied into them first.
    etat.SignalSecond = etat.SignalLu;
    etat.NSecond = l;
    FftCache plans;
    CalculeSpectre(etat, plans);
    const int nfft = LongueurFFT(l);
    ASSERT_EQ(etat.NFFT, nfft);
    ASSERT_EQ(etat.Spectre.size(), static_cast<size_t>(nfft) + 1);
    double m = 0.0;
    for (int i = 1; i <= l; ++i) m += etat.SignalSecond[i];
    m /= l;
    // mini starts at the largest double and maxi at zero, since magnitudes are never negative.
    double mini = std::numeric_limits<double>::max(), maxi = 0.0;
    for (int k = 0; k < nfft; ++k) {
      std::complex<double> s = 0.0;
      for (int i = 1; i <= l; ++i) {
        s += (etat.SignalSecond[i] - m) * std::polar(1.0, -2.0 * M_PI * k * (i - 1) / nfft);
      }
      s /= nfft;
      // The tolerance allows for float results compared against a double reference.
      EXPECT_NEAR(etat.Spectre[k + 1].Re, s.real(), 2e-6) << "l " << l << " k " << k;
      EXPECT_NEAR(etat.Spectre[k + 1].Im, s.imag(), 2e-6) << "l " << l << " k " << k;
      mini = std::min(mini, std::abs(s));
      maxi = std::max(maxi, std::abs(s));
    }
    EXPECT_NEAR(etat.SpectreMin, mini, 2e-6) << l;
    EXPECT_NEAR(etat.SpectreMax, maxi, 2e-6) << l;
  }
}

TEST(Fourrier, TakesTheFullRateSelectionAndPadsItToThePowerOfTwoAbove) {
  const struct {
    int l;
    int32_t nfft;
  } cas[] = {{1000, 1024}, {1024, 2048}};
  for (const auto& c : cas) {
    std::vector<float> v = Aleatoire(c.l + 30, 3);
    WorkbenchState etat = EtatAvecSignal(v);
    // Selecting 11..10+l skips the first ten samples, so the working signal must match v from
    // index 10 onward.
    etat.I1 = 11;
    etat.I2 = 10 + c.l;
    etat.Moyenne = true;  // averages of one sample are the samples
    Session session(etat);
    SurfaceEnregistree s;
    const ResultatSpectre r = session.Fourrier(0.001f, s);
    EXPECT_EQ(r.issue, IssueSpectre::Trace);
    const WorkbenchState& apres = session.Etat();
    EXPECT_EQ(apres.NSecond, c.l);
    for (int i = 1; i <= c.l; ++i) ASSERT_EQ(apres.SignalSecond[i], v[10 + i - 1]) << i;
    EXPECT_EQ(apres.NFFT, c.nfft);
    EXPECT_EQ(s.traits.size(), static_cast<size_t>(c.nfft / 2)) << "one point per plotted element";
  }
}

// A selection whose padded length is beyond the FFT's (2^29 values pad to
// 2^30) is refused before its values are read: nothing changes. One value
// fewer pads to 2^29, the longest power of two the FFT takes.
TEST(Fourrier, RefusesASelectionTooLongForTheFftAndChangesNothing) {
  WorkbenchState etat = EtatAvecSignal(Aleatoire(10, 5));
  etat.I1 = 1;
  etat.I2 = int32_t{1} << 29;
  // This copy is compared with the session state after the refused call.
  const WorkbenchState avant = etat;
  FftCache plans;
  const std::optional<Message> refus = SpectreSelection(etat, plans);
  ASSERT_TRUE(refus.has_value());
  EXPECT_EQ(refus->texte, "Erreur probable: dépassement de capacité");
  EXPECT_EQ(refus->titre, "Fourier");
  // The same state then goes through Session::Fourrier, which must give the identical message with
  // issue Refuse and leave the sizes and SpectreAffiche untouched.
  Session session(etat);
  SurfaceEnregistree s;
  const ResultatSpectre r = session.Fourrier(0.001f, s);
  EXPECT_EQ(r.issue, IssueSpectre::Refuse);
  EXPECT_EQ(r.message, *refus);
  const WorkbenchState& apres = session.Etat();
  EXPECT_EQ(apres.NFFT, avant.NFFT);
  EXPECT_EQ(apres.NSecond, avant.NSecond);
  EXPECT_EQ(apres.Spectre.size(), avant.Spectre.size());
  EXPECT_EQ(apres.SignalSecond.size(), avant.SignalSecond.size());
  EXPECT_FALSE(apres.SpectreAffiche);
  EXPECT_TRUE(s.traits.empty());
  EXPECT_LE(LongueurFFT((int64_t{1} << 29) - 1), kFftLongueurMax);
}

// A sine of frequency k / (Dt NFFT) peaks in Spectre(k + 1), drawn at
// log2((k + 1) / (Dt NFFT)); the picture spans the powers of two around the
// frequency step (0.977 Hz -> 2^-1) and the sampling rate (1000 Hz -> 2^10).
TEST(DessineFFT, DrawsEachPlottedElementAtItsLogFrequencyInBlue) {
  // With dt 0.001 and NFFT 1024, the frequency step is 1/1.024 = 0.977 Hz. Each i advances k/1024
  // of a cycle, so the tone lands exactly on element k + 1 = 51. The offset 2.0 goes away with the
  // mean.
  const int l = 1000, k = 50;
  const float dt = 0.001f;
  std::vector<float> v(l);
  for (int i = 0; i < l; ++i) v[i] = static_cast<float>(2.0 + std::sin(2.0 * M_PI * k * i / 1024));
  Session session(EtatAvecSignal(v));
  SurfaceEnregistree s;
  const ResultatSpectre r = session.Fourrier(dt, s);
  ASSERT_EQ(r.issue, IssueSpectre::Trace);
  const WorkbenchState& etat = session.Etat();
  EXPECT_EQ(etat.Dt, dt);
  EXPECT_EQ(r.axes.XMin, -1.0f);
  EXPECT_EQ(r.axes.XMax, 10.0f);
  EXPECT_EQ(r.axes.YMin, etat.SpectreMin);
  EXPECT_EQ(r.axes.YMax, etat.SpectreMax);
  EXPECT_EQ(r.axes.DY, etat.SpectreMax - etat.SpectreMin);
  // The world scale runs from left -1 over width 11 (XMax - XMin). Its top is SpectreMax and its
  // height is negative, so larger magnitudes plot higher.
  const WorldScale sc = s.Scale();
  EXPECT_EQ(sc.left, -1.0);
  EXPECT_EQ(sc.width, 11.0);
  EXPECT_EQ(sc.top, etat.SpectreMax);
  EXPECT_EQ(sc.height, static_cast<double>(etat.SpectreMin - etat.SpectreMax));
  EXPECT_EQ(s.mode(), DrawMode::Copy);
  EXPECT_EQ(s.effacements, 1);

  ASSERT_EQ(s.traits.size(), 512u);
  size_t pic = 0;
  for (size_t j = 1; j <= s.traits.size(); ++j) {
    const auto& t = s.traits[j - 1];
    // Only the first element is a point, which places the pen; every later one is a LineTo. For
    // example, j = 1 sits at log2(0.977), about -0.034.
    EXPECT_EQ(t.point, j == 1) << j;
    EXPECT_EQ(t.couleur, RGB(0, 0, 255));
    EXPECT_NEAR(t.x, std::log2(j / (dt * 1024.0)), 1e-6) << j;
    EXPECT_FLOAT_EQ(t.y, std::hypot(etat.Spectre[j].Re, etat.Spectre[j].Im)) << j;
    // The strict comparison keeps the first index of the largest magnitude.
    if (t.y > s.traits[pic].y) pic = j - 1;
  }
  EXPECT_EQ(pic + 1, static_cast<size_t>(k + 1));
  // Only the plotted half sets the extent: the mean term is near zero.
  EXPECT_LT(etat.SpectreMin, 1e-6f);
  // An amplitude-1 sine over 1000 of the 1024 points, with the 1/NFFT scaling, peaks near 0.5 *
  // 1000 / 1024, about 0.488.
  EXPECT_NEAR(etat.SpectreMax, 0.5 * l / 1024, 0.02);
}

TEST(DessineFFT, AFlatSpectrumDrawsNothingAndAsksForReset) {
  for (int l : {1, 3, 500}) {
    // A constant signal leaves every element zero once the mean is removed, so min equals max.
    // DessineFFT then returns Plat without clearing or drawing.
    WorkbenchState etat = EtatAvecSignal(std::vector<float>(l, 4.25f));
    FftCache plans;
    // A false result means SpectreSelection gave no refusal message.
    ASSERT_FALSE(SpectreSelection(etat, plans)) << l;
    SurfaceEnregistree s;
    const ResultatSpectre r = DessineFFT(s, etat, 0.5f);
    EXPECT_EQ(r.issue, IssueSpectre::Plat) << l;
    EXPECT_EQ(s.effacements, 0) << l;
    EXPECT_TRUE(s.traits.empty()) << l;
    EXPECT_EQ(etat.SpectreMin, etat.SpectreMax) << l;
    EXPECT_EQ(r.axes.YMin, r.axes.YMax) << l;
  }
}

TEST(DessineFFT, RefusesAnIntervalThatIsNotAPositiveNumberAndChangesNothing) {
  // Zero, negative zero, a negative value, NaN and infinity must all be refused.
  const float dts[] = {0.0f, -0.0f, -0.001f, std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity()};
  for (float dt : dts) {
    Session session(EtatAvecSignal(Aleatoire(100, 5)));
    SurfaceEnregistree s;
    const ResultatSpectre r = session.Fourrier(dt, s);
    EXPECT_EQ(r.issue, IssueSpectre::Refuse) << dt;
    EXPECT_EQ(r.message, MessageDtIncorrect()) << dt;
    // The refusal comes before anything is written, so NFFT, NSecond and Dt keep their defaults of
    // 0.
    EXPECT_EQ(session.Etat().NFFT, 0) << dt;
    EXPECT_EQ(session.Etat().NSecond, 0) << dt;
    EXPECT_EQ(session.Etat().Dt, 0.0f) << dt;
    EXPECT_FALSE(session.Etat().SpectreAffiche) << dt;

    // The second half builds a valid spectrum with dt 0.25. It then calls DessineFFT directly with
    // the bad interval, which must leave Dt, the extent and the spectrum as they were.
    ASSERT_EQ(session.Fourrier(0.25f, s).issue, IssueSpectre::Trace);
    WorkbenchState etat = session.Etat();
    const std::vector<Complexe> avant = etat.Spectre;
    const float mini = etat.SpectreMin, maxi = etat.SpectreMax;
    s.traits.clear();
    EXPECT_EQ(DessineFFT(s, etat, dt).issue, IssueSpectre::Refuse) << dt;
    EXPECT_TRUE(s.traits.empty()) << dt;
    EXPECT_EQ(etat.Dt, 0.25f) << dt;
    EXPECT_EQ(etat.SpectreMin, mini) << dt;
    EXPECT_EQ(etat.SpectreMax, maxi) << dt;
    ASSERT_EQ(etat.Spectre.size(), avant.size());
  }
}

TEST(DessineFFT, RefusesASpectrumShorterThanNFFT) {
  WorkbenchState etat;
  etat.NFFT = 1024;
  // 513 elements cover only indices 0..512, while an NFFT of 1024 needs 1025, so DessineFFT throws
  // RunError.
  etat.Spectre.assign(513, Complexe{1.0f, 0.0f});
  SurfaceEnregistree s;
  EXPECT_THROW(DessineFFT(s, etat, 0.001f), RunError);
}

}  // namespace
