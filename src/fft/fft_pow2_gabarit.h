#pragma once

// The power-of-two passes written once for every vector width: included only
// by the files that build one set of passes each (fft/fft_pow2*.cpp), each
// compiled for its own instruction set. Everything here has internal linkage
// so that no copy built for a wider set can stand in for another one at link
// time. Every width makes the same additions and multiplications, in the
// same order, none fused into a multiply-add (the wide files are compiled
// without contraction, and the four-lane baseline has no fused operation):
// only the grouping into registers differs, so every width gives the same
// bits.
//
// An instruction set `Isa` provides, for kVoies lanes of floats:
//   R: the register of kVoies floats;
//   Ajoute, Soustrait, Multiplie (R, R) and Nul(): IEEE lane operations;
//   Charge(p), Stocke(p, R): kVoies floats at p;
//   ChargeEntrelace(p) -> Voies<Isa>, StockeEntrelace(p, Voies<Isa>): kVoies
//   complex values at p, interleaved real and imaginary parts;
// and, for the wide lanes (eight or more), where the last two factors run
// across kVoies / 4 groups of four k held in the 128-bit parts of a register:
//   Transpose(R&, R&, R&, R&): the 4 x 4 transposition in each 128-bit part;
//   TwiddlesDiffuses(w) -> Voies<Isa>: the four twiddles at w, interleaved,
//   in every 128-bit part;
//   EntreesDernieres(cc, k, lv, a): the four inputs m of k, k + 4, ... (lanes
//   i of each k in its 128-bit part) into a[m], from blocks of 16 values at
//   16k of which the first lv are meaningful.

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace fft_detail {
namespace {

// kVoies complex values: real parts and imaginary parts. Between the first
// and the last pass, the data are stored in blocks of kVoies values, kVoies
// real parts then kVoies imaginary parts; complex index c (a multiple of
// kVoies) starts at float 2c in both layouts.
template <class Isa>
struct Voies {
  typename Isa::R r;
  typename Isa::R i;
};

template <class Isa>
inline Voies<Isa> operator+(Voies<Isa> a, Voies<Isa> b) {
  return {Isa::Ajoute(a.r, b.r), Isa::Ajoute(a.i, b.i)};
}
template <class Isa>
inline Voies<Isa> operator-(Voies<Isa> a, Voies<Isa> b) {
  return {Isa::Soustrait(a.r, b.r), Isa::Soustrait(a.i, b.i)};
}

template <class Isa>
inline Voies<Isa> Zero() {
  return {Isa::Nul(), Isa::Nul()};
}

template <class Isa>
inline Voies<Isa> LoadInterleaved(const float* p, int64_t c) {
  return Isa::ChargeEntrelace(p + 2 * c);
}

template <class Isa>
inline void StoreInterleaved(float* p, int64_t c, Voies<Isa> v) {
  Isa::StockeEntrelace(p + 2 * c, v);
}

template <class Isa>
inline Voies<Isa> LoadBlock(const float* p, int64_t c) {
  return {Isa::Charge(p + 2 * c), Isa::Charge(p + 2 * c + Isa::kVoies)};
}

template <class Isa>
inline void StoreBlock(float* p, int64_t c, Voies<Isa> v) {
  Isa::Stocke(p + 2 * c, v.r);
  Isa::Stocke(p + 2 * c + Isa::kVoies, v.i);
}

template <class Isa, bool kBlocked>
inline Voies<Isa> Load(const float* p, int64_t c) {
  return kBlocked ? LoadBlock<Isa>(p, c) : LoadInterleaved<Isa>(p, c);
}

// The values at c, or zeros where c is past the `lv` meaningful values of
// the block: adding those zeros gives the same bits as the full transform of
// zero-padded data, signs of zeros included.
template <class Isa, bool kBlocked>
inline Voies<Isa> LoadBefore(const float* p, int64_t c, int64_t lv) {
  return c < lv ? Load<Isa, kBlocked>(p, c) : Zero<Isa>();
}

// kVoies values at complex index c, or those of them before m.
template <class Isa>
inline void StoreInterleavedBefore(float* p, int64_t c, Voies<Isa> v, int64_t m) {
  if (c + Isa::kVoies <= m) {
    StoreInterleaved(p, c, v);
  } else if (c < m) {
    alignas(4 * Isa::kVoies) float t[2 * Isa::kVoies];
    StoreInterleaved(t, 0, v);
    std::memcpy(p + 2 * c, t, sizeof(float) * 2 * static_cast<size_t>(m - c));
  }
}

// Times the twiddles t (cosines in t.r, sines in t.i) conjugated forward,
// as they are backward.
template <bool kForward, class Isa>
inline Voies<Isa> Twiddle(Voies<Isa> a, Voies<Isa> t) {
  const auto rc = Isa::Multiplie(a.r, t.r);
  const auto rs = Isa::Multiplie(a.r, t.i);
  const auto ic = Isa::Multiplie(a.i, t.r);
  const auto is = Isa::Multiplie(a.i, t.i);
  return kForward ? Voies<Isa>{Isa::Ajoute(rc, is), Isa::Soustrait(ic, rs)}
                  : Voies<Isa>{Isa::Soustrait(rc, is), Isa::Ajoute(ic, rs)};
}

// The same with the twiddles of kVoies consecutive i read from the table,
// where they are interleaved pairs.
template <bool kForward, class Isa>
inline Voies<Isa> Twiddle(Voies<Isa> a, const float* w) {
  return Twiddle<kForward>(a, LoadInterleaved<Isa>(w, 0));
}

// The radix-4 butterfly; t1 and t3 carry the factor ∓i on a1 - a3.
template <bool kForward, class Isa>
inline void Butterfly4(Voies<Isa> a0, Voies<Isa> a1, Voies<Isa> a2, Voies<Isa> a3, Voies<Isa>& t0,
                       Voies<Isa>& t1, Voies<Isa>& t2, Voies<Isa>& t3) {
  const Voies<Isa> s02 = a0 + a2;
  const Voies<Isa> d02 = a0 - a2;
  const Voies<Isa> s13 = a1 + a3;
  const Voies<Isa> d13 = a1 - a3;
  t0 = s02 + s13;
  t2 = s02 - s13;
  const Voies<Isa> plus = {Isa::Ajoute(d02.r, d13.i), Isa::Soustrait(d02.i, d13.r)};  // d02 - i·d13
  const Voies<Isa> minus = {Isa::Soustrait(d02.r, d13.i),
                            Isa::Ajoute(d02.i, d13.r)};  // d02 + i·d13
  t1 = kForward ? plus : minus;
  t3 = kForward ? minus : plus;
}

// Butterfly4(a0, 0, 0, 0) with only the operations whose result is not
// already known, bit for bit: adding +0 turns -0 into +0 and leaves
// everything else, subtracting +0 leaves everything.
template <bool kForward, class Isa>
inline void Butterfly4Seul(Voies<Isa> a0, Voies<Isa>& t0, Voies<Isa>& t1, Voies<Isa>& t2,
                           Voies<Isa>& t3) {
  const Voies<Isa> z = a0 + Zero<Isa>();
  t0 = z;
  t2 = z;
  const Voies<Isa> plus = {z.r, a0.i};
  const Voies<Isa> minus = {a0.r, z.i};
  t1 = kForward ? plus : minus;
  t3 = kForward ? minus : plus;
}

// The leading factor 2 (l1 = 1) and the first factor 4 (l1 = 2) in one
// pass over interleaved input, blocked output; ido = n/8 is the ido of the
// factor 4. Runs in place. Only the first lv input values are read, the
// others count as 0; the output blocks then hold min(lv, ido) values.
template <class Isa, bool kForward>
void Pass2And4(int64_t ido, const float* cc, float* ch, const float* w2, const float* w4,
               int64_t lv) {
  const int64_t fin = std::min(ido, lv);
  for (int64_t i = 0; i < fin; i += Isa::kVoies) {
    Voies<Isa> u[2][4];
    for (int64_t m = 0; m < 4; ++m) {
      const Voies<Isa> a = LoadBefore<Isa, false>(cc, i + ido * m, lv);
      const Voies<Isa> b = LoadBefore<Isa, false>(cc, i + ido * (m + 4), lv);
      u[0][m] = a + b;
      u[1][m] = Twiddle<kForward>(a - b, w2 + 2 * (i + ido * m));
    }
    for (int64_t k = 0; k < 2; ++k) {
      Voies<Isa> t0, t1, t2, t3;
      Butterfly4<kForward>(u[k][0], u[k][1], u[k][2], u[k][3], t0, t1, t2, t3);
      StoreBlock(ch, i + ido * k, t0);
      StoreBlock(ch, i + ido * (k + 2), Twiddle<kForward>(t1, w4 + 2 * i));
      StoreBlock(ch, i + ido * (k + 4), Twiddle<kForward>(t2, w4 + 2 * ido + 2 * i));
      StoreBlock(ch, i + ido * (k + 6), Twiddle<kForward>(t3, w4 + 4 * ido + 2 * i));
    }
  }
}

// Radix-4 pass with ido a multiple of kVoies: interleaved or blocked input,
// blocked output. Runs in place when l1 = 1. Only the first lv values of
// each input block of 4·ido are read, the others count as 0; the output
// blocks then hold min(lv, ido) values.
template <class Isa, bool kForward, bool kBlockedIn>
void Pass4(int64_t ido, int64_t l1, const float* cc, float* ch, const float* wa, int64_t lv) {
  const float* w1 = wa;
  const float* w2 = wa + 2 * ido;
  const float* w3 = wa + 4 * ido;
  const int64_t fin = std::min(ido, lv);
  for (int64_t k = 0; k < l1; ++k) {
    const float* in = cc + 2 * ido * 4 * k;
    for (int64_t i = 0; i < fin; i += Isa::kVoies) {
      Voies<Isa> t0, t1, t2, t3;
      if (lv <= ido) {
        Butterfly4Seul<kForward>(Load<Isa, kBlockedIn>(in, i), t0, t1, t2, t3);
      } else {
        Butterfly4<kForward>(Load<Isa, kBlockedIn>(in, i),
                             LoadBefore<Isa, kBlockedIn>(in, i + ido, lv),
                             LoadBefore<Isa, kBlockedIn>(in, i + 2 * ido, lv),
                             LoadBefore<Isa, kBlockedIn>(in, i + 3 * ido, lv), t0, t1, t2, t3);
      }
      StoreBlock(ch, i + ido * k, t0);
      StoreBlock(ch, i + ido * (k + l1), Twiddle<kForward>(t1, w1 + 2 * i));
      StoreBlock(ch, i + ido * (k + 2 * l1), Twiddle<kForward>(t2, w2 + 2 * i));
      StoreBlock(ch, i + ido * (k + 3 * l1), Twiddle<kForward>(t3, w3 + 2 * i));
    }
  }
}

// The last two factors 4 (ido = 4, l1, then ido = 1, 4·l1) in one pass on
// the wide lanes: blocked input, where the 16 values from 16k are the four
// inputs m of one k; output of the first m values, interleaved. kVoies k are
// done together, k, k + 4, ... sharing registers, so that the last butterfly
// runs across them; `wa` holds the twiddles of the first of the two factors,
// the same for every k.
template <class Isa, bool kForward>
void Pass4Last2Wide(int64_t l1, const float* cc, float* ch, const float* wa, int64_t lv,
                    int64_t m) {
  const int64_t l1_last = 4 * l1;
  const Voies<Isa> w1 = Isa::TwiddlesDiffuses(wa);
  const Voies<Isa> w2 = Isa::TwiddlesDiffuses(wa + 8);
  const Voies<Isa> w3 = Isa::TwiddlesDiffuses(wa + 16);
  for (int64_t k0 = 0; k0 < l1; k0 += Isa::kVoies) {
    Voies<Isa> u[4][4];  // [j][p], lanes i of k0 + p, k0 + p + 4, ...
    for (int64_t p = 0; p < 4; ++p) {
      Voies<Isa> a[4];
      Isa::EntreesDernieres(cc, k0 + p, lv, a);
      Voies<Isa> t0, t1, t2, t3;
      Butterfly4<kForward>(a[0], a[1], a[2], a[3], t0, t1, t2, t3);
      u[0][p] = t0;
      u[1][p] = Twiddle<kForward>(t1, w1);
      u[2][p] = Twiddle<kForward>(t2, w2);
      u[3][p] = Twiddle<kForward>(t3, w3);
    }
    for (int64_t j = 0; j < 4; ++j) {
      Voies<Isa>* v = u[j];
      Isa::Transpose(v[0].r, v[1].r, v[2].r, v[3].r);  // now lanes k, one vector per i
      Isa::Transpose(v[0].i, v[1].i, v[2].i, v[3].i);
      Voies<Isa> y0, y1, y2, y3;
      Butterfly4<kForward>(v[0], v[1], v[2], v[3], y0, y1, y2, y3);
      const int64_t c = k0 + l1 * j;
      StoreInterleavedBefore(ch, c, y0, m);
      StoreInterleavedBefore(ch, c + l1_last, y1, m);
      StoreInterleavedBefore(ch, c + 2 * l1_last, y2, m);
      StoreInterleavedBefore(ch, c + 3 * l1_last, y3, m);
    }
  }
}

// The whole transform on the wide lanes, for lengths above 4096: a first
// pass from the data (the leading 2 merged with the first 4 when there is
// one), radix-4 passes down to ido = 16, and the last two factors in one
// pass into dst. Between the first and the
// last, the values go back and forth between two areas of the scratch space
// aligned on cache lines: wide loads and stores that straddle two lines cost
// twice as much.
template <class Isa, bool kForward>
void TransformPow2Wide(int32_t n, int32_t nf, const int32_t* factors, float* x, float* ch,
                       const float* wa, int64_t lv, float* dst, int64_t m) {
  const uintptr_t debut = reinterpret_cast<uintptr_t>(ch);
  float* a = ch + (((debut + 63) & ~uintptr_t{63}) - debut) / sizeof(float);
  float* b = a + 2 * static_cast<size_t>(n);
  float* out = a;
  int64_t l1;
  int64_t iw;
  int32_t f;
  if (factors[0] == 2) {
    const int64_t ido = n / 8;
    Pass2And4<Isa, kForward>(ido, x, out, wa, wa + n, lv);
    lv = std::min(lv, ido);
    l1 = 8;
    iw = n + 6 * ido;
    f = 2;
  } else {
    const int64_t ido = n / 4;
    Pass4<Isa, kForward, false>(ido, 1, x, out, wa, lv);
    lv = std::min(lv, ido);
    l1 = 4;
    iw = 6 * ido;
    f = 1;
  }
  for (; f < nf - 2; ++f) {
    const float* in = out;
    out = out == a ? b : a;
    const int64_t ido = n / (4 * l1);
    Pass4<Isa, kForward, true>(ido, l1, in, out, wa + iw, lv);
    lv = std::min(lv, ido);
    iw += 6 * ido;
    l1 *= 4;
  }
  Pass4Last2Wide<Isa, kForward>(l1, out, dst, wa + iw, lv, m);
}

}  // namespace
}  // namespace fft_detail
