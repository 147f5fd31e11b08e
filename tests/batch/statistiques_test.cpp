// The noise tests that marvillons-batch writes are the engine's, on the run
// of the same samples: the tool is run on a signal file written here, and
// every value read back is the Single of the engine's value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "batch/outil_batch.h"
#include "engine/analyse.h"
#include "engine/bruit_fond.h"
#include "engine/constantes_ondelette.h"
#include "engine/moyenne_echelles.h"
#include "engine/run_complet.h"
#include "engine/seuil_local.h"
#include "engine/spectre_global.h"

namespace {

class BatchStatistiques : public OutilBatch {
 protected:
  void SetUp() override {
    OutilBatch::SetUp();
    // A tone on a red-ish wander, with 9 significant digits so that the file
    // reads back as the same Singles.
    signal_.assign(1, 0.0f);
    std::ofstream f(dossier_ / "signal.txt");
    double marche = 0;
    for (int i = 1; i <= 400; ++i) {
      marche = 0.8 * marche + std::sin(1.7 * i * i);
      const float v = static_cast<float>(2 * std::sin(2 * M_PI * i / 25.0) + marche);
      signal_.push_back(v);
      char t[32];
      std::snprintf(t, sizeof t, "%.9g", v);
      f << t << "\n";
    }
  }

  int Lance(const std::string& options) {
    return OutilBatch::Lance(Chemin("signal.txt") + " --dt 0.5 " + options);
  }

  // The run of the tool's defaults on the same samples.
  EtatAnalyse Run(double parametre) const {
    EntreesAnalyse in;
    in.Signal = signal_;
    in.Nmax = 400;
    in.parametres.dt = 0.5;
    in.parametres.parametre = parametre;
    return Analyse(in, EtatAnalyse{}).etat;
  }

  std::vector<float> signal_;
};

// The field as the Single it was written from; NaN for an empty field.
float Lu(const std::string& champ) {
  return champ.empty() ? NAN : std::strtof(champ.c_str(), nullptr);
}

TEST_F(BatchStatistiques, WritesTheEnginesNoiseTests) {
  struct Cas {
    const char* options;
    std::optional<double> alpha;  // none: estimated
    double niveau;
  };
  const Cas cases[] = {
      {"", std::nullopt, 0.95},
      {"--noise white --level 0.99", 0.0, 0.99},
      {"--noise red:0.5 --level 0.9", 0.5, 0.9},
  };
  const EtatAnalyse e = Run(6);
  const RunComplet run = *RunDe(e);
  const ConstantesOndelette c = ConstantesDe(Ondelette::Morlet, 6);
  for (const Cas& k : cases) {
    SCOPED_TRACE(k.options);
    ASSERT_EQ(Lance(std::string(k.options) + " --coi " + Chemin("c.csv") + " --significance " +
                    Chemin("s.csv") + " --global " + Chemin("g.csv") + " --scale-average 10:30 " +
                    Chemin("m.csv")),
              0)
        << Stderr();
    const FondBruit fond{VarianceSignal(signal_), k.alpha ? *k.alpha : AlphaEstime(signal_)};

    const auto coi = Csv(Lit("c.csv"));
    ASSERT_EQ(coi.size(), 401u);
    EXPECT_EQ(coi[0], (std::vector<std::string>{"i", "Time", "Coi"}));
    for (int32_t i = 1; i <= 400; ++i) {
      EXPECT_EQ(coi[i], (std::vector<std::string>{std::to_string(i), coi[i][1], coi[i][2]}));
      EXPECT_EQ(Lu(coi[i][1]), e.grille(1, i, 1));
      EXPECT_EQ(Lu(coi[i][2]), e.coi[i]);
    }

    const std::vector<double> seuils = SeuilsLocaux(run, fond, k.niveau);
    const auto s = Csv(Lit("s.csv"));
    ASSERT_EQ(s.size(), 45u);
    EXPECT_EQ(s[0], (std::vector<std::string>{"j", "Period", "Threshold"}));
    for (int32_t j = 1; j <= 44; ++j) {
      EXPECT_EQ(s[j][0], std::to_string(j));
      EXPECT_EQ(Lu(s[j][1]), e.period[j]);
      EXPECT_EQ(Lu(s[j][2]), static_cast<float>(seuils[j]));
    }

    const SpectreGlobal global = CalculeSpectreGlobal(run, c, fond, k.niveau);
    const auto g = Csv(Lit("g.csv"));
    ASSERT_EQ(g.size(), 45u);
    EXPECT_EQ(g[0],
              (std::vector<std::string>{"j", "Period", "Frequency", "Global power", "Threshold"}));
    for (int32_t j = 1; j <= 44; ++j) {
      EXPECT_EQ(Lu(g[j][1]), e.period[j]);
      EXPECT_EQ(Lu(g[j][2]), e.grille(2, 1, j));
      EXPECT_EQ(Lu(g[j][3]), static_cast<float>(global.puissance[j]));
      EXPECT_EQ(Lu(g[j][4]), static_cast<float>(global.seuil[j]));
    }

    const MoyenneEchelles moyenne = *CalculeMoyenneEchelles(run, c, fond, k.niveau, 10, 30);
    const auto m = Csv(Lit("m.csv"));
    ASSERT_EQ(m.size(), 401u);
    EXPECT_EQ(m[0], (std::vector<std::string>{"i", "Time", "Scale-averaged power", "Threshold"}));
    for (int32_t i = 1; i <= 400; ++i) {
      EXPECT_EQ(Lu(m[i][1]), e.grille(1, i, 1));
      EXPECT_EQ(Lu(m[i][2]), static_cast<float>(moyenne.puissance[i]));
      EXPECT_EQ(Lu(m[i][3]), static_cast<float>(*moyenne.seuil));
    }
  }
}

// Without the published factors the thresholds that need them are empty
// fields, and the tool says so and fails; with no scale in the band, or no
// Cdelta, it writes no scale-averaged file.
TEST_F(BatchStatistiques, SaysWhatItCannotCompute) {
  ASSERT_EQ(
      Lance("--param 5 --global " + Chemin("g.csv") + " --scale-average 10:30 " + Chemin("m.csv")),
      1);
  EXPECT_NE(Stderr().find("seuil du spectre global non défini"), std::string::npos) << Stderr();
  EXPECT_NE(Stderr().find("seuil de la moyenne sur les échelles non défini"), std::string::npos);
  const auto g = Csv(Lit("g.csv"));
  ASSERT_EQ(g.size(), 45u);
  EXPECT_EQ(g[1].size(), 4u);  // the empty last field
  EXPECT_NE(Lit("g.csv").find(",\n"), std::string::npos);

  EXPECT_EQ(Lance("--scale-average 10:10.1 " + Chemin("vide.csv")), 1);
  EXPECT_NE(Stderr().find("aucune échelle dont la période est dans la bande"), std::string::npos);
  EXPECT_FALSE(Existe("vide.csv"));

  EXPECT_EQ(Lance("--wavelet gauss --param 3 --scale-average 10:30 " + Chemin("impair.csv")), 1);
  EXPECT_NE(Stderr().find("Cdelta n'est pas défini"), std::string::npos);
  EXPECT_FALSE(Existe("impair.csv"));
}

}  // namespace
