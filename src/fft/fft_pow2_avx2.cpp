// The power-of-two transform of lengths above 4096 on eight lanes; this file
// alone is compiled for AVX2, and it runs only where the processor has it
// (fft/fft_pow2.cpp checks). Every value goes through the same additions and
// multiplications, in the same order, as in the four-lane passes: only the
// grouping into registers differs, so the results have the same bits.
#include "fft/fft_pow2.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>

namespace fft_detail {

namespace {

// Eight complex values: real parts and imaginary parts. In the passes
// between the first and the last, the data are stored in blocks of eight
// values, eight real parts then eight imaginary parts; complex index c (a
// multiple of 8) starts at float 2c in both layouts.
struct V8 {
  __m256 r;
  __m256 i;
};

inline V8 operator+(V8 a, V8 b) {
  return {_mm256_add_ps(a.r, b.r), _mm256_add_ps(a.i, b.i)};
}
inline V8 operator-(V8 a, V8 b) {
  return {_mm256_sub_ps(a.r, b.r), _mm256_sub_ps(a.i, b.i)};
}

inline V8 Zero() {
  return {_mm256_setzero_ps(), _mm256_setzero_ps()};
}

inline V8 LoadInterleaved(const float* p, int64_t c) {
  const __m256 a = _mm256_loadu_ps(p + 2 * c);           // values 0..3
  const __m256 b = _mm256_loadu_ps(p + 2 * c + 8);       // values 4..7
  const __m256 lo = _mm256_permute2f128_ps(a, b, 0x20);  // 0 1 | 4 5
  const __m256 hi = _mm256_permute2f128_ps(a, b, 0x31);  // 2 3 | 6 7
  return {_mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0)),
          _mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1))};
}

inline void StoreInterleaved(float* p, int64_t c, V8 v) {
  const __m256 lo = _mm256_unpacklo_ps(v.r, v.i);  // 0 1 | 4 5
  const __m256 hi = _mm256_unpackhi_ps(v.r, v.i);  // 2 3 | 6 7
  _mm256_storeu_ps(p + 2 * c, _mm256_permute2f128_ps(lo, hi, 0x20));
  _mm256_storeu_ps(p + 2 * c + 8, _mm256_permute2f128_ps(lo, hi, 0x31));
}

// Eight values at complex index c, or those of them before m.
inline void StoreInterleavedBefore(float* p, int64_t c, V8 v, int64_t m) {
  if (c + 8 <= m) {
    StoreInterleaved(p, c, v);
  } else if (c < m) {
    alignas(32) float t[16];
    StoreInterleaved(t, 0, v);
    std::memcpy(p + 2 * c, t, sizeof(float) * 2 * static_cast<size_t>(m - c));
  }
}

inline V8 LoadBlock(const float* p, int64_t c) {
  return {_mm256_loadu_ps(p + 2 * c), _mm256_loadu_ps(p + 2 * c + 8)};
}

inline void StoreBlock(float* p, int64_t c, V8 v) {
  _mm256_storeu_ps(p + 2 * c, v.r);
  _mm256_storeu_ps(p + 2 * c + 8, v.i);
}

template <bool kBlocked>
inline V8 Load(const float* p, int64_t c) {
  return kBlocked ? LoadBlock(p, c) : LoadInterleaved(p, c);
}

// The values at c, or zeros where c is past the `lv` meaningful values.
template <bool kBlocked>
inline V8 LoadBefore(const float* p, int64_t c, int64_t lv) {
  return c < lv ? Load<kBlocked>(p, c) : Zero();
}

template <bool kForward>
inline V8 Twiddle(V8 a, V8 t) {
  const __m256 rc = _mm256_mul_ps(a.r, t.r);
  const __m256 rs = _mm256_mul_ps(a.r, t.i);
  const __m256 ic = _mm256_mul_ps(a.i, t.r);
  const __m256 is = _mm256_mul_ps(a.i, t.i);
  return kForward ? V8{_mm256_add_ps(rc, is), _mm256_sub_ps(ic, rs)}
                  : V8{_mm256_sub_ps(rc, is), _mm256_add_ps(ic, rs)};
}

template <bool kForward>
inline V8 Twiddle(V8 a, const float* w) {
  return Twiddle<kForward>(a, LoadInterleaved(w, 0));
}

