#pragma once

#include <vector>

#include "engine/bruit_fond.h"
#include "engine/constantes_ondelette.h"
#include "engine/run_complet.h"

// The global wavelet spectrum: the time average of the power over all the
// grid's nodes at each scale, and the level at which it is significant. The
// average over n_a samples (those the nodes span) has
// nu = nu0 sqrt(1 + (n_a dt / (gamma s_j))^2) degrees of freedom, gamma the
// wavelet's decorrelation factor.
struct SpectreGlobal {
  std::vector<double> puissance;  // [1..J]
  // [1..J]; both empty where the wavelet's gamma is undefined.
  std::vector<double> degres;
  std::vector<double> seuil;  // sigma^2 P_j chi2_nu(niveau) / nu
};

SpectreGlobal CalculeSpectreGlobal(const RunComplet& run, const ConstantesOndelette& constantes,
                                   const FondBruit& fond, double niveau);
