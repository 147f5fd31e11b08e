/*
 * Estimates the noise background from a signal held at positions 1..n, giving its variance, its
 * lag-1 autocorrelation and the normalised red-noise power at a period.
 */
#include "engine/bruit_fond.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Moyenne(std::span<const float> x) {
  double somme = 0.0;
  for (size_t i = 1; i < x.size(); ++i) somme += x[i];
  // Position 0 is skipped, so this divides by x.size() - 1 samples.
  return somme / static_cast<double>(x.size() - 1);
}

}  // namespace

double VarianceSignal(std::span<const float> x) {
  // Below size 3 there are fewer than two samples. This early return also keeps the divisor
  // x.size() - 2 from reaching zero.
  if (x.size() < 3) return 0.0;
  const double m = Moyenne(x);
  double somme = 0.0;
  for (size_t i = 1; i < x.size(); ++i) somme += (x[i] - m) * (x[i] - m);
  return somme / static_cast<double>(x.size() - 2);
}

double AlphaEstime(std::span<const float> x) {
  if (x.size() < 4) return 0.0;
  const double m = Moyenne(x);
  double c0 = 0.0, c1 = 0.0, c2 = 0.0;
  for (size_t i = 1; i < x.size(); ++i) {
    const double d = x[i] - m;
    c0 += d * d;
    // Lag sums stop at the last sample. For example, size 5 (n = 4) gives 3 lag-1 products and 2
    // lag-2 products.
    if (i + 1 < x.size()) c1 += d * (x[i + 1] - m);
    if (i + 2 < x.size()) c2 += d * (x[i + 2] - m);
  }
  if (c0 == 0.0) return 0.0;
  return (c1 / c0 + std::sqrt(std::max(c2 / c0, 0.0))) / 2.0;
}

double FondNormalise(double alpha, double dt, double period) {
  const double c = std::cos(2.0 * std::numbers::pi * dt / period);
  return (1.0 - alpha * alpha) / (1.0 + alpha * alpha - 2.0 * alpha * c);
}