template <bool kForward>
inline void Butterfly4(V8 a0, V8 a1, V8 a2, V8 a3, V8& t0, V8& t1, V8& t2, V8& t3) {
  const V8 s02 = a0 + a2;
  const V8 d02 = a0 - a2;
  const V8 s13 = a1 + a3;
  const V8 d13 = a1 - a3;
  t0 = s02 + s13;
  t2 = s02 - s13;
  const V8 plus = {_mm256_add_ps(d02.r, d13.i), _mm256_sub_ps(d02.i, d13.r)};
  const V8 minus = {_mm256_sub_ps(d02.r, d13.i), _mm256_add_ps(d02.i, d13.r)};
  t1 = kForward ? plus : minus;
  t3 = kForward ? minus : plus;
}

// Butterfly4(a0, 0, 0, 0) with only the operations whose result is not
// already known, bit for bit.
template <bool kForward>
inline void Butterfly4Seul(V8 a0, V8& t0, V8& t1, V8& t2, V8& t3) {
  const __m256 zero = _mm256_setzero_ps();
  const V8 z = {_mm256_add_ps(a0.r, zero), _mm256_add_ps(a0.i, zero)};
  t0 = z;
  t2 = z;
  const V8 plus = {z.r, a0.i};
  const V8 minus = {a0.r, z.i};
  t1 = kForward ? plus : minus;
  t3 = kForward ? minus : plus;
}

// The leading factor 2 and the first factor 4 in one pass, as the four-lane
// pass does; ido = n/8.
template <bool kForward>
void Pass2And4(int64_t ido, const float* cc, float* ch, const float* w2, const float* w4,
               int64_t lv) {
  const int64_t fin = std::min(ido, lv);
  for (int64_t i = 0; i < fin; i += 8) {
    V8 u[2][4];
    for (int64_t m = 0; m < 4; ++m) {
      const V8 a = LoadBefore<false>(cc, i + ido * m, lv);
      const V8 b = LoadBefore<false>(cc, i + ido * (m + 4), lv);
      u[0][m] = a + b;
      u[1][m] = Twiddle<kForward>(a - b, w2 + 2 * (i + ido * m));
    }
    for (int64_t k = 0; k < 2; ++k) {
      V8 t0, t1, t2, t3;
      Butterfly4<kForward>(u[k][0], u[k][1], u[k][2], u[k][3], t0, t1, t2, t3);
      StoreBlock(ch, i + ido * k, t0);
      StoreBlock(ch, i + ido * (k + 2), Twiddle<kForward>(t1, w4 + 2 * i));
      StoreBlock(ch, i + ido * (k + 4), Twiddle<kForward>(t2, w4 + 2 * ido + 2 * i));
      StoreBlock(ch, i + ido * (k + 6), Twiddle<kForward>(t3, w4 + 4 * ido + 2 * i));
    }
  }
}

// Radix-4 pass with ido a multiple of 8, as the four-lane pass does.
template <bool kForward, bool kBlockedIn>
void Pass4(int64_t ido, int64_t l1, const float* cc, float* ch, const float* wa, int64_t lv) {
  const float* w1 = wa;
  const float* w2 = wa + 2 * ido;
  const float* w3 = wa + 4 * ido;
  const int64_t fin = std::min(ido, lv);
  for (int64_t k = 0; k < l1; ++k) {
    const float* in = cc + 2 * ido * 4 * k;
    for (int64_t i = 0; i < fin; i += 8) {
      V8 t0, t1, t2, t3;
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
void Pass4Last2(int64_t l1, const float* cc, float* ch, const float* wa, int64_t lv, int64_t m) {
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
      const V8 a = LoadBlock(cc, c);
      const V8 b = LoadBlock(cc, c + 64);
      const V8 a2 = second ? LoadBlock(cc, c + 8) : Zero();
      const V8 b2 = second ? LoadBlock(cc, c + 72) : Zero();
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
  // A first pass from the data (the leading 2 merged with the first 4 when
  // there is one), radix-4 passes down to ido = 16, and the last two factors
  // in one pass into dst. Between the first and the last, the values go back
  // and forth between two areas of the scratch space aligned on cache lines:
  // eight-lane loads and stores that straddle two lines cost twice as much.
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
  Pass4Last2<kForward>(l1, out, dst, wa + iw, lv, m);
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
