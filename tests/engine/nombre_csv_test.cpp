// The CSV numbers are the text the files have always held: printf's "%.9g"
// of the Single (the general conversion of std::to_chars with 9 digits),
// byte for byte, however the value is formed.
#include "engine/nombre_csv.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Single(float v) {
  char t[kLargeurNombreMax];
  return std::string(t, EcritSingle(t, v));
}

// The reference: the C library's exact conversion.
std::string Printf(float v) {
  char t[64];
  std::snprintf(t, sizeof t, "%.9g", static_cast<double>(v));
  return t;
}

std::string ToChars(float v) {
  char t[64];
  return std::string(t, std::to_chars(t, t + sizeof t, v, std::chars_format::general, 9).ptr);
}

TEST(NombreCsv, TrickySinglesAsTheyHaveAlwaysBeenWritten) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Cas {
    float v;
    const char* texte;
  };
  const Cas cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1.0f, "1"},
      {-2.0f, "-2"},
      {0.5f, "0.5"},
      {0.1f, "0.100000001"},
      {4.99999987e-06f, "4.99999987e-06"},
      {96801.3359f, "96801.3359"},
      {178.55127f, "178.55127"},
      {100000000.0f, "100000000"},  // the widest integer without exponent
      {999999999.0f, "1e+09"},      // rounds up to 10 digits: exponent form
      {1e9f, "1e+09"},
      {1234567936.0f, "1.23456794e+09"},
      {0.0001f, "9.99999975e-05"},          // just below 1e-4: exponent form
      {0.000100000005f, "0.000100000005"},  // just above: fixed
      {0.00012345f, "0.000123449994"},
      {9.99999997e-7f, "9.99999997e-07"},
      {16777216.0f, "16777216"},
      {16777217.0f, "16777216"},            // not a Single: the nearest
      {3.40282347e38f, "3.40282347e+38"},   // the largest
      {1.17549435e-38f, "1.17549435e-38"},  // the smallest normal
      {1.40129846e-45f, "1.40129846e-45"},  // the smallest subnormal
      {-7.00649232e-45f, "-7.00649232e-45"},
      {9.9999999e-5f, "9.99999975e-05"},
      {123456789.0f, "123456792"},
      {0.333333343f, "0.333333343"},
      {-1.5f, "-1.5"},
      {1e-10f, "1.00000001e-10"},
      {1e10f, "1e+10"},
      {inf, "inf"},
      {-inf, "-inf"},
      {std::numeric_limits<float>::quiet_NaN(), "nan"},
      {-std::numeric_limits<float>::quiet_NaN(), "-nan"},
  };
  for (const Cas& c : cases) {
    EXPECT_EQ(Single(c.v), c.texte) << Printf(c.v);
    EXPECT_EQ(ToChars(c.v), c.texte);
  }
}

// Random bit patterns (every exponent, subnormals, infinities and NaNs), then
// the Singles next to powers of ten and to the points where a ninth digit
// rounds half-way, where the quick path must leave the value to the
// general conversion: all written as std::to_chars and printf write them.
TEST(NombreCsv, AnySingleIsWrittenAsTheGeneralConversionWritesIt) {
  const float inf = std::numeric_limits<float>::infinity();
  std::mt19937 hasard(20261213);
  int differences = 0;
  auto verifie = [&](float v) {
    const std::string attendu = ToChars(v);
    const std::string ecrit = Single(v);
    if (ecrit != attendu && ++differences <= 10) {
      ADD_FAILURE() << std::bit_cast<uint32_t>(v) << ": " << ecrit << " != " << attendu;
    }
    if (std::isfinite(v) && attendu != Printf(v) && ++differences <= 10) {
      ADD_FAILURE() << attendu << " != " << Printf(v);
    }
  };
  for (int k = 0; k < 2000000; ++k) verifie(std::bit_cast<float>(static_cast<uint32_t>(hasard())));
  for (int p = -45; p <= 38; ++p) {
    const float dix = std::strtof(("1e" + std::to_string(p)).c_str(), nullptr);
    float v = dix;
    for (int k = 0; k < 50; ++k) v = std::nextafter(v, 0.0f);
    for (int k = 0; k < 100; ++k, v = std::nextafter(v, inf)) verifie(v);
  }
  // Decimal numbers of ten digits ending in 5, and their neighbours.
  std::uniform_int_distribution<int> exposant(-45, 38);
  std::uniform_int_distribution<long> chiffres(100000000, 999999999);
  for (int k = 0; k < 200000; ++k) {
    const std::string texte =
        std::to_string(chiffres(hasard)) + "5e" + std::to_string(exposant(hasard) - 9);
    const float v = std::strtof(texte.c_str(), nullptr);
    verifie(v);
    verifie(std::nextafter(v, 0.0f));
    verifie(-std::nextafter(v, inf));
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
