// The wavelet transform and the whole analysis run on 65535 samples (padded
// to 65536), 44 Morlet scales, against the FFTs they contain measured alone
// in the same run (one forward and 44 backward transforms of 65536 points),
// and the transform against a peer built on FFTW 3 (single precision,
// FFTW_MEASURE). The peer computes the daughters once for the scale set;
// each of its runs removes the mean, makes one forward transform, and per
// scale the product over the daughter's nonzero band, one backward
// transform into a work area and the copy of its first n values into the
// scale's output row (on this kind of machine faster than FFTW's transform
// straight into the row, or in place, which would have the product's zeros
// written again). The transform, called again on the same scale set, takes
// again the daughters it kept, as the peer does; it is also measured with
// its daughters evaluated at every call. Both write the same 44 rows of
// 65535 complex values; the transform also leaves the normalised spectrum,
// its range, the scales, periods and cone of influence. Outputs, working
// copies and FFTW plans are made outside the timed loops, except where an
// allocation is part of what is measured (the run's grid).
//
// At the end the ratios are printed: transform / FFTs (target <= 1.3),
// transform / FFTW peer (target <= 1.1; medians, and the least of the
// repetitions) and run / (1.3 x FFTs) (target <= 1.6). --threads N
// (default 1) shares the scales of the run, and of a column-by-column
// transform, out among N threads; the FFTs alone and the peer stay on one.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/analyse.h"
#include "engine/transformee_ondelettes.h"
#include "fft/fft.h"
#include "foundation/complexe.h"
#include "releve.h"

