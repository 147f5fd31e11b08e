// The power-of-two transform of lengths above 4096 on sixteen lanes; this
// file alone is compiled for AVX-512F, and it runs only where the processor
// has it (fft/fft_pow2.cpp checks). The passes are those of
// fft/fft_pow2_gabarit.h, so the results have the bits of the four-lane ones.
#include "fft/fft_pow2.h"

#include <cstdint>

#if defined(__AVX512F__)
// GCC 12's AVX-512 intrinsics start their results from a self-initialised
// "undefined" vector, which -Wuninitialized and -Wmaybe-uninitialized report
// wherever they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>

#include "fft/fft_pow2_gabarit.h"

namespace fft_detail {

namespace {

// The 4 x 4 transposition of the 128-bit quarters of four vectors.
inline void TransposeQuarts(__m512& a, __m512& b, __m512& c, __m512& d) {
  const __m512 t0 = _mm512_shuffle_f32x4(a, b, _MM_SHUFFLE(1, 0, 1, 0));
  const __m512 t1 = _mm512_shuffle_f32x4(a, b, _MM_SHUFFLE(3, 2, 3, 2));
  const __m512 t2 = _mm512_shuffle_f32x4(c, d, _MM_SHUFFLE(1, 0, 1, 0));
  const __m512 t3 = _mm512_shuffle_f32x4(c, d, _MM_SHUFFLE(3, 2, 3, 2));
  a = _mm512_shuffle_f32x4(t0, t2, _MM_SHUFFLE(2, 0, 2, 0));
  b = _mm512_shuffle_f32x4(t0, t2, _MM_SHUFFLE(3, 1, 3, 1));
  c = _mm512_shuffle_f32x4(t1, t3, _MM_SHUFFLE(2, 0, 2, 0));
  d = _mm512_shuffle_f32x4(t1, t3, _MM_SHUFFLE(3, 1, 3, 1));
}

struct Avx512 {
  using R = __m512;
  static constexpr int64_t kVoies = 16;
  static R Ajoute(R a, R b) { return _mm512_add_ps(a, b); }
  static R Soustrait(R a, R b) { return _mm512_sub_ps(a, b); }
  static R Multiplie(R a, R b) { return _mm512_mul_ps(a, b); }
  static R Nul() { return _mm512_setzero_ps(); }
  static R Charge(const float* p) { return _mm512_loadu_ps(p); }
  static void Stocke(float* p, R v) { _mm512_storeu_ps(p, v); }
  static Voies<Avx512> ChargeEntrelace(const float* p) {
    const __m512 a = _mm512_loadu_ps(p);
    const __m512 b = _mm512_loadu_ps(p + 16);
    const __m512i pairs =
        _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    const __m512i impairs =
        _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
    return {_mm512_permutex2var_ps(a, pairs, b), _mm512_permutex2var_ps(a, impairs, b)};
  }
  static void StockeEntrelace(float* p, Voies<Avx512> v) {
    const __m512i bas = _mm512_setr_epi32(0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const __m512i haut =
        _mm512_setr_epi32(8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    _mm512_storeu_ps(p, _mm512_permutex2var_ps(v.r, bas, v.i));
    _mm512_storeu_ps(p + 16, _mm512_permutex2var_ps(v.r, haut, v.i));
  }

  static void Transpose(R& a, R& b, R& c, R& d) {
    const __m512 ab_lo = _mm512_unpacklo_ps(a, b);
    const __m512 ab_hi = _mm512_unpackhi_ps(a, b);
    const __m512 cd_lo = _mm512_unpacklo_ps(c, d);
    const __m512 cd_hi = _mm512_unpackhi_ps(c, d);
    a = _mm512_shuffle_ps(ab_lo, cd_lo, _MM_SHUFFLE(1, 0, 1, 0));
    b = _mm512_shuffle_ps(ab_lo, cd_lo, _MM_SHUFFLE(3, 2, 3, 2));
    c = _mm512_shuffle_ps(ab_hi, cd_hi, _MM_SHUFFLE(1, 0, 1, 0));
    d = _mm512_shuffle_ps(ab_hi, cd_hi, _MM_SHUFFLE(3, 2, 3, 2));
  }
  static Voies<Avx512> TwiddlesDiffuses(const float* w) {
    const __m128 a = _mm_loadu_ps(w);
    const __m128 b = _mm_loadu_ps(w + 4);
    return {_mm512_broadcast_f32x4(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))),
            _mm512_broadcast_f32x4(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)))};
  }
  // The block of 16 values of k holds its four inputs, all meaningful (lv,
  // a multiple of 16, is not needed); those of k + 4q come 64q values later.
  static void EntreesDernieres(const float* cc, int64_t k, int64_t, Voies<Avx512> (&e)[4]) {
    for (int64_t q = 0; q < 4; ++q) e[q] = LoadBlock<Avx512>(cc, 16 * (k + 4 * q));
    TransposeQuarts(e[0].r, e[1].r, e[2].r, e[3].r);
    TransposeQuarts(e[0].i, e[1].i, e[2].i, e[3].i);
  }
};

}  // namespace

template <bool kForward>
void TransformPow2Avx512(int32_t n, int32_t nf, const int32_t* factors, float* x, float* ch,
                         const float* wa, int64_t lv, float* dst, int64_t m) {
  TransformPow2Wide<Avx512, kForward>(n, nf, factors, x, ch, wa, lv, dst, m);
}

template void TransformPow2Avx512<true>(int32_t, int32_t, const int32_t*, float*, float*,
                                        const float*, int64_t, float*, int64_t);
template void TransformPow2Avx512<false>(int32_t, int32_t, const int32_t*, float*, float*,
                                         const float*, int64_t, float*, int64_t);

}  // namespace fft_detail

#pragma GCC diagnostic pop

#else

namespace fft_detail {

template <bool kForward>
void TransformPow2Avx512(int32_t, int32_t, const int32_t*, float*, float*, const float*, int64_t,
                         float*, int64_t) {}

template void TransformPow2Avx512<true>(int32_t, int32_t, const int32_t*, float*, float*,
                                        const float*, int64_t, float*, int64_t);
template void TransformPow2Avx512<false>(int32_t, int32_t, const int32_t*, float*, float*,
                                         const float*, int64_t, float*, int64_t);

}  // namespace fft_detail

#endif
