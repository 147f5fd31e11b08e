#include "fft/fft.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "fft/fft_factors.h"
#include "fft/fft_passes.h"
#include "fft/fft_pow2.h"

namespace {

// Lengths that the vectorised power-of-two path transforms.
bool ParPuissanceDeDeux(int32_t n) {
  return n >= 16 && (n & (n - 1)) == 0 && fft_detail::HasPow2Path();
}

void Exige(bool condition, const char* what) {
  if (!condition) throw std::length_error(what);
}

// data[1..n] and the scratch area of the plan's length.
void VerifieSpans(const FftPlan& plan, std::span<const Complexe> data,
                  std::span<const float> scratch) {
  Exige(data.size() > static_cast<size_t>(plan.N()), "FFT: data shorter than n + 1");
  Exige(scratch.size() >= plan.TailleBrouillon(),
        "FFT: scratch shorter than the plan's TailleBrouillon()");
}

// Runs the pass for the factor p (in == out only for the radix 2 to 5
// passes with l1 = 1).
template <bool kForward>
void RunPass(int32_t p, int32_t ido, int32_t l1, const float* in, float* out, const float* wa) {
  using namespace fft_detail;
  switch (p) {
    case 2:
      Pass2<kForward>(ido, l1, in, out, wa);
      break;
    case 3:
      Pass3<kForward>(ido, l1, in, out, wa);
      break;
    case 4:
      Pass4<kForward>(ido, l1, in, out, wa);
      break;
    case 5:
      Pass5<kForward>(ido, l1, in, out, wa);
      break;
    default:
      PassOdd<kForward>(p, ido, l1, in, out, wa);
      break;
  }
}

template <bool kForward>
void Transform(const FftPlan& plan, std::span<Complexe> data, std::span<float> scratch) {
  VerifieSpans(plan, data, scratch);
  const int32_t n = plan.N();
  if (n <= 1) return;
  const int32_t nf = static_cast<int32_t>(plan.Facteurs().size());
  const int32_t* factors = plan.Facteurs().data();

  // The data are transformed where they lie: the passes alternate between
  // the data and the scratch area. With an odd number of passes the first
  // one runs in place (it has l1 = 1), so the last one lands in the data;
  // only an odd first factor above 5, whose pass needs a separate output,
  // leaves the result in the scratch area, to be copied back.
  static_assert(sizeof(Complexe) == 2 * sizeof(float));
  float* x = &data[1].Re;
  float* ch = scratch.data();
  const float* wa = plan.Twiddles().data();
  if (ParPuissanceDeDeux(n)) {
    fft_detail::TransformPow2<kForward>(n, nf, factors, x, ch, wa, n, x, n);
    return;
  }
  if (n <= 5) {
    // One factor, the length itself, with l1 = ido = 1: in place, no twiddles.
    RunPass<kForward>(n, 1, 1, x, x, wa);
    return;
  }
  float* cur = x;
  float* other = ch;
  int32_t l1 = 1;
  int64_t iw = 0;
  for (int32_t f = 0; f < nf; ++f) {
    const int32_t p = factors[f];
    const int32_t ido = n / (l1 * p);
    const bool in_place = f == 0 && nf % 2 == 1 && p <= 5;
    if (in_place) {
      RunPass<kForward>(p, ido, l1, cur, cur, wa + iw);
    } else {
      RunPass<kForward>(p, ido, l1, cur, other, wa + iw);
      std::swap(cur, other);
    }
    l1 *= p;
    iw += int64_t{p - 1} * 2 * ido;
  }
  if (cur != x) std::memcpy(x, cur, sizeof(float) * 2 * static_cast<size_t>(n));
}

}  // namespace

size_t FftPlan::TailleBrouillon() const {
  const size_t n = static_cast<size_t>(n_);
  const bool larges = fft_detail::HasPow2Avx2Path(n_) || fft_detail::HasPow2Avx512Path(n_);
  return ParPuissanceDeDeux(n_) && larges ? 4 * n + 16 : 2 * n;
}

FftPlan FftInit(int32_t n) {
  Exige(n >= 1 && n <= kFftLongueurMax, "FftInit: length out of 1..kFftLongueurMax");
  FftPlan plan;
  plan.n_ = n;
  if (n == 1) return plan;
  plan.facteurs_ = FftFactorize(n);

  // Position i of the 1-based table of the transform's scheme is
  // twiddles[i - 1]. Each j first writes (1, 0) where the previous j wrote
  // its last pair. The arguments are formed in single precision, the
  // functions evaluated in double, each value rounded to Single.
  std::vector<float>& wa = plan.twiddles_;
  wa.resize(2 * static_cast<size_t>(n));
  const double pi = 4.0 * std::atan(1.0);
  const float argh = static_cast<float>(2.0 * pi / n);
  int64_t i = 2;
  int64_t l1 = 1;
  for (const int32_t p : plan.facteurs_) {
    int64_t ld = 0;
    const int64_t ido = n / (l1 * p);
    for (int32_t j = 1; j < p; ++j) {
      const int64_t i1 = i;
      wa[i - 2] = 1.0f;
      wa[i - 1] = 0.0f;
      ld += l1;
      const float argld = static_cast<float>(ld) * argh;
      for (int64_t f = 1; f <= ido; ++f) {
        i += 2;
        const float arg = static_cast<float>(f) * argld;
        wa[i - 2] = static_cast<float>(std::cos(static_cast<double>(arg)));
        wa[i - 1] = static_cast<float>(std::sin(static_cast<double>(arg)));
      }
      if (p > 5) {
        wa[i1 - 2] = wa[i - 2];
        wa[i1 - 1] = wa[i - 1];
      }
    }
    l1 *= p;
  }
  return plan;
}

void FftForward(const FftPlan& plan, std::span<Complexe> data, std::span<float> scratch) {
  Transform<true>(plan, data, scratch);
}

void FftBackward(const FftPlan& plan, std::span<Complexe> data, std::span<float> scratch) {
  Transform<false>(plan, data, scratch);
}

void FftBackwardCreux(const FftPlan& plan, int32_t nonzero, std::span<Complexe> data,
                      std::span<float> scratch, std::span<Complexe> out, int32_t m) {
  VerifieSpans(plan, data, scratch);
  const int32_t n = plan.N();
  Exige(m >= 0 && m <= n && out.size() > static_cast<size_t>(m),
        "FftBackwardCreux: out shorter than m + 1, or m above n");
  nonzero = std::clamp(nonzero, 0, n);
  float* x = &data[1].Re;
  float* dst = &out[1].Re;
  if (ParPuissanceDeDeux(n)) {
    // The passes read whole blocks of sixteen values (eight or four in the
    // narrower passes), at least one: the zeros up to the end of the block
    // are written out.
    const int32_t lv = std::min(n, std::max(16, (nonzero + 15) / 16 * 16));
    std::fill(data.begin() + nonzero + 1, data.begin() + lv + 1, Complexe{});
    fft_detail::TransformPow2<false>(n, static_cast<int32_t>(plan.Facteurs().size()),
                                     plan.Facteurs().data(), x, scratch.data(),
                                     plan.Twiddles().data(), lv, dst, m);
    return;
  }
  std::fill(data.begin() + nonzero + 1, data.begin() + n + 1, Complexe{});
  Transform<false>(plan, data, scratch);
  if (dst != x) std::memmove(dst, x, sizeof(float) * 2 * static_cast<size_t>(m));
}
