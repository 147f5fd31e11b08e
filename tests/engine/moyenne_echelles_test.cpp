#include "engine/moyenne_echelles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/chi_deux.h"
#include "engine/run_essai.h"

namespace {

std::vector<float> Tons(int n) {
  std::vector<float> y(static_cast<size_t>(n) + 1, 0.0f);
  for (int i = 1; i <= n; ++i) {
    y[i] = static_cast<float>(std::sin(2 * M_PI * i / 12.0) + 0.7 * std::cos(2 * M_PI * i / 40.0) +
                              0.4 * std::sin(2 * M_PI * i / 150.0 + 1));
  }
  return y;
}

// A small run computed again directly in double, over the band whose ends
// are the periods of scales 2 and 4 (both kept).
TEST(CalculeMoyenneEchelles, MatchesADirectComputation) {
  ParametresEssai p;
  p.dt = 0.5;
  p.sousEchelles = 2;
  p.octaves = 3;
  const EtatAnalyse e = LanceEssai(Tons(64), p);
  const FondBruit fond{0.8, 0.3};
  const std::optional<MoyenneEchelles> m = CalculeMoyenneEchelles(
      *RunDe(e), ConstantesDe(Ondelette::Morlet, 6), fond, 0.95, e.period[2], e.period[4]);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->j1, 2);
  EXPECT_EQ(m->j2, 4);
  for (int32_t i = 1; i <= 64; ++i) {
    double w = 0;
    for (int32_t j = 4; j >= 2; --j) w += 0.5 * 0.5 / 0.776 * e.grille(4, i, j) / e.scale[j];
    EXPECT_NEAR(m->puissance[i], w, 1e-12 * w) << i;
  }
  double inverses = 0, fonds = 0;
  for (int32_t j = 2; j <= 4; ++j) {
    inverses += 1.0 / e.scale[j];
    fonds += (1 - 0.09) / (1 + 0.09 - 0.6 * std::cos(2 * M_PI * 0.5 / e.period[j])) / e.scale[j];
  }
  const double savg = 1 / inverses;
  const double smid = e.scale[1] * std::pow(2.0, (1 + 3) * 0.5 / 2);  // s0 2^((j1 + j2) dj / 2)
  const double nu = 2 * 3 * savg / smid * std::sqrt(1 + std::pow(3 * 0.5 / 0.60, 2));
  EXPECT_NEAR(*m->degres, nu, 1e-6 * nu);
  const double seuil = 0.5 * 0.5 * 0.8 / 0.776 * fonds * QuantileChiDeux(nu, 0.95) / nu;
  EXPECT_NEAR(*m->seuil, seuil, 1e-6 * seuil);
}

// Averaged over all scales and all samples, the scale-averaged power
// rebuilds the variance of a signal whose periods lie well inside the scale
// set (12 to 150 samples, scales 1 to 2640) times C / Cdelta, C being
// (pi / ln 2) times the integral of |psi0^(u)|^2 / u: the energy's own
// factor, 1.3 % below the impulse's for Morlet 6. Within 0.5 %, what the
// ends of the signal take.
TEST(CalculeMoyenneEchelles, OverAllScalesRebuildsTheVariance) {
  ParametresEssai p;
  p.echelleDepart = 1;
  p.sousEchelles = 8;
  p.octaves = 11.5;
  const std::vector<float> y = Tons(8192);
  const EtatAnalyse e = LanceEssai(y, p);
  const std::optional<MoyenneEchelles> m =
      CalculeMoyenneEchelles(*RunDe(e), ConstantesDe(Ondelette::Morlet, 6), {1, 0}, 0.95, 0, 1e9);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->j1, 1);
  EXPECT_EQ(m->j2, 92);
  double moyenne = 0;
  for (int32_t i = 1; i <= 8192; ++i) moyenne += m->puissance[i] / 8192;
  const double a = 1e-3, b = 20, h = (b - a) / 100000;
  auto f = [](double u) { return std::exp(-(u - 6) * (u - 6)) / std::sqrt(M_PI) / u; };
  double integrale = f(a) + f(b);
  for (int k = 1; k < 100000; ++k) integrale += (k % 2 ? 4 : 2) * f(a + k * h);
  const double energie = M_PI / std::log(2.0) * integrale * h / 3;
  const double attendu = VarianceSignal(y) * energie / 0.776;
  EXPECT_NEAR(moyenne, attendu, 0.005 * attendu);
}

TEST(CalculeMoyenneEchelles, NeedsAScaleInTheBandAndCdelta) {
  const EtatAnalyse e = LanceEssai(Tons(64));
  const RunComplet run = *RunDe(e);
  const ConstantesOndelette morlet = ConstantesDe(Ondelette::Morlet, 6);
  // Between two neighbouring scales' periods.
  EXPECT_FALSE(
      CalculeMoyenneEchelles(run, morlet, {1, 0}, 0.95, e.period[3] * 1.01, e.period[4] * 0.99));
  EXPECT_FALSE(CalculeMoyenneEchelles(run, {}, {1, 0}, 0.95, 0, 1e9));
  // Without dj0, the power but no threshold.
  ConstantesOndelette sansDj0 = morlet;
  sansDj0.dj0.reset();
  const std::optional<MoyenneEchelles> m =
      CalculeMoyenneEchelles(run, sansDj0, {1, 0}, 0.95, 0, 1e9);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->puissance.size(), 65u);
  EXPECT_FALSE(m->degres);
  EXPECT_FALSE(m->seuil);
}

}  // namespace
