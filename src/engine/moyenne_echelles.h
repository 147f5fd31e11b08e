#pragma once

#include <optional>
#include <vector>

#include "engine/bruit_fond.h"
#include "engine/constantes_ondelette.h"
#include "engine/run_complet.h"

// The power averaged over the scales j1..j2 whose periods lie in a band:
// W2(i) = (dj dt / Cdelta) sum_j |W(i, j)|^2 / s_j, the variance of the
// signal in that band at each sample. Against the noise it has
// nu = nu0 n_a S_avg / S_mid sqrt(1 + (n_a dj / dj0)^2) degrees of freedom,
// n_a = j2 - j1 + 1 scales, S_avg = 1 / sum_j 1/s_j, S_mid = sqrt(s_j1 s_j2),
// and the mean background (dj dt sigma^2 / Cdelta) sum_j P_j / s_j.
struct MoyenneEchelles {
  int32_t j1 = 0;
  int32_t j2 = 0;
  std::vector<double> puissance;  // [1..N]
  // Both undefined where the wavelet's dj0 is.
  std::optional<double> degres;
  std::optional<double> seuil;  // the background times chi2_nu(niveau) / nu
};

// Over the scales whose period lies in [periodeMin, periodeMax] seconds;
// nothing when the band holds no scale or the wavelet's Cdelta is undefined.
std::optional<MoyenneEchelles> CalculeMoyenneEchelles(const RunComplet& run,
                                                      const ConstantesOndelette& constantes,
                                                      const FondBruit& fond, double niveau,
                                                      double periodeMin, double periodeMax);
