#include "engine/spectre_global.h"

#include <cmath>

#include "engine/chi_deux.h"
#include "engine/seuil_local.h"

SpectreGlobal CalculeSpectreGlobal(const RunComplet& run, const ConstantesOndelette& constantes,
                                   const FondBruit& fond, double niveau) {
  const int32_t n = run.N();
  const size_t taille = static_cast<size_t>(run.J()) + 1;
  SpectreGlobal g;
  g.puissance.assign(taille, 0.0);
  for (int32_t j = 1; j <= run.J(); ++j) {
    const float* p = run.Puissance(j);
    double somme = 0.0;
    for (int32_t i = 1; i <= n; ++i) somme += p[i];
    g.puissance[j] = somme / n;
  }
  if (!constantes.gamma) return g;

  const double nu0 = DegresLiberteLocaux(run.ondelette);
  g.degres.assign(taille, 0.0);
  g.seuil.assign(taille, 0.0);
  for (int32_t j = 1; j <= run.J(); ++j) {
    const double r = n * double{run.dt} / (*constantes.gamma * run.scale[j]);
    const double nu = nu0 * std::sqrt(1.0 + r * r);
    g.degres[j] = nu;
    g.seuil[j] = fond.variance * FondNormalise(fond.alpha, run.dt, run.period[j]) *
                 QuantileChiDeux(nu, niveau) / nu;
  }
  return g;
}
