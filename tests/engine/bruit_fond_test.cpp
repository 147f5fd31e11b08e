#include "engine/bruit_fond.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

namespace {

// The spectrum of x(t) = alpha x(t - 1) + e(t) divided by its variance,
// from its transfer function: (1 - alpha^2) / |1 - alpha exp(-i w)|^2.
double SpectreAr1(double alpha, double frequence) {
  const std::complex<double> h =
      1.0 - alpha * std::exp(std::complex<double>(0, -2 * std::numbers::pi * frequence));
  return (1 - alpha * alpha) / std::norm(h);
}

TEST(FondNormalise, IsTheSpectrumOfAFirstOrderAutoregressiveNoise) {
  for (double alpha : {0.0, 0.3, 0.72, 0.95, -0.4}) {
    for (double period : {2.0, 2.07, 5.0, 33.3, 1000.0}) {
      const double dt = 0.25;
      EXPECT_NEAR(FondNormalise(alpha, dt, period * dt), SpectreAr1(alpha, 1 / period),
                  1e-12 * SpectreAr1(alpha, 1 / period))
          << alpha << " " << period;
    }
  }
  EXPECT_EQ(FondNormalise(0.0, 1.0, 7.0), 1.0);
}

std::vector<float> Ar1(double alpha, int n, unsigned graine) {
  std::mt19937 g(graine);
  std::normal_distribution<double> e(0.0, 1.0);
  std::vector<float> x(static_cast<size_t>(n) + 1, 0.0f);
  double v = e(g) / std::sqrt(1 - alpha * alpha);  // started in its steady state
  for (int i = 1; i <= n; ++i) {
    x[i] = static_cast<float>(v);
    v = alpha * v + e(g);
  }
  return x;
}

// On 200000 samples the lag-1 and lag-2 autocorrelations have standard
// errors near 0.002: the estimate lies within 0.01 of the true alpha.
TEST(AlphaEstime, FindsTheAutocorrelationOfAGeneratedRedNoise) {
  for (double alpha : {0.3, 0.7, 0.9}) {
    EXPECT_NEAR(AlphaEstime(Ar1(alpha, 200000, 17)), alpha, 0.01) << alpha;
  }
}

TEST(AlphaEstime, GivesWhiteNoiseWhereNoAutocorrelationExists) {
  EXPECT_EQ(AlphaEstime(std::vector<float>{0, 3, 3, 3, 3, 3}), 0.0);  // constant
  EXPECT_EQ(AlphaEstime(std::vector<float>{0, 1, 2}), 0.0);           // two samples
  // Alternating signs: lag-2 autocorrelation positive, lag-1 negative.
  std::vector<float> alterne(101, 0.0f);
  for (int i = 1; i <= 100; ++i) alterne[i] = i % 2 ? 1.0f : -1.0f;
  EXPECT_NEAR(AlphaEstime(alterne), (-0.99 + std::sqrt(0.98)) / 2, 1e-6);
}

TEST(VarianceSignal, DividesBySamplesLessOneAndSkipsPositionZero) {
  EXPECT_DOUBLE_EQ(VarianceSignal(std::vector<float>{100, 1, 2, 3, 4}), 5.0 / 3.0);
  EXPECT_EQ(VarianceSignal(std::vector<float>{0, 5}), 0.0);
}

}  // namespace
