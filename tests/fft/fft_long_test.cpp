/*
 * Tests FftForwardQuatreEtapes on 1-based vectors: its spectrum against FftDouble, a radix-2
 * transform in double, its bits across thread counts, position 0 left alone, and refused lengths.
 */
#include "fft/fft_long.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

namespace {

using cd = std::complex<double>;

// An independent reference: radix-2 decimation in time, in double, with
// exact twiddles.
std::vector<cd> FftDouble(std::vector<cd> a) {
  const size_t n = a.size();
  // Bit-reversal permutation: j tracks the reversed index of i by adding 1 from the top bit down.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    for (size_t i = 0; i < n; i += len) {
      for (size_t k = 0; k < len / 2; ++k) {
        const cd w = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k) / len);
        const cd u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
  return a;
}

std::vector<Complexe> Aleatoire(int32_t n) {
  // Seeded with n, so each length always draws the same data.
  std::mt19937 gen(static_cast<uint32_t>(n));
  std::uniform_real_distribution<float> d(-1.0f, 1.0f);
  std::vector<Complexe> v(static_cast<size_t>(n) + 1);
  for (int32_t t = 1; t <= n; ++t) v[t] = {d(gen), d(gen)};
  return v;
}

// Against the double transform: a Single FFT of n points errs by about
// log2(n) roundings of the values' root-mean-square size times sqrt(n); the
// bound is 2 log2(n) FLT_EPSILON sqrt(n) rms(x) on every bin.
TEST(FftForwardQuatreEtapes, MatchesADoubleTransform) {
  for (const int32_t n : {4, 8, 64, 1024, 1 << 15, 1 << 16}) {
    SCOPED_TRACE(n);
    std::vector<Complexe> v = Aleatoire(n);
    std::vector<cd> ref(static_cast<size_t>(n));
    double somme = 0;
    for (int32_t t = 0; t < n; ++t) {
      ref[t] = cd(v[t + 1].Re, v[t + 1].Im);
      somme += std::norm(ref[t]);
    }
    ref = FftDouble(ref);
    // With n = 1024 this allows 20 FLT_EPSILON times the square root of the summed squared
    // magnitudes on every bin.
    const double tol = 2 * std::log2(n) * FLT_EPSILON * std::sqrt(somme);
    FftForwardQuatreEtapes(v, n, 2);
    for (int32_t k = 0; k < n; ++k) {
      ASSERT_LE(std::abs(cd(v[k + 1].Re, v[k + 1].Im) - ref[k]), tol) << k;
    }
  }
}

TEST(FftForwardQuatreEtapes, SameBitsOnAnyNumberOfThreadsAndPositionZeroUntouched) {
  const int32_t n = 1 << 17;
  std::vector<Complexe> un = Aleatoire(n);
  un[0] = {-7.0f, 7.0f};
  std::vector<Complexe> trois = un;
  FftForwardQuatreEtapes(un, n, 1);
  FftForwardQuatreEtapes(trois, n, 3);
  EXPECT_EQ(std::memcmp(un.data(), trois.data(), un.size() * sizeof(Complexe)), 0);
  EXPECT_EQ(un[0].Re, -7.0f);
}

TEST(FftForwardQuatreEtapes, RefusesWhatItCannotTransform) {
  std::vector<Complexe> v(17);
  // Length 32 needs 33 positions but the vector has 17; lengths 12 and 2 are refused as well.
  EXPECT_THROW(FftForwardQuatreEtapes(v, 12, 1), std::length_error);
  EXPECT_THROW(FftForwardQuatreEtapes(v, 32, 1), std::length_error);
  EXPECT_THROW(FftForwardQuatreEtapes(v, 2, 1), std::length_error);
}

}  // namespace
