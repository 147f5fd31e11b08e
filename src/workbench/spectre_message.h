#pragma once

#include <cmath>
#include <string>

#include "foundation/message.h"

// The frequency axis is 1 / Dt: a sampling interval that is not a positive
// finite number gives no axis, so nothing is computed, cut or drawn with it.
inline constexpr const char* kMessageDtIncorrect =
    " Intervalle d'échantillonnage nul ou négatif : spectre impossible ";
inline constexpr const char* kTitreFourier = "Fourier";

inline bool DtValide(float dt) {
  return dt > 0.0f && std::isfinite(dt);
}

inline Message MessageDtIncorrect() {
  return {kMessageDtIncorrect, kTitreFourier};
}
