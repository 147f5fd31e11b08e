#include "engine/spectre_global.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/chi_deux.h"
#include "engine/run_essai.h"

namespace {

std::vector<float> Aleatoire(int n, double ecart, unsigned graine) {
  std::mt19937 g(graine);
  std::normal_distribution<double> e(0.0, ecart);
  std::vector<float> y(static_cast<size_t>(n) + 1, 0.0f);
  for (int i = 1; i <= n; ++i) y[i] = static_cast<float>(e(g));
  return y;
}

// White noise of variance 4 over 32 seeded realisations of 16384 samples,
// scales from 4 to 108 samples (fully resolved by the grid, and short
// beside the series, so that the ends bias the average by under 0.4 %):
// the mean global power lies within four standard errors of 4 at every
// scale, and its spread over the realisations is the one its degrees of
// freedom give, sqrt(2 / nu) sigma^2, within the 40 % that 32 draws (12 %
// standard error on a spread) and the empirical gamma allow.
TEST(CalculeSpectreGlobal, WhiteNoiseGivesItsVarianceAtEveryScale) {
  const int n = 16384, tirages = 32;
  const double variance = 4;
  ParametresEssai p;
  p.echelleDepart = 4;
  const ConstantesOndelette morlet = ConstantesDe(Ondelette::Morlet, 6);
  std::vector<double> somme, carres, degres;
  for (int t = 0; t < tirages; ++t) {
    const EtatAnalyse e = LanceEssai(Aleatoire(n, std::sqrt(variance), 100 + t), p);
    const SpectreGlobal g = CalculeSpectreGlobal(*RunDe(e), morlet, {variance, 0}, 0.95);
    somme.resize(g.puissance.size());
    carres.resize(g.puissance.size());
    degres = g.degres;
    for (size_t j = 1; j < g.puissance.size(); ++j) {
      somme[j] += g.puissance[j];
      carres[j] += g.puissance[j] * g.puissance[j];
    }
  }
  ASSERT_EQ(somme.size(), 21u);
  for (size_t j = 1; j < somme.size(); ++j) {
    const double moyenne = somme[j] / tirages;
    const double ecart = std::sqrt((carres[j] - tirages * moyenne * moyenne) / (tirages - 1));
    EXPECT_NEAR(moyenne, variance, 4 * ecart / std::sqrt(tirages)) << j;
    const double attendu = std::sqrt(2 / degres[j]) * variance;
    EXPECT_GT(ecart / attendu, 0.6) << j;
    EXPECT_LT(ecart / attendu, 1.4) << j;
  }
}

// A small run computed again directly in double: the time average over all
// samples, nu = nu0 sqrt(1 + (N dt / (gamma s_j))^2) and the threshold
// sigma^2 P_j chi2_nu(p) / nu.
TEST(CalculeSpectreGlobal, MatchesADirectComputation) {
  ParametresEssai p;
  p.dt = 0.5;
  p.sousEchelles = 2;
  p.octaves = 3;
  for (int32_t ondelette : {0, 2}) {
    p.ondelette = ondelette;
    p.parametre = 2;
    if (ondelette == 0) p.parametre = 6;
    const EtatAnalyse e = LanceEssai(Aleatoire(64, 1.5, 7), p);
    const ConstantesOndelette c = ConstantesDe(e.ondelette, e.param);
    const FondBruit fond{2.25, 0.4};
    const SpectreGlobal g = CalculeSpectreGlobal(*RunDe(e), c, fond, 0.9);
    const double nu0 = ondelette == 0 ? 2 : 1;
    const double gamma = ondelette == 0 ? 2.32 : 1.43;
    for (int32_t j = 1; j <= 6; ++j) {
      double moyenne = 0;
      for (int32_t i = 64; i >= 1; --i) moyenne += double{e.grille(4, i, j)} / 64;
      EXPECT_NEAR(g.puissance[j], moyenne, 1e-12 * moyenne) << j;
      const double nu = nu0 * std::sqrt(1 + std::pow(64 * 0.5 / (gamma * e.scale[j]), 2));
      EXPECT_NEAR(g.degres[j], nu, 1e-12 * nu) << j;
      const double pj =
          (1 - 0.16) / (1 + 0.16 - 0.8 * std::cos(2 * M_PI * 0.5 / double{e.period[j]}));
      const double seuil = 2.25 * pj * QuantileChiDeux(nu, 0.9) / nu;
      EXPECT_NEAR(g.seuil[j], seuil, 1e-12 * seuil) << j;
    }
  }
}

// On a grid that keeps one sample in 4, the average runs over the nodes and
// its degrees of freedom count the 61 samples that its 16 nodes span.
TEST(CalculeSpectreGlobal, CountsTheSamplesADecimatedGridSpans) {
  ParametresEssai p;
  p.pas = 4;
  const EtatAnalyse e = LanceEssai(Aleatoire(64, 1, 5), p);
  ASSERT_EQ(e.grille.NI(), 16);
  const SpectreGlobal g =
      CalculeSpectreGlobal(*RunDe(e), ConstantesDe(Ondelette::Morlet, 6), {1, 0}, 0.95);
  for (int32_t j = 1; j <= 20; ++j) {
    double moyenne = 0;
    for (int32_t i = 1; i <= 16; ++i) moyenne += double{e.grille(4, i, j)} / 16;
    EXPECT_NEAR(g.puissance[j], moyenne, 1e-12 * moyenne) << j;
    const double nu = 2 * std::sqrt(1 + std::pow(61 / (2.32 * e.scale[j]), 2));
    EXPECT_NEAR(g.degres[j], nu, 1e-12 * nu) << j;
  }
}

TEST(CalculeSpectreGlobal, GivesNoThresholdWithoutADecorrelationFactor) {
  ParametresEssai p;
  p.parametre = 5;
  const EtatAnalyse e = LanceEssai(Aleatoire(128, 1, 3), p);
  const SpectreGlobal g =
      CalculeSpectreGlobal(*RunDe(e), ConstantesDe(Ondelette::Morlet, 5), {1, 0}, 0.95);
  EXPECT_EQ(g.puissance.size(), 21u);
  EXPECT_GT(g.puissance[5], 0);
  EXPECT_TRUE(g.degres.empty());
  EXPECT_TRUE(g.seuil.empty());
}

}  // namespace
