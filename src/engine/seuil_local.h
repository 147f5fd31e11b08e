#pragma once

#include <vector>

#include "engine/bruit_fond.h"
#include "engine/run_complet.h"

// Degrees of freedom of one coefficient's power: 2 for the complex wavelets
// (Morlet, Paul), 1 for the real one (Gauss).
double DegresLiberteLocaux(Ondelette mother);

// The power above which a node of scale j is significant at level `niveau`
// (0 < niveau < 1) against the noise `fond`:
// sigma^2 P_j chi2_nu(niveau) / nu, nu the local degrees of freedom and P_j
// the normalised background at the scale's period. Indexed [1..J].
std::vector<double> SeuilsLocaux(const RunComplet& run, const FondBruit& fond, double niveau);
