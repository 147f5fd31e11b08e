#pragma once

#include <span>

// The noise a wavelet power is tested against: a first-order autoregressive
// (red) noise of lag-1 autocorrelation alpha and of the analysed signal's
// variance; alpha = 0 is white noise.
struct FondBruit {
  double variance = 0.0;  // sigma^2 of the analysed signal
  double alpha = 0.0;     // lag-1 autocorrelation, -1 < alpha < 1
};

// Variance of x[1..n] (position 0 unused) about its mean, with n - 1 in the
// denominator; 0 for fewer than two samples.
double VarianceSignal(std::span<const float> x);

// Lag-1 autocorrelation of a red noise estimated from x[1..n]:
// (a1 + sqrt(a2)) / 2 from the lag-1 and lag-2 autocorrelations a1 and a2,
// which lessens the bias of a1 alone on short series. A negative a2 (no
// red-noise reading) counts as 0; a constant signal or fewer than three
// samples give 0, white noise.
double AlphaEstime(std::span<const float> x);

// The normalised background power at a Fourier period, for sampling
// interval dt: (1 - alpha^2) / (1 + alpha^2 - 2 alpha cos(2 pi dt / period)),
// 1 everywhere for white noise.
double FondNormalise(double alpha, double dt, double period);
