// The cuts of a filter file's bands on the spectrum of 2^21 samples
// (2^20 plotted elements), all bands at once, against the peer that cuts
// each band over every element, one band after the other, in the same run.
// Bands of 1/50 octave at random places over the spectrum; the peer runs on
// 1000 bands only (it takes seconds), the cut of all bands on 1000 and on
// 100,000 bands. The ratios printed after are at 1000 bands.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../tests/workbench/coupe_reference.h"
#include "releve.h"
#include "workbench/coupure.h"

namespace {

constexpr int32_t kNfft = 1 << 21;
constexpr float kDt = 1.0f / 44100.0f;

std::vector<Bande> Bandes(int n, const std::vector<float>& x) {
  std::mt19937 alea(21);
  std::uniform_real_distribution<float> debut(x[1], x[kNfft / 2]);
  std::vector<Bande> b(static_cast<size_t>(n));
  for (Bande& bande : b) {
    bande.F1 = debut(alea);
    bande.F2 = bande.F1 + 0.02f;
  }
  return b;
}

void BmToutesLesBandes(benchmark::State& state) {
  const std::vector<float> x = AbscissesCoupure(kNfft, kDt);
  const std::vector<Bande> bandes = Bandes(static_cast<int>(state.range(0)), x);
  std::vector<Complexe> spectre(kNfft + 1, Complexe{1.0f, 1.0f});
  for (auto _ : state) {
    CoupeBandes(spectre, kNfft, x, bandes);
    benchmark::DoNotOptimize(spectre.data());
  }
}

void BmBandeParBande(benchmark::State& state) {
  const std::vector<float> x = AbscissesCoupure(kNfft, kDt);
  const std::vector<Bande> bandes = Bandes(static_cast<int>(state.range(0)), x);
  std::vector<Complexe> spectre(kNfft + 1, Complexe{1.0f, 1.0f});
  for (auto _ : state) {
    CoupeElementParElement(spectre, kNfft, x, bandes);
    benchmark::DoNotOptimize(spectre.data());
  }
}

}  // namespace

BENCHMARK(BmToutesLesBandes)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BmBandeParBande)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  std::map<std::string, double> t;
  if (!MesureTout(argc, argv, t)) return 1;
  const char* const nous = "BmToutesLesBandes/1000";
  const char* const pair = "BmBandeParBande/1000";
  if (t.count(nous) && t.count(pair)) {
    std::printf("bande par bande / toutes les bandes (1000 bandes) = %.1f\n",
                t.at(pair) / t.at(nous));
  }
  return 0;
}