namespace {

constexpr int32_t kN = 65535;
constexpr int32_t kNpad = 65536;
constexpr int32_t kJ = 44;
int gThreads = 1;

std::vector<float> Chirp() {
  std::vector<float> y(kN + 1, 0.0f);
  for (int32_t i = 1; i <= kN; ++i) {
    double t = static_cast<double>(i) / kN;
    y[i] = static_cast<float>(std::sin(2 * 3.141592653589793 * (20 * t + 2000 * t * t)));
  }
  return y;
}

EntreeWavelet Entree(const std::vector<float>& y) {
  // The main window's defaults: dt 5e-6 s, start scale 2 dt, 4 sub-scales,
  // 11 octaves.
  return EntreeWavelet{kN, y, 5e-6f, 1e-5f, 0.25f, kJ, kNpad};
}

// The FFTs alone, each on data of the kind the transform feeds it: the
// forward one on the signal, the backward ones on a spectrum. Both inputs are
// copied in before each transform (the transform writes its input too).
void BmFfts(benchmark::State& state) {
  const std::vector<float> y = Chirp();
  const FftPlan plan = FftInit(kNpad);
  std::vector<float> brouillon(plan.TailleBrouillon());
  std::vector<Complexe> signal(kNpad + 1), spectre(kNpad + 1), data(kNpad + 1);
  for (int32_t i = 1; i <= kN; ++i) signal[i] = {y[i], 0.0f};
  spectre = signal;
  FftForward(plan, spectre, brouillon);
  for (Complexe& c : spectre) c = {c.Re / kNpad, c.Im / kNpad};
  for (auto _ : state) {
    std::copy(signal.begin(), signal.end(), data.begin());
    FftForward(plan, data, brouillon);
    for (int32_t j = 0; j < kJ; ++j) {
      std::copy(spectre.begin(), spectre.end(), data.begin());
      FftBackward(plan, data, brouillon);
    }
    benchmark::DoNotOptimize(data.data());
    benchmark::ClobberMemory();
  }
}

void BmWavelet(benchmark::State& state) {
  const std::vector<float> y = Chirp();
  const EntreeWavelet in = Entree(y);
  TableauOndelette wave(kN, kJ);
  std::vector<float> scale(kJ + 1), period(kJ + 1), coi(kN + 1);
  SpectreWavelet spectre;
  std::vector<Message> messages;
  for (auto _ : state) {
    int32_t mother = 0;
    float param = 6.0f;
    WAVELET(in, mother, param, wave, scale, period, coi, spectre, messages);
    benchmark::DoNotOptimize(&wave(1, 1));
    benchmark::ClobberMemory();
  }
  if (!messages.empty()) state.SkipWithError("the transform reported a failure");
}

// The same transform with the daughters evaluated at every call: the calls
// alternate between two scale sets (smallest scales one Single step apart),
// so that none takes again the daughters kept by the previous one.
void BmWaveletFillesNeuves(benchmark::State& state) {
  const std::vector<float> y = Chirp();
  EntreeWavelet in[2] = {Entree(y), Entree(y)};
  in[1].s0 = std::nextafter(in[0].s0, 1.0f);
  TableauOndelette wave(kN, kJ);
  std::vector<float> scale(kJ + 1), period(kJ + 1), coi(kN + 1);
  SpectreWavelet spectre;
  std::vector<Message> messages;
  int appel = 0;
  for (auto _ : state) {
    int32_t mother = 0;
    float param = 6.0f;
    WAVELET(in[appel++ % 2], mother, param, wave, scale, period, coi, spectre, messages);
    benchmark::DoNotOptimize(&wave(1, 1));
    benchmark::ClobberMemory();
  }
  if (!messages.empty()) state.SkipWithError("the transform reported a failure");
}

// The same transform through its column interface, the columns copied
// into the coefficient array, the scales shared among gThreads threads.
void BmWaveletFils(benchmark::State& state) {
  const std::vector<float> y = Chirp();
  const EntreeWavelet in = Entree(y);
  TableauOndelette wave(kN, kJ);
  std::vector<float> scale(kJ + 1), period(kJ + 1), coi(kN + 1);
  SpectreWavelet spectre;
  std::vector<Message> messages;
  auto copie = [&wave](int32_t j, std::span<const Complexe> column) {
    std::copy(column.begin() + 1, column.end(), wave.Colonne(j).begin() + 1);
  };
  for (auto _ : state) {
    int32_t mother = 0;
    float param = 6.0f;
    WaveletParColonnes(in, mother, param, copie, scale, period, coi, spectre, messages, gThreads);
    benchmark::DoNotOptimize(&wave(1, 1));
    benchmark::ClobberMemory();
  }
  if (!messages.empty()) state.SkipWithError("the transform reported a failure");
}

// The FFTW peer's buffers and plans, made once.
class PairFftw {
 public:
  explicit PairFftw(const EntreeWavelet& in) : in_(in) {
    spectre_ = Alloue(kNpad);
    produit_ = Alloue(kNpad);
    travail_ = Alloue(kNpad);
    sortie_ = Alloue(size_t{kN} * kJ);
    avant_ = fftwf_plan_dft_1d(kNpad, spectre_, spectre_, FFTW_FORWARD, FFTW_MEASURE);
    arriere_ = fftwf_plan_dft_1d(kNpad, produit_, travail_, FFTW_BACKWARD, FFTW_MEASURE);
    std::fill(&produit_[0][0], &produit_[0][0] + 2 * kNpad, 0.0f);
    // Morlet daughters (k0 = 6) on the positive wavenumbers, the 1/npad of
    // the inverse transform folded in, each cut where it rounds to 0.
    const double pi = 3.141592653589793;
    for (int32_t j = 1; j <= kJ; ++j) {
      const double s = in.s0 * std::pow(2.0, (j - 1) * static_cast<double>(in.dj));
      const double norm = std::pow(pi, -0.25) * std::sqrt(2 * pi * s / in.dt) / kNpad;
      std::vector<float> d;
      for (int32_t k = 0; k <= kNpad / 2; ++k) {
        const double x = s * 2 * pi * k / (kNpad * static_cast<double>(in.dt));
        const float v = static_cast<float>(norm * std::exp(-(x - 6) * (x - 6) / 2));
        if (v == 0.0f && x > 6) break;
        d.push_back(v);
      }
      filles_.push_back(std::move(d));
    }
  }
  ~PairFftw() {
    fftwf_destroy_plan(avant_);
    fftwf_destroy_plan(arriere_);
    fftwf_free(spectre_);
    fftwf_free(produit_);
    fftwf_free(travail_);
    fftwf_free(sortie_);
  }
  PairFftw(const PairFftw&) = delete;
  PairFftw& operator=(const PairFftw&) = delete;

