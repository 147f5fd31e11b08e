// The power-of-two transform of lengths above 4096 on eight lanes; this file
// alone is compiled for AVX2, and it runs only where the processor has it
// (fft/fft_pow2.cpp checks). The passes are those of fft/fft_pow2_gabarit.h,
// so the results have the bits of the four-lane ones.
#include "fft/fft_pow2.h"

#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>

#include "fft/fft_pow2_gabarit.h"

namespace fft_detail {

namespace {

// Four values of a block of eight: the lower or the upper half of both
// parts of a and b.
template <class V>
inline V Halves(V a, V b, int imm) {
  return imm == 0
             ? V{_mm256_permute2f128_ps(a.r, b.r, 0x20), _mm256_permute2f128_ps(a.i, b.i, 0x20)}
             : V{_mm256_permute2f128_ps(a.r, b.r, 0x31), _mm256_permute2f128_ps(a.i, b.i, 0x31)};
}

struct Avx2 {
  using R = __m256;
  static constexpr int64_t kVoies = 8;
  static R Ajoute(R a, R b) { return _mm256_add_ps(a, b); }
  static R Soustrait(R a, R b) { return _mm256_sub_ps(a, b); }
  static R Multiplie(R a, R b) { return _mm256_mul_ps(a, b); }
  static R Nul() { return _mm256_setzero_ps(); }
  static R Charge(const float* p) { return _mm256_loadu_ps(p); }
  static void Stocke(float* p, R v) { _mm256_storeu_ps(p, v); }
  static Voies<Avx2> ChargeEntrelace(const float* p) {
    const __m256 a = _mm256_loadu_ps(p);                   // values 0..3
    const __m256 b = _mm256_loadu_ps(p + 8);               // values 4..7
    const __m256 lo = _mm256_permute2f128_ps(a, b, 0x20);  // 0 1 | 4 5
    const __m256 hi = _mm256_permute2f128_ps(a, b, 0x31);  // 2 3 | 6 7
    return {_mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0)),
            _mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1))};
  }
  static void StockeEntrelace(float* p, Voies<Avx2> v) {
    const __m256 lo = _mm256_unpacklo_ps(v.r, v.i);  // 0 1 | 4 5
    const __m256 hi = _mm256_unpackhi_ps(v.r, v.i);  // 2 3 | 6 7
    _mm256_storeu_ps(p, _mm256_permute2f128_ps(lo, hi, 0x20));
    _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(lo, hi, 0x31));
  }

  static void Transpose(R& a, R& b, R& c, R& d) {
    const __m256 ab_lo = _mm256_unpacklo_ps(a, b);
    const __m256 ab_hi = _mm256_unpackhi_ps(a, b);
    const __m256 cd_lo = _mm256_unpacklo_ps(c, d);
    const __m256 cd_hi = _mm256_unpackhi_ps(c, d);
    a = _mm256_shuffle_ps(ab_lo, cd_lo, _MM_SHUFFLE(1, 0, 1, 0));
    b = _mm256_shuffle_ps(ab_lo, cd_lo, _MM_SHUFFLE(3, 2, 3, 2));
    c = _mm256_shuffle_ps(ab_hi, cd_hi, _MM_SHUFFLE(1, 0, 1, 0));
    d = _mm256_shuffle_ps(ab_hi, cd_hi, _MM_SHUFFLE(3, 2, 3, 2));
  }
  static Voies<Avx2> TwiddlesDiffuses(const float* w) {
    const __m128 a = _mm_loadu_ps(w);
    const __m128 b = _mm_loadu_ps(w + 4);
    const __m128 r = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 i = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    return {_mm256_set_m128(r, r), _mm256_set_m128(i, i)};
  }
  // The block of k holds inputs 0 and 1, then 2 and 3 (zeros unless lv > 8);
  // that of k + 4 comes 64 values later.
  static void EntreesDernieres(const float* cc, int64_t k, int64_t lv, Voies<Avx2> (&e)[4]) {
    const int64_t c = 16 * k;
    const bool second = lv > 8;
    const Voies<Avx2> a = LoadBlock<Avx2>(cc, c);
    const Voies<Avx2> b = LoadBlock<Avx2>(cc, c + 64);
    const Voies<Avx2> a2 = second ? LoadBlock<Avx2>(cc, c + 8) : Zero<Avx2>();
    const Voies<Avx2> b2 = second ? LoadBlock<Avx2>(cc, c + 72) : Zero<Avx2>();
    e[0] = Halves(a, b, 0);
    e[1] = Halves(a, b, 1);
    e[2] = Halves(a2, b2, 0);
    e[3] = Halves(a2, b2, 1);
  }
};

}  // namespace

template <bool kForward>
void TransformPow2Avx2(int32_t n, int32_t nf, const int32_t* factors, float* x, float* ch,
                       const float* wa, int64_t lv, float* dst, int64_t m) {
  TransformPow2Wide<Avx2, kForward>(n, nf, factors, x, ch, wa, lv, dst, m);
}

template void TransformPow2Avx2<true>(int32_t, int32_t, const int32_t*, float*, float*,
                                      const float*, int64_t, float*, int64_t);
template void TransformPow2Avx2<false>(int32_t, int32_t, const int32_t*, float*, float*,
                                       const float*, int64_t, float*, int64_t);

}  // namespace fft_detail

#else

namespace fft_detail {

template <bool kForward>
void TransformPow2Avx2(int32_t, int32_t, const int32_t*, float*, float*, const float*, int64_t,
                       float*, int64_t) {}

template void TransformPow2Avx2<true>(int32_t, int32_t, const int32_t*, float*, float*,
                                      const float*, int64_t, float*, int64_t);
template void TransformPow2Avx2<false>(int32_t, int32_t, const int32_t*, float*, float*,
                                       const float*, int64_t, float*, int64_t);

}  // namespace fft_detail

#endif
