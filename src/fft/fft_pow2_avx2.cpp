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

// The 4 x 4 transposition in each 128-bit half.
inline void Transpose(__m256& a, __m256& b, __m256& c, __m256& d) {
  const __m256 ab_lo = _mm256_unpacklo_ps(a, b);
  const __m256 ab_hi = _mm256_unpackhi_ps(a, b);
  const __m256 cd_lo = _mm256_unpacklo_ps(c, d);
  const __m256 cd_hi = _mm256_unpackhi_ps(c, d);
  a = _mm256_shuffle_ps(ab_lo, cd_lo, _MM_SHUFFLE(1, 0, 1, 0));
  b = _mm256_shuffle_ps(ab_lo, cd_lo, _MM_SHUFFLE(3, 2, 3, 2));
  c = _mm256_shuffle_ps(ab_hi, cd_hi, _MM_SHUFFLE(1, 0, 1, 0));
  d = _mm256_shuffle_ps(ab_hi, cd_hi, _MM_SHUFFLE(3, 2, 3, 2));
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

  // The last two factors 4 in one pass (below).
  template <bool kForward>
  static void Pass4Last2(int64_t l1, const float* cc, float* ch, const float* wa, int64_t lv,
                         int64_t m);
};

using V8 = Voies<Avx2>;

// Four values of a block: the lower or the upper half of both parts.
inline V8 Halves(V8 a, V8 b, int imm) {
  return imm == 0
             ? V8{_mm256_permute2f128_ps(a.r, b.r, 0x20), _mm256_permute2f128_ps(a.i, b.i, 0x20)}
             : V8{_mm256_permute2f128_ps(a.r, b.r, 0x31), _mm256_permute2f128_ps(a.i, b.i, 0x31)};
}

// The last two factors 4 (ido = 4, l1, then ido = 1, 4·l1) in one pass:
// blocked input, where the 16 values from 16k are the four inputs m of one k
// (two blocks: m = 0 and 1, then 2 and 3), of which the first lv are
// meaningful; output of the first m values, interleaved. Eight k are done
// together, k and k + 4 sharing registers, so that the last butterfly runs
// across them; `wa` holds the twiddles of the first of the two factors.
template <bool kForward>
void Avx2::Pass4Last2(int64_t l1, const float* cc, float* ch, const float* wa, int64_t lv,
                      int64_t m) {
  const int64_t l1_last = 4 * l1;
  auto twiddles = [wa](int64_t j) {
    const __m128 a = _mm_loadu_ps(wa + 8 * j);
    const __m128 b = _mm_loadu_ps(wa + 8 * j + 4);
    const __m128 r = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 i = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    return V8{_mm256_set_m128(r, r), _mm256_set_m128(i, i)};
  };
  const V8 w1 = twiddles(0);
  const V8 w2 = twiddles(1);
  const V8 w3 = twiddles(2);
  const bool second = lv > 8;
  for (int64_t k0 = 0; k0 < l1; k0 += 8) {
    V8 u[4][4];  // [j][p], lanes i of k0 + p, then i of k0 + p + 4
    for (int64_t p = 0; p < 4; ++p) {
      const int64_t c = 16 * (k0 + p);
      const V8 a = LoadBlock<Avx2>(cc, c);
      const V8 b = LoadBlock<Avx2>(cc, c + 64);
      const V8 a2 = second ? LoadBlock<Avx2>(cc, c + 8) : Zero<Avx2>();
      const V8 b2 = second ? LoadBlock<Avx2>(cc, c + 72) : Zero<Avx2>();
      V8 t0, t1, t2, t3;
      Butterfly4<kForward>(Halves(a, b, 0), Halves(a, b, 1), Halves(a2, b2, 0), Halves(a2, b2, 1),
                           t0, t1, t2, t3);
      u[0][p] = t0;
      u[1][p] = Twiddle<kForward>(t1, w1);
      u[2][p] = Twiddle<kForward>(t2, w2);
      u[3][p] = Twiddle<kForward>(t3, w3);
    }
    for (int64_t j = 0; j < 4; ++j) {
      V8* v = u[j];
      Transpose(v[0].r, v[1].r, v[2].r, v[3].r);  // now lanes k, one vector per i
      Transpose(v[0].i, v[1].i, v[2].i, v[3].i);
      V8 y0, y1, y2, y3;
      Butterfly4<kForward>(v[0], v[1], v[2], v[3], y0, y1, y2, y3);
      const int64_t c = k0 + l1 * j;
      StoreInterleavedBefore(ch, c, y0, m);
      StoreInterleavedBefore(ch, c + l1_last, y1, m);
      StoreInterleavedBefore(ch, c + 2 * l1_last, y2, m);
      StoreInterleavedBefore(ch, c + 3 * l1_last, y3, m);
    }
  }
}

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
