#include "engine/run_complet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/run_essai.h"

namespace {

std::vector<float> Sinus(int n, double periode) {
  std::vector<float> y(static_cast<size_t>(n) + 1, 0.0f);
  for (int i = 1; i <= n; ++i) y[i] = static_cast<float>(std::sin(2 * M_PI * i / periode));
  return y;
}

// The run keeps exactly what the transform gave: the same call made
// directly returns the same scales, periods and cone, and the grid's period
// variable is the kept period.
TEST(RunDe, KeepsTheTransformsScalesPeriodsAndCone) {
  for (int32_t ondelette : {0, 1, 2}) {
    const std::vector<float> y = Sinus(37, 9.5);
    ParametresEssai p;
    p.dt = 0.5;
    p.ondelette = ondelette;
    p.parametre = -1;  // the default, written back
    const EtatAnalyse e = LanceEssai(y, p);
    const std::optional<RunComplet> run = RunDe(e);
    ASSERT_TRUE(run);

    EntreeWavelet w{37, y, 0.5f, 1.0f, 0.25f, 20, 64};
    int32_t mother = ondelette;
    float param = -1;
    TableauOndelette wave(37, 20);
    std::vector<float> scale(21), period(21), coi(38);
    SpectreWavelet spectre;
    std::vector<Message> messages;
    WAVELET(w, mother, param, wave, scale, period, coi, spectre, messages);
    EXPECT_EQ(e.scale, scale);
    EXPECT_EQ(e.period, period);
    EXPECT_EQ(e.coi, coi);
    EXPECT_EQ(e.param, param);
    EXPECT_EQ(static_cast<int32_t>(e.ondelette), mother);
    for (int32_t j = 1; j <= 20; ++j) EXPECT_EQ(e.grille(3, 5, j), run->period[j]);
    EXPECT_EQ(run->Puissance(3)[7], e.grille(4, 7, 3));
  }
}

// n = 6: the cone is cf dt (0, 1, 2, 2, 1, 0); the ends are outside at
// every scale, the middle inside at the smallest ones.
TEST(RunDe, PlacesNodesInsideOrOutsideTheCone) {
  ParametresEssai p;
  p.echelleDepart = 0.5;
  p.octaves = 2;
  const EtatAnalyse e = LanceEssai(std::vector<float>{0, 1, -2, 3, 0, 1, 5}, p);
  const RunComplet run = *RunDe(e);
  const float cf = 1.0330436f / std::sqrt(2.0f);
  for (int32_t i = 1; i <= 6; ++i) {
    const int d = std::min(i - 1, 6 - i);
    EXPECT_NEAR(run.coi[i], cf * d, 1e-6) << i;
    for (int32_t j = 1; j <= run.J(); ++j) {
      EXPECT_EQ(run.DansCone(i, j), run.period[j] <= cf * d * (1 + 1e-6)) << i << " " << j;
    }
  }
  EXPECT_FALSE(run.DansCone(1, 1));
  EXPECT_TRUE(run.DansCone(3, 1));  // period 0.52 below 1.46
}

TEST(RunDe, OffersNoRunAfterOneThatFailed) {
  EtatAnalyse e = LanceEssai(Sinus(40, 8));
  ASSERT_TRUE(RunDe(e));
  EntreesAnalyse in;
  const std::vector<float> y = Sinus(40, 8);
  in.Signal = y;
  in.Nmax = 40;
  in.parametres.sousEchelles = 0;  // divides by zero
  const ResultatAnalyse r = Analyse(in, std::move(e));
  ASSERT_TRUE(r.erreur);
  EXPECT_FALSE(RunDe(r.etat));
  EXPECT_FALSE(RunDe(EtatAnalyse{}));
}

}  // namespace
