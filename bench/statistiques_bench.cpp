// The noise tests of a run's power against the run itself, on 65535 samples
// (padded to 65536) and 44 Morlet scales, in one process: the analysis run
// (new grid), then, on its result, what the statistics of a run cost: the
// signal's variance and red-noise alpha, the local thresholds, the global
// spectrum with its significance and the power averaged over the scales of
// four octaves with its significance. Once with the published factors of
// Morlet 6, once with k0 = 6.5, whose Cdelta is computed.
//
// At the end the ratios statistics / run are printed (target < 0.20).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/analyse.h"
#include "engine/bruit_fond.h"
#include "engine/constantes_ondelette.h"
#include "engine/moyenne_echelles.h"
#include "engine/run_complet.h"
#include "engine/seuil_local.h"
#include "engine/spectre_global.h"
#include "releve.h"

namespace {

constexpr int32_t kN = 65535;

std::vector<float> Chirp() {
  std::vector<float> y(kN + 1, 0.0f);
  for (int32_t i = 1; i <= kN; ++i) {
    double t = static_cast<double>(i) / kN;
    y[i] = static_cast<float>(std::sin(2 * 3.141592653589793 * (20 * t + 2000 * t * t)));
  }
  return y;
}

EntreesAnalyse Entrees(const std::vector<float>& y, double parametre) {
  EntreesAnalyse in;  // the main window's defaults: 5e-6 s, 2 dt, 4 sub-scales, 11 octaves
  in.parametres.parametre = parametre;
  in.Signal = y;
  in.Nmax = kN;
  return in;
}

void BmAnalyse(benchmark::State& state) {
  const std::vector<float> y = Chirp();
  const EntreesAnalyse in = Entrees(y, 6);
  for (auto _ : state) {
    ResultatAnalyse r = Analyse(in, EtatAnalyse{});
    benchmark::DoNotOptimize(r.etat.grille.Row(4, 1));
    if (r.erreur) state.SkipWithError("the run failed");
  }
}

void Statistiques(benchmark::State& state, double parametre) {
  const std::vector<float> y = Chirp();
  const ResultatAnalyse r = Analyse(Entrees(y, parametre), EtatAnalyse{});
  const std::optional<RunComplet> run = RunDe(r.etat);
  if (!run) {
    state.SkipWithError("the run failed");
    return;
  }
  // Four octaves in the middle of the scale set.
  const double p1 = run->period[13], p2 = run->period[29];
  for (auto _ : state) {
    const FondBruit fond{VarianceSignal(y), AlphaEstime(y)};
    const ConstantesOndelette c = ConstantesDe(run->ondelette, run->param);
    const std::vector<double> seuils = SeuilsLocaux(*run, fond, 0.95);
    const SpectreGlobal global = CalculeSpectreGlobal(*run, c, fond, 0.95);
    const std::optional<MoyenneEchelles> moyenne =
        CalculeMoyenneEchelles(*run, c, fond, 0.95, p1, p2);
    benchmark::DoNotOptimize(seuils.data());
    benchmark::DoNotOptimize(global.puissance.data());
    benchmark::DoNotOptimize(moyenne->puissance.data());
  }
}

void BmStatistiquesPubliees(benchmark::State& state) {
  Statistiques(state, 6);
}
void BmStatistiquesCalculees(benchmark::State& state) {
  Statistiques(state, 6.5);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("analyse_morlet_44", BmAnalyse)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("statistics_morlet_6", BmStatistiquesPubliees)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("statistics_morlet_6.5_cdelta_computed", BmStatistiquesCalculees)
      ->Unit(benchmark::kMillisecond);
  std::map<std::string, double> t;
  if (!MesureTout(argc, argv, t)) return 1;
  auto it = t.find("analyse_morlet_44");
  if (it == t.end()) return 0;
  for (const char* name : {"statistics_morlet_6", "statistics_morlet_6.5_cdelta_computed"}) {
    if (t.count(name)) {
      std::printf("%-40s / run = %.3f (target < 0.20)\n", name, t.at(name) / it->second);
    }
  }
  return 0;
}
