/*
 * Computes each scale's local significance threshold by scaling its normalised noise background by
 * a chi-square quantile.
 */
#include "engine/seuil_local.h"

#include "engine/chi_deux.h"

double DegresLiberteLocaux(Ondelette mother) {
  return mother == Ondelette::Gauss ? 1.0 : 2.0;
}

std::vector<double> SeuilsLocaux(const RunComplet& run, const FondBruit& fond, double niveau) {
  const double nu = DegresLiberteLocaux(run.ondelette);
  // The factor is the same for every scale; only the background P_j varies with j.
  const double facteur = fond.variance * QuantileChiDeux(nu, niveau) / nu;
  std::vector<double> seuil(static_cast<size_t>(run.J()) + 1, 0.0);
  for (int32_t j = 1; j <= run.J(); ++j) {
    seuil[j] = facteur * FondNormalise(fond.alpha, run.dt, run.period[j]);
  }
  return seuil;
}
