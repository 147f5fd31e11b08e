#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/complexe.h"
#include "workbench/filtre_cb_format.h"

// The cut of bands as the workbench first made it, the reference of the
// one-sweep cut: each band over every element of the plotted half, one band
// after the other.
inline void CoupeElementParElement(std::vector<Complexe>& spectre, int32_t nfft,
                                   const std::vector<float>& abscisses,
                                   std::span<const Bande> bandes) {
  for (const Bande& b : bandes) {
    for (int32_t j = 1; j <= nfft / 2; ++j) {
      const float xj = abscisses[j];
      const float tolerance = xj / 500.0f;
      if (xj + tolerance >= b.F1 && xj - tolerance <= b.F2) {
        spectre[j] = Complexe{};
        if (j >= 2) spectre[nfft - j + 2] = Complexe{};
      }
    }
  }
}
