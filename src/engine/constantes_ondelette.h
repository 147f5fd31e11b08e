#pragma once

#include <optional>

#include "engine/ondelettes_meres.h"

// The empirical factors of a mother wavelet that the statistics of a run
// need: Cdelta rebuilds a signal (and scale-averages power) from its
// coefficients, gamma decorrelates a time average, dj0 a scale average.
// The published values exist for Morlet 6, Paul 4 and Gauss 2 and 6 only;
// for other parameters Cdelta is computed and gamma and dj0 stay undefined:
// nothing guesses them.
struct ConstantesOndelette {
  std::optional<double> Cdelta;
  std::optional<double> gamma;
  std::optional<double> dj0;
  bool tabulees = false;  // the published values
};

// The factors of `mother` with parameter `param`, the parameter read as the
// transform reads it (a negative one is the default, Paul and Gauss orders
// truncated).
ConstantesOndelette ConstantesDe(Ondelette mother, float param);

// Cdelta from the reconstruction of a unit impulse out of its transform on
// a fine reference set of scales, with the program's own daughter wavelets.
// Undefined where the wavelet is 0 at the origin (Gauss of odd order) or
// where the daughter cannot be formed (Paul of order 0 or >= 7 ...).
std::optional<double> CdeltaCalcule(Ondelette mother, float param);
