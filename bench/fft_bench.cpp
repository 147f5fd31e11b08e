// Forward plus backward complex transform of the program's FFT against FFTW 3
// (single precision, FFTW_MEASURE) and KissFFT, on the same data, in one run.
// Planning and allocation happen outside the timed loop. Each iteration also
// divides the data by n, identically for every peer, so that the unscaled
// round trips do not overflow.
#include <benchmark/benchmark.h>
#include <fftw3.h>
#include <kiss_fft.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "fft/fft.h"
#include "foundation/complexe.h"

namespace {

// The fixed seed gives every peer, and every run, the same n complex values, stored as 2n
// interleaved floats (real, imaginary).
std::vector<float> RandomInterleaved(int32_t n) {
  std::mt19937 gen(42);
  std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
  std::vector<float> v(2 * size_t(n));
  for (float& x : v) x = dist(gen);
  return v;
}

// The loop walks all 2n floats. For n = 4, each float is multiplied by 0.25.
void Rescale(float* v, int32_t n) {
  const float s = 1.0f / float(n);
  for (int64_t k = 0; k < 2 * int64_t{n}; ++k) v[k] *= s;
}

// Items processed are iterations times n, so the reported rate is complex points per second.
void SetCounters(benchmark::State& state, int32_t n) {
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["n"] = n;
}

void BmOurs(benchmark::State& state, int32_t n) {
  const FftPlan plan = FftInit(n);
  // The scratch buffer is sized by the plan and allocated once, outside the timing.
  std::vector<float> brouillon(plan.TailleBrouillon());
  const std::vector<float> src = RandomInterleaved(n);
  // This transform takes n + 1 elements with index 0 unused, so the data starts at index 1, and
  // the rescale starts at data[1].
  std::vector<Complexe> data(size_t(n) + 1);
  for (int32_t k = 0; k < n; ++k) data[k + 1] = {src[2 * k], src[2 * k + 1]};
  for (auto _ : state) {
    FftForward(plan, data, brouillon);
    FftBackward(plan, data, brouillon);
    Rescale(&data[1].Re, n);
    // DoNotOptimize and ClobberMemory stop the compiler from dropping or reordering the writes to
    // the data.
    benchmark::DoNotOptimize(data.data());
    benchmark::ClobberMemory();
  }
  SetCounters(state, n);
}

void BmFftw(benchmark::State& state, int32_t n) {
  // Both plans work in place on one buffer. FFTW_MEASURE may overwrite the buffer while planning,
  // so the data is copied in only after both plans exist.
  auto* buf = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * size_t(n)));
  fftwf_plan fwd = fftwf_plan_dft_1d(n, buf, buf, FFTW_FORWARD, FFTW_MEASURE);
  fftwf_plan bwd = fftwf_plan_dft_1d(n, buf, buf, FFTW_BACKWARD, FFTW_MEASURE);
  const std::vector<float> src = RandomInterleaved(n);
  std::copy(src.begin(), src.end(), &buf[0][0]);
  for (auto _ : state) {
    fftwf_execute(fwd);
    fftwf_execute(bwd);
    Rescale(&buf[0][0], n);
    benchmark::DoNotOptimize(buf);
    benchmark::ClobberMemory();
  }
  SetCounters(state, n);
  fftwf_destroy_plan(fwd);
  fftwf_destroy_plan(bwd);
  fftwf_free(buf);
}

void BmKiss(benchmark::State& state, int32_t n) {
  // The second argument chooses the direction, 0 forward and 1 inverse. The round trip goes from a
  // to b and back, so the result ends in a, which is the array rescaled.
  kiss_fft_cfg fwd = kiss_fft_alloc(n, 0, nullptr, nullptr);
  kiss_fft_cfg bwd = kiss_fft_alloc(n, 1, nullptr, nullptr);
  const std::vector<float> src = RandomInterleaved(n);
  std::vector<kiss_fft_cpx> a(n);
  std::vector<kiss_fft_cpx> b(n);
  for (int32_t k = 0; k < n; ++k) a[k] = {src[2 * k], src[2 * k + 1]};
  for (auto _ : state) {
    kiss_fft(fwd, a.data(), b.data());
    kiss_fft(bwd, b.data(), a.data());
    Rescale(&a[0].r, n);
    benchmark::DoNotOptimize(a.data());
    benchmark::ClobberMemory();
  }
  SetCounters(state, n);
  kiss_fft_free(fwd);
  kiss_fft_free(bwd);
}

}  // namespace

int main(int argc, char** argv) {
  // The set mixes tiny, prime and composite lengths with the powers of two from 1024 to 131072
  // added below. Because it is a set, 2048 and 65536 are not listed twice.
  std::set<int32_t> lengths = {1,  2,   3,    4,    5,    6,    7,     14,
                               25, 120, 1000, 1009, 2048, 3465, 44100, 65536};
  for (int32_t e = 10; e <= 17; ++e) lengths.insert(int32_t{1} << e);
  for (const int32_t n : lengths) {
    const std::string len = std::to_string(n);
    // Each length registers three benchmarks, named for example "ours/1009", with n passed as the
    // extra argument.
    benchmark::RegisterBenchmark(("ours/" + len).c_str(), BmOurs, n);
    benchmark::RegisterBenchmark(("fftw/" + len).c_str(), BmFftw, n);
    benchmark::RegisterBenchmark(("kiss/" + len).c_str(), BmKiss, n);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
