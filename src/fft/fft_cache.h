#pragma once

#include <cstdint>
#include <memory>

#include "fft/fft.h"

// The plan of the last length asked for, kept by whoever transforms the same
// length again and again (the wavelet transform on every run), so that its
// twiddles are computed once. Copies share that plan, which never changes;
// one cache is not for several threads at once.
class FftCache {
 public:
  // The plan of the length n, made when the cache holds another length;
  // std::length_error as FftInit.
  std::shared_ptr<const FftPlan> Plan(int32_t n);

 private:
  std::shared_ptr<const FftPlan> dernier_;
};