  void Transforme() {
    float somme = 0.0f;
    for (int32_t i = 1; i <= in_.n; ++i) somme += in_.y[i];
    const float moyenne = somme / static_cast<float>(in_.n);
    for (int32_t i = 0; i < in_.n; ++i) {
      spectre_[i][0] = in_.y[i + 1] - moyenne;
      spectre_[i][1] = 0.0f;
    }
    std::fill(&spectre_[in_.n][0], &spectre_[0][0] + 2 * kNpad, 0.0f);
    fftwf_execute(avant_);
    // produit_ is 0 past the band of the previous scale: only the elements
    // between this band's end and that one are cleared.
    size_t sale = 0;
    for (int32_t j = 0; j < kJ; ++j) {
      const std::vector<float>& d = filles_[static_cast<size_t>(j)];
      for (size_t k = 0; k < d.size(); ++k) {
        produit_[k][0] = spectre_[k][0] * d[k];
        produit_[k][1] = spectre_[k][1] * d[k];
      }
      if (sale > d.size()) std::fill(&produit_[d.size()][0], &produit_[sale][0], 0.0f);
      sale = d.size();
      fftwf_execute(arriere_);
      std::memcpy(sortie_ + size_t{kN} * j, travail_, sizeof(fftwf_complex) * kN);
    }
  }
  const fftwf_complex* Sortie() const { return sortie_; }

