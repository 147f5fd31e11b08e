// The power-of-two transform of lengths above 4096 on sixteen lanes; this
// file alone is compiled for AVX-512F, and it runs only where the processor
// has it (fft/fft_pow2.cpp checks). As on eight lanes, every value goes
// through the same additions and multiplications, in the same order, as in
// the four-lane passes: only the grouping into registers differs, so the
// results have the same bits.
#include "fft/fft_pow2.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__AVX512F__)
// GCC 12's AVX-512 intrinsics start their results from a self-initialised
// "undefined" vector, which -Wuninitialized and -Wmaybe-uninitialized report
// wherever they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>

namespace fft_detail {

namespace {

// Sixteen complex values: real parts and imaginary parts. Between the first
// and the last pass the data are stored in blocks of sixteen values, sixteen
// real parts then sixteen imaginary parts; complex index c (a multiple of
// 16) starts at float 2c in both layouts.
struct V16 {
  __m512 r;
  __m512 i;
};

inline V16 operator+(V16 a, V16 b) {
  return {_mm512_add_ps(a.r, b.r), _mm512_add_ps(a.i, b.i)};
}
inline V16 operator-(V16 a, V16 b) {
  return {_mm512_sub_ps(a.r, b.r), _mm512_sub_ps(a.i, b.i)};
}

inline V16 Zero() {
  return {_mm512_setzero_ps(), _mm512_setzero_ps()};
}

inline V16 LoadInterleaved(const float* p, int64_t c) {
  const __m512 a = _mm512_loadu_ps(p + 2 * c);
  const __m512 b = _mm512_loadu_ps(p + 2 * c + 16);
  const __m512i pairs =
      _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  const __m512i impairs =
      _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
  return {_mm512_permutex2var_ps(a, pairs, b), _mm512_permutex2var_ps(a, impairs, b)};
}

inline void StoreInterleaved(float* p, int64_t c, V16 v) {
  const __m512i bas = _mm512_setr_epi32(0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
  const __m512i haut =
      _mm512_setr_epi32(8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
  _mm512_storeu_ps(p + 2 * c, _mm512_permutex2var_ps(v.r, bas, v.i));
  _mm512_storeu_ps(p + 2 * c + 16, _mm512_permutex2var_ps(v.r, haut, v.i));
}

// Sixteen values at complex index c, or those of them before m.
inline void StoreInterleavedBefore(float* p, int64_t c, V16 v, int64_t m) {
  if (c + 16 <= m) {
    StoreInterleaved(p, c, v);
  } else if (c < m) {
    alignas(64) float t[32];
    StoreInterleaved(t, 0, v);
    std::memcpy(p + 2 * c, t, sizeof(float) * 2 * static_cast<size_t>(m - c));
  }
}

inline V16 LoadBlock(const float* p, int64_t c) {
  return {_mm512_loadu_ps(p + 2 * c), _mm512_loadu_ps(p + 2 * c + 16)};
}

inline void StoreBlock(float* p, int64_t c, V16 v) {
  _mm512_storeu_ps(p + 2 * c, v.r);
  _mm512_storeu_ps(p + 2 * c + 16, v.i);
}

template <bool kBlocked>
inline V16 Load(const float* p, int64_t c) {
  return kBlocked ? LoadBlock(p, c) : LoadInterleaved(p, c);
}

// The values at c, or zeros where c is past the `lv` meaningful values.
template <bool kBlocked>
inline V16 LoadBefore(const float* p, int64_t c, int64_t lv) {
  return c < lv ? Load<kBlocked>(p, c) : Zero();
}

template <bool kForward>
inline V16 Twiddle(V16 a, V16 t) {
  const __m512 rc = _mm512_mul_ps(a.r, t.r);
  const __m512 rs = _mm512_mul_ps(a.r, t.i);
  const __m512 ic = _mm512_mul_ps(a.i, t.r);
  const __m512 is = _mm512_mul_ps(a.i, t.i);
  return kForward ? V16{_mm512_add_ps(rc, is), _mm512_sub_ps(ic, rs)}
                  : V16{_mm512_sub_ps(rc, is), _mm512_add_ps(ic, rs)};
}

template <bool kForward>
inline V16 Twiddle(V16 a, const float* w) {
  return Twiddle<kForward>(a, LoadInterleaved(w, 0));
}

template <bool kForward>
inline void Butterfly4(V16 a0, V16 a1, V16 a2, V16 a3, V16& t0, V16& t1, V16& t2, V16& t3) {
  const V16 s02 = a0 + a2;
  const V16 d02 = a0 - a2;
  const V16 s13 = a1 + a3;
  const V16 d13 = a1 - a3;
  t0 = s02 + s13;
  t2 = s02 - s13;
  const V16 plus = {_mm512_add_ps(d02.r, d13.i), _mm512_sub_ps(d02.i, d13.r)};
  const V16 minus = {_mm512_sub_ps(d02.r, d13.i), _mm512_add_ps(d02.i, d13.r)};
  t1 = kForward ? plus : minus;
  t3 = kForward ? minus : plus;
}

// Butterfly4(a0, 0, 0, 0) with only the operations whose result is not
// already known, bit for bit.
template <bool kForward>
inline void Butterfly4Seul(V16 a0, V16& t0, V16& t1, V16& t2, V16& t3) {
  const __m512 zero = _mm512_setzero_ps();
  const V16 z = {_mm512_add_ps(a0.r, zero), _mm512_add_ps(a0.i, zero)};
  t0 = z;
  t2 = z;
  const V16 plus = {z.r, a0.i};
  const V16 minus = {a0.r, z.i};
  t1 = kForward ? plus : minus;
  t3 = kForward ? minus : plus;
}

// The leading factor 2 and the first factor 4 in one pass, as the four-lane
// pass does; ido = n/8.
template <bool kForward>
void Pass2And4(int64_t ido, const float* cc, float* ch, const float* w2, const float* w4,
               int64_t lv) {
  const int64_t fin = std::min(ido, lv);
  for (int64_t i = 0; i < fin; i += 16) {
    V16 u[2][4];
    for (int64_t m = 0; m < 4; ++m) {
      const V16 a = LoadBefore<false>(cc, i + ido * m, lv);
      const V16 b = LoadBefore<false>(cc, i + ido * (m + 4), lv);
      u[0][m] = a + b;
      u[1][m] = Twiddle<kForward>(a - b, w2 + 2 * (i + ido * m));
    }
    for (int64_t k = 0; k < 2; ++k) {
      V16 t0, t1, t2, t3;
      Butterfly4<kForward>(u[k][0], u[k][1], u[k][2], u[k][3], t0, t1, t2, t3);
      StoreBlock(ch, i + ido * k, t0);
      StoreBlock(ch, i + ido * (k + 2), Twiddle<kForward>(t1, w4 + 2 * i));
      StoreBlock(ch, i + ido * (k + 4), Twiddle<kForward>(t2, w4 + 2 * ido + 2 * i));
      StoreBlock(ch, i + ido * (k + 6), Twiddle<kForward>(t3, w4 + 4 * ido + 2 * i));
    }
  }
}

// Radix-4 pass with ido a multiple of 16, as the four-lane pass does.
template <bool kForward, bool kBlockedIn>
void Pass4(int64_t ido, int64_t l1, const float* cc, float* ch, const float* wa, int64_t lv) {
  const float* w1 = wa;
  const float* w2 = wa + 2 * ido;
  const float* w3 = wa + 4 * ido;
  const int64_t fin = std::min(ido, lv);
  for (int64_t k = 0; k < l1; ++k) {
    const float* in = cc + 2 * ido * 4 * k;
    for (int64_t i = 0; i < fin; i += 16) {
      V16 t0, t1, t2, t3;
      if (lv <= ido) {
        Butterfly4Seul<kForward>(Load<kBlockedIn>(in, i), t0, t1, t2, t3);
      } else {
        Butterfly4<kForward>(Load<kBlockedIn>(in, i), LoadBefore<kBlockedIn>(in, i + ido, lv),
                             LoadBefore<kBlockedIn>(in, i + 2 * ido, lv),
                             LoadBefore<kBlockedIn>(in, i + 3 * ido, lv), t0, t1, t2, t3);
      }
      StoreBlock(ch, i + ido * k, t0);
      StoreBlock(ch, i + ido * (k + l1), Twiddle<kForward>(t1, w1 + 2 * i));
      StoreBlock(ch, i + ido * (k + 2 * l1), Twiddle<kForward>(t2, w2 + 2 * i));
      StoreBlock(ch, i + ido * (k + 3 * l1), Twiddle<kForward>(t3, w3 + 2 * i));
    }
  }
}

// The 4 x 4 transposition in each 128-bit quarter.
inline void Transpose(__m512& a, __m512& b, __m512& c, __m512& d) {
  const __m512 ab_lo = _mm512_unpacklo_ps(a, b);
  const __m512 ab_hi = _mm512_unpackhi_ps(a, b);
  const __m512 cd_lo = _mm512_unpacklo_ps(c, d);
  const __m512 cd_hi = _mm512_unpackhi_ps(c, d);
  a = _mm512_shuffle_ps(ab_lo, cd_lo, _MM_SHUFFLE(1, 0, 1, 0));
  b = _mm512_shuffle_ps(ab_lo, cd_lo, _MM_SHUFFLE(3, 2, 3, 2));
  c = _mm512_shuffle_ps(ab_hi, cd_hi, _MM_SHUFFLE(1, 0, 1, 0));
  d = _mm512_shuffle_ps(ab_hi, cd_hi, _MM_SHUFFLE(3, 2, 3, 2));
}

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

// The last two factors 4 (ido = 4, l1, then ido = 1, 4·l1) in one pass:
// blocked input, where the block of 16 values at 16k holds the four inputs
// m of one k (all meaningful: lv >= 16); output of the first m values,
// interleaved. Sixteen k are done together, k, k + 4, k + 8 and k + 12
// sharing registers, so that the last butterfly runs across them; `wa`
// holds the twiddles of the first of the two factors.
template <bool kForward>
void Pass4Last2(int64_t l1, const float* cc, float* ch, const float* wa, int64_t m) {
  const int64_t l1_last = 4 * l1;
  auto twiddles = [wa](int64_t j) {
    const __m128 a = _mm_loadu_ps(wa + 8 * j);
    const __m128 b = _mm_loadu_ps(wa + 8 * j + 4);
    return V16{_mm512_broadcast_f32x4(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))),
               _mm512_broadcast_f32x4(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)))};
  };
  const V16 w1 = twiddles(0);
  const V16 w2 = twiddles(1);
  const V16 w3 = twiddles(2);
  for (int64_t k0 = 0; k0 < l1; k0 += 16) {
    V16 u[4][4];  // [j][p], quarter q: lanes i of k0 + p + 4q
    for (int64_t p = 0; p < 4; ++p) {
      V16 a[4];  // the blocks of k0 + p + 4q, then the inputs m across them
      for (int64_t q = 0; q < 4; ++q) a[q] = LoadBlock(cc, 16 * (k0 + p + 4 * q));
      TransposeQuarts(a[0].r, a[1].r, a[2].r, a[3].r);
      TransposeQuarts(a[0].i, a[1].i, a[2].i, a[3].i);
      V16 t0, t1, t2, t3;
      Butterfly4<kForward>(a[0], a[1], a[2], a[3], t0, t1, t2, t3);
      u[0][p] = t0;
      u[1][p] = Twiddle<kForward>(t1, w1);
      u[2][p] = Twiddle<kForward>(t2, w2);
      u[3][p] = Twiddle<kForward>(t3, w3);
    }
    for (int64_t j = 0; j < 4; ++j) {
      V16* v = u[j];
      Transpose(v[0].r, v[1].r, v[2].r, v[3].r);  // now lanes k, one vector per i
      Transpose(v[0].i, v[1].i, v[2].i, v[3].i);
      V16 y0, y1, y2, y3;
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
void TransformPow2Avx512(int32_t n, int32_t nf, const int32_t* factors, float* x, float* ch,
                         const float* wa, int64_t lv, float* dst, int64_t m) {
  // The passes of the eight-lane transform, on two scratch areas aligned on
  // cache lines; lv is a multiple of 16, so that the last pass has every
  // value it reads.
  const uintptr_t debut = reinterpret_cast<uintptr_t>(ch);
  float* a = ch + (((debut + 63) & ~uintptr_t{63}) - debut) / sizeof(float);
  float* b = a + 2 * static_cast<size_t>(n);
  float* out = a;
  int64_t l1;
  int64_t iw;
  int32_t f;
  if (factors[0] == 2) {
    const int64_t ido = n / 8;
    Pass2And4<kForward>(ido, x, out, wa, wa + n, lv);
    lv = std::min(lv, ido);
    l1 = 8;
    iw = n + 6 * ido;
    f = 2;
  } else {
    const int64_t ido = n / 4;
    Pass4<kForward, false>(ido, 1, x, out, wa, lv);
    lv = std::min(lv, ido);
    l1 = 4;
    iw = 6 * ido;
    f = 1;
  }
  for (; f < nf - 2; ++f) {
    const float* in = out;
    out = out == a ? b : a;
    const int64_t ido = n / (4 * l1);
    Pass4<kForward, true>(ido, l1, in, out, wa + iw, lv);
    lv = std::min(lv, ido);
    iw += 6 * ido;
    l1 *= 4;
  }
  Pass4Last2<kForward>(l1, out, dst, wa + iw, m);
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
