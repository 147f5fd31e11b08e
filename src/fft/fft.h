#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/complexe.h"

// The program's only Fourier transform: self-sorting mixed-radix complex FFT
// of any length n >= 1, single precision, unscaled in both directions.
//
// FftInit makes the plan of a length: its factors and its twiddle table. The
// transforms only read a plan, so one plan serves any number of transforms,
// from any number of threads at once, each with its own data and scratch.
// Positions are 1-based: data[1..n] are transformed and no other element of
// `data` is touched (data[0] is storage that is never used). Every span is
// checked against the plan's length: a span too short throws
// std::length_error before anything is written.

// The longest length transformed: the passes address the 2n floats of the
// data and of the scratch area with Long positions.
inline constexpr int32_t kFftLongueurMax = INT32_MAX / 2;

class FftPlan {
 public:
  int32_t N() const { return n_; }
  // The factors in the order in which the passes apply them (FftFactorize);
  // none for n = 1.
  const std::vector<int32_t>& Facteurs() const { return facteurs_; }
  // For each factor p (with l1 the product of the factors before it and
  // ido = n / (l1 p)) and j = 1..p-1, ido pairs (cos, sin)(f·j·l1·2π/n),
  // f = 0..ido-1, block after block, then one pair that no pass reads: 2n
  // floats (none for n = 1). For p > 5 the f = 0 pair of each j holds the
  // root (cos, sin)(2πj/p) that the odd pass needs.
  const std::vector<float>& Twiddles() const { return twiddles_; }
  // The floats of scratch space that a transform needs: 2n, or 4n + 16 on
  // the lengths whose passes run on eight or sixteen lanes (two areas of 2n floats
  // aligned on cache lines).
  size_t TailleBrouillon() const;

 private:
  friend FftPlan FftInit(int32_t n);
  int32_t n_ = 1;
  std::vector<int32_t> facteurs_;
  std::vector<float> twiddles_;
};

// The plan of the length n; std::length_error when n is not in
// 1..kFftLongueurMax.
FftPlan FftInit(int32_t n);

// data[1..n] replaced by its transform, n = plan.N(); `scratch` holds at
// least plan.TailleBrouillon() floats, whose contents are undefined after.
void FftForward(const FftPlan& plan, std::span<Complexe> data, std::span<float> scratch);
void FftBackward(const FftPlan& plan, std::span<Complexe> data, std::span<float> scratch);

// FftBackward of data[1..n] whose elements after position `nonzero` are 0:
// those are not read (nor need they be written), and the passes skip what
// only zeros feed. The first m <= n elements of the result go to out[1..m];
// `out` is `data` itself or an array apart from both arguments. data[1..n]
// serves as work space. The result has the same bits as FftBackward of the
// zero-padded data.
void FftBackwardCreux(const FftPlan& plan, int32_t nonzero, std::span<Complexe> data,
                      std::span<float> scratch, std::span<Complexe> out, int32_t m);
