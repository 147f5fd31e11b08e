/*
 * Keeps one plan and rebuilds it only when the requested length changes.
 */
#include "fft/fft_cache.h"

std::shared_ptr<const FftPlan> FftCache::Plan(int32_t n) {
  // If FftInit throws, dernier_ keeps its previous plan.
  if (!dernier_ || dernier_->N() != n) dernier_ = std::make_shared<const FftPlan>(FftInit(n));
  return dernier_;
}
