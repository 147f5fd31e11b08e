#include "engine/nombre_csv.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// 10^s for s = -30..53, correctly rounded: v 10^(8 - k) for every decimal
// exponent k of a Single (-45..38).
constexpr int kPuissanceMin = -30;
constexpr double kPuissances[] = {
    1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19,
    1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,
    1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,
    1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,
    1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,
    1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40,  1e41,
    1e42,  1e43,  1e44,  1e45,  1e46,  1e47,  1e48,  1e49,  1e50,  1e51,  1e52,  1e53};

constexpr char kPaires[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* Repli(char* p, float v) {
  return std::to_chars(p, p + kLargeurNombreMax, v, std::chars_format::general, 9).ptr;
}

// a 10^s, a positive Single: within 2^-52 of the exact value (one rounding
// in the power, one in the product), so within 2.3e-7 for a result below 1e9.
double Echelle(double a, int s) {
  return a * kPuissances[s - kPuissanceMin];
}

// Whether y, within 2.3e-7 of the exact value, may round the other way: the
// exact value's fraction could then be on the other side of one half.
bool PresDeMoitie(double y) {
  const double fraction = y - static_cast<double>(static_cast<uint64_t>(y));
  return std::fabs(fraction - 0.5) < 1e-6;
}

}  // namespace

char* EcritSingle(char* p, float v) {
  const double x = v;  // exact
  if (x == 0.0 || !std::isfinite(x)) return Repli(p, v);
  const double a = std::fabs(x);
  // floor(log10 a) is k or k + 1, with k = floor(e2 log10 2) from the
  // binary exponent (78913 / 2^18 is log10 2 closely enough for |e2| < 1650).
  const int e2 = static_cast<int>((std::bit_cast<uint64_t>(a) >> 52) & 0x7ff) - 1023;
  int k = (e2 * 78913) >> 18;
  double y = Echelle(a, 8 - k);
  if (PresDeMoitie(y)) return Repli(p, v);
  if (y >= 999999999.5) {
    ++k;
    y = Echelle(a, 8 - k);
    if (PresDeMoitie(y)) return Repli(p, v);
  }
  // The 9 significant digits, 1e8 <= n <= 999999999 (n = 1e9 would be a
  // half-way case, left to the general conversion).
  uint32_t n = static_cast<uint32_t>(y + 0.5);
  char chiffres[10];
  chiffres[0] = static_cast<char>('0' + n / 100000000);
  n %= 100000000;
  for (int i = 7; i >= 1; i -= 2) {
    std::memcpy(chiffres + i, kPaires + 2 * (n % 100), 2);
    n /= 100;
  }
  int nb = 9;
  while (chiffres[nb - 1] == '0') --nb;

  if (x < 0.0) *p++ = '-';
  if (k >= -4 && k < 9) {
    if (k < 0) {
      *p++ = '0';
      *p++ = '.';
      for (int z = -1; z > k; --z) *p++ = '0';
      std::memcpy(p, chiffres, static_cast<size_t>(nb));
      return p + nb;
    }
    const int entiers = k + 1;
    std::memcpy(p, chiffres, static_cast<size_t>(entiers));
    p += entiers;
    if (nb > entiers) {
      *p++ = '.';
      std::memcpy(p, chiffres + entiers, static_cast<size_t>(nb - entiers));
      p += nb - entiers;
    }
    return p;
  }
  *p++ = chiffres[0];
  if (nb > 1) {
    *p++ = '.';
    std::memcpy(p, chiffres + 1, static_cast<size_t>(nb - 1));
    p += nb - 1;
  }
  *p++ = 'e';
  *p++ = k < 0 ? '-' : '+';
  const int exposant = k < 0 ? -k : k;
  std::memcpy(p, kPaires + 2 * exposant, 2);
  return p + 2;
}

char* EcritDouble(char* p, double v) {
  return std::to_chars(p, p + kLargeurNombreMax, v).ptr;
}

char* EcritEntier(char* p, int64_t v) {
  return std::to_chars(p, p + kLargeurNombreMax, v).ptr;
}
