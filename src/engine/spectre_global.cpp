/*
 * Averages each scale's power over the grid's nodes. When the wavelet has a decorrelation factor,
 * it also derives, for each scale, the averaged spectrum's degrees of freedom and the level at
 * which it is significant.
 */
#include "engine/spectre_global.h"

#include <cmath>

#include "engine/chi_deux.h"
#include "engine/seuil_local.h"

namespace {

// The sum in double, in eight independent partial sums that the processor
// adds at once instead of waiting on one long chain of additions.
double Somme(const float* p, int32_t n) {
  double partielles[8] = {};
  int32_t i = 0;
  for (; i + 8 <= n; i += 8) {
    for (int k = 0; k < 8; ++k) partielles[k] += p[i + k];
  }
  double somme = 0.0;
  for (; i < n; ++i) somme += p[i];
  for (double s : partielles) somme += s;
  return somme;
}

}  // namespace

SpectreGlobal CalculeSpectreGlobal(const RunComplet& run, const ConstantesOndelette& constantes,
                                   const FondBruit& fond, double niveau) {
  const int32_t n = run.N();
  const size_t taille = static_cast<size_t>(run.J()) + 1;
  SpectreGlobal g;
  g.puissance.assign(taille, 0.0);
  for (int32_t j = 1; j <= run.J(); ++j) {
    // Puissance(j) points at the unused node 0, hence the + 1; the mean covers nodes 1..n.
    g.puissance[j] = Somme(run.Puissance(j) + 1, n) / n;
  }
  // Without gamma, degres and seuil stay empty.
  if (!constantes.gamma) return g;

  const double nu0 = DegresLiberteLocaux(run.ondelette);
  g.degres.assign(taille, 0.0);
  g.seuil.assign(taille, 0.0);
  for (int32_t j = 1; j <= run.J(); ++j) {
    // r is the span of samples in units of gamma s_j; for example, r = 1 multiplies nu0 by
    // sqrt(2).
    const double r =
        static_cast<double>(run.Echantillons()) * run.dt / (*constantes.gamma * run.scale[j]);
    const double nu = nu0 * std::sqrt(1.0 + r * r);
    g.degres[j] = nu;
    g.seuil[j] = fond.variance * FondNormalise(fond.alpha, run.dt, run.period[j]) *
                 QuantileChiDeux(nu, niveau) / nu;
  }
  return g;
}
