#include "engine/seuil_local.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/chi_deux.h"
#include "engine/run_essai.h"

namespace {

// The threshold at each scale is sigma^2 P_j chi2_nu(p) / nu with nu = 2
// for Morlet and Paul and 1 for Gauss.
TEST(SeuilsLocaux, ScaleTheBackgroundByTheChiSquareQuantile) {
  std::vector<float> y(65, 0.0f);
  for (int i = 1; i <= 64; ++i) y[i] = static_cast<float>(std::cos(0.3 * i) + 0.01 * i);
  for (int32_t ondelette : {0, 1, 2}) {
    ParametresEssai p;
    p.dt = 0.5;
    p.ondelette = ondelette;
    p.parametre = -1;
    const EtatAnalyse e = LanceEssai(y, p);
    const RunComplet run = *RunDe(e);
    const FondBruit fond{2.5, 0.6};
    const std::vector<double> seuil = SeuilsLocaux(run, fond, 0.99);
    const double nu = ondelette == 2 ? 1 : 2;
    const double q = ondelette == 2 ? 6.634897 : 9.210340;
    ASSERT_EQ(seuil.size(), 21u);
    for (int32_t j = 1; j <= 20; ++j) {
      const double f = 2 * M_PI * 0.5 / e.period[j];
      const double pj = (1 - 0.36) / (1 + 0.36 - 1.2 * std::cos(f));
      EXPECT_NEAR(seuil[j], 2.5 * pj * q / nu, 1e-6 * seuil[j]) << ondelette << " " << j;
    }
  }
}

// A sine far above a white background (Morlet, whose power does not ripple
// with the phase): every node at its scale inside the cone is significant
// and within 20 % of the power at the middle of the signal (the cone is
// where the ends' influence falls to e^-2, 14 %, of the power). Near the
// ends, where the zero padding lowers the power, every node that departs
// from it by more lies outside the cone.
TEST(SeuilsLocaux, SineInsideTheConeIsSignificantAndItsEdgeEffectsLieOutside) {
  const int n = 1024;
  const double periode = 32;
  std::vector<float> y(n + 1, 0.0f);
  for (int i = 1; i <= n; ++i) y[i] = static_cast<float>(std::cos(2 * M_PI * i / periode));
  ParametresEssai p;
  p.octaves = 8;
  const EtatAnalyse e = LanceEssai(y, p);
  const RunComplet run = *RunDe(e);
  const std::vector<double> seuil = SeuilsLocaux(run, {VarianceSignal(y), 0.0}, 0.95);

  int32_t j = 1;
  for (int32_t k = 1; k <= run.J(); ++k) {
    if (std::fabs(std::log2(run.period[k] / periode)) <
        std::fabs(std::log2(run.period[j] / periode))) {
      j = k;
    }
  }
  const float* puissance = run.Puissance(j);
  const double milieu = puissance[n / 2];
  EXPECT_GT(milieu, 10 * seuil[j]);
  int dedans = 0, effetsDeBord = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const bool ecart = std::fabs(puissance[i] - milieu) > 0.2 * milieu;
    if (run.DansCone(i, j)) {
      ++dedans;
      EXPECT_GT(puissance[i], seuil[j]) << i;
      EXPECT_FALSE(ecart) << i;
    } else if (ecart) {
      ++effetsDeBord;
    }
  }
  EXPECT_GT(dedans, n / 2);
  EXPECT_GT(effetsDeBord, 20);
}

}  // namespace