 private:
  static fftwf_complex* Alloue(size_t n) {
    return static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
  }
  EntreeWavelet in_;
  fftwf_complex* spectre_;
  fftwf_complex* produit_;
  fftwf_complex* travail_;
  fftwf_complex* sortie_;
  fftwf_plan avant_;
  fftwf_plan arriere_;
  std::vector<std::vector<float>> filles_;
};

void BmPairFftw(benchmark::State& state) {
  const std::vector<float> y = Chirp();
  PairFftw pair(Entree(y));
  for (auto _ : state) {
    pair.Transforme();
    benchmark::DoNotOptimize(pair.Sortie());
    benchmark::ClobberMemory();
  }
  // The peer computes the transform's coefficients, to the rounding of
  // single precision.
  TableauOndelette wave(kN, kJ);
  std::vector<float> scale(kJ + 1), period(kJ + 1), coi(kN + 1);
  SpectreWavelet spectre;
  std::vector<Message> messages;
  int32_t mother = 0;
  float param = 6.0f;
  WAVELET(Entree(y), mother, param, wave, scale, period, coi, spectre, messages);
  double ecart2 = 0.0, norme2 = 0.0;
  for (int32_t j = 1; j <= kJ; ++j) {
    for (int32_t i = 1; i <= kN; ++i) {
      const fftwf_complex& p = pair.Sortie()[size_t{kN} * (j - 1) + (i - 1)];
      const double dr = static_cast<double>(p[0]) - wave(i, j).Re;
      const double di = static_cast<double>(p[1]) - wave(i, j).Im;
      ecart2 += dr * dr + di * di;
      norme2 += static_cast<double>(wave(i, j).Re) * wave(i, j).Re +
                static_cast<double>(wave(i, j).Im) * wave(i, j).Im;
    }
  }
  state.counters["rel_rms_vs_wavelet"] = std::sqrt(ecart2 / norme2);
  if (!messages.empty() || !(ecart2 <= 1e-8 * norme2)) {
    state.SkipWithError("the peer's coefficients differ from the transform's");
  }
}

EntreesAnalyse EntreesRun(const std::vector<float>& y) {
  EntreesAnalyse in;  // default texts, Morlet
  in.Signal = y;
  in.Nmax = kN;
  in.threads = gThreads;
  return in;
}

// Every run starts from an empty state, so the grid is allocated anew.
void BmAnalyseNouvelle(benchmark::State& state) {
  const std::vector<float> y = Chirp();
  const EntreesAnalyse in = EntreesRun(y);
  for (auto _ : state) {
    ResultatAnalyse r = Analyse(in, EtatAnalyse{});
    benchmark::DoNotOptimize(r.etat.grille.Row(4, 1));
    if (r.erreur) state.SkipWithError("the run failed");
  }
}

// Each run receives the previous run's state, as the workbench passes it
// when an analysis is run again on a signal of the same length.
void BmAnalyseReprise(benchmark::State& state) {
  const std::vector<float> y = Chirp();
  const EntreesAnalyse in = EntreesRun(y);
  EtatAnalyse etat = Analyse(in, EtatAnalyse{}).etat;
  for (auto _ : state) {
    ResultatAnalyse r = Analyse(in, std::move(etat));
    benchmark::DoNotOptimize(r.etat.grille.Row(4, 1));
    if (r.erreur) state.SkipWithError("the run failed");
    etat = std::move(r.etat);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::string(argv[i]) == "--threads" && i + 1 < argc) {
      gThreads = std::max(1, std::atoi(argv[++i]));
    } else {
      args.push_back(argv[i]);
    }
  }
  argc = static_cast<int>(args.size());
  argv = args.data();
  const std::string fils = "_threads_" + std::to_string(gThreads);
  for (auto* b : {
           benchmark::RegisterBenchmark("ffts_1_forward_44_backward", BmFfts),
           benchmark::RegisterBenchmark("fftw_peer_morlet_44", BmPairFftw),
           benchmark::RegisterBenchmark("wavelet_morlet_44", BmWavelet),
           benchmark::RegisterBenchmark("wavelet_morlet_44_daughters_evaluated",
                                        BmWaveletFillesNeuves),
           benchmark::RegisterBenchmark(("wavelet_columns" + fils).c_str(), BmWaveletFils),
           benchmark::RegisterBenchmark(("analyse_new_grid" + fils).c_str(), BmAnalyseNouvelle),
           benchmark::RegisterBenchmark(("analyse_reused_grid" + fils).c_str(), BmAnalyseReprise),
       }) {
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", MinimumDesRuns);
  }
  std::map<std::string, double> t;
  std::map<std::string, double> minimum;
  if (!MesureTout(argc, argv, t, &minimum)) return 1;
  auto it = t.find("ffts_1_forward_44_backward");
  if (it == t.end()) return 0;
  const double ffts = it->second;
  for (const std::string& name : {std::string("wavelet_morlet_44"), "wavelet_columns" + fils}) {
    if (t.count(name)) {
      std::printf("%-30s / ffts        = %.3f (target <= 1.3)\n", name.c_str(), t.at(name) / ffts);
    }
  }
  for (const char* name : {"wavelet_morlet_44", "wavelet_morlet_44_daughters_evaluated"}) {
    if (t.count("fftw_peer_morlet_44") && t.count(name)) {
      std::printf("%-38s / fftw peer = %.3f median, target <= 1.1", name,
                  t.at(name) / t.at("fftw_peer_morlet_44"));
      if (minimum.count("fftw_peer_morlet_44") && minimum.count(name)) {
        std::printf("; %.3f least", minimum.at(name) / minimum.at("fftw_peer_morlet_44"));
      }
      std::printf("\n");
    }
  }
  for (const std::string& name : {"analyse_new_grid" + fils, "analyse_reused_grid" + fils}) {
    if (t.count(name)) {
      std::printf("%-30s / (1.3 ffts) = %.3f (target <= 1.6)\n", name.c_str(),
                  t.at(name) / (1.3 * ffts));
    }
  }
  return 0;
}
