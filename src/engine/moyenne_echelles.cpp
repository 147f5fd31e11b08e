/*
 * Averages a run's power over the scales of a period band. When dj0 is known, it also gives the
 * degrees of freedom of that average and its chi-square threshold against the background noise.
 */
#include "engine/moyenne_echelles.h"

#include <cmath>

#include "engine/chi_deux.h"
#include "engine/seuil_local.h"

std::optional<MoyenneEchelles> CalculeMoyenneEchelles(const RunComplet& run,
                                                      const ConstantesOndelette& constantes,
                                                      const FondBruit& fond, double niveau,
                                                      double periodeMin, double periodeMax) {
  if (!constantes.Cdelta) return std::nullopt;
  MoyenneEchelles m;
  // j1 ends as the first scale whose period is in the band and j2 as the last; j1 left at 0 means
  // no scale qualified.
  for (int32_t j = 1; j <= run.J(); ++j) {
    if (run.period[j] < periodeMin || run.period[j] > periodeMax) continue;
    if (m.j1 == 0) m.j1 = j;
    m.j2 = j;
  }
  if (m.j1 == 0) return std::nullopt;

  const int32_t n = run.N();
  const double facteur = run.dj * double{run.dt} / *constantes.Cdelta;
  m.puissance.assign(static_cast<size_t>(n) + 1, 0.0);
  double inverses = 0.0, fonds = 0.0;
  for (int32_t j = m.j1; j <= m.j2; ++j) {
    const double inverse = 1.0 / run.scale[j];
    inverses += inverse;
    fonds += FondNormalise(fond.alpha, run.dt, run.period[j]) * inverse;
    const float* p = run.Puissance(j);
    double* w = m.puissance.data();
    for (int32_t i = 1; i <= n; ++i) w[i] += p[i] * inverse;
  }
  for (int32_t i = 1; i <= n; ++i) m.puissance[i] *= facteur;
  // Without dj0 the averaged power is still returned, with degrees and seuil left unset.
  if (!constantes.dj0) return m;

  const double na = m.j2 - m.j1 + 1;
  const double savg = 1.0 / inverses;
  const double smid = std::sqrt(double{run.scale[m.j1]} * run.scale[m.j2]);
  const double r = na * run.dj / *constantes.dj0;
  // With dj0 = 0.6, dj = 0.25 and three scales, r = 3 * 0.25 / 0.6 = 1.25, so the last factor is
  // sqrt(1 + 1.5625), about 1.60.
  const double nu = DegresLiberteLocaux(run.ondelette) * na * savg / smid * std::sqrt(1.0 + r * r);
  m.degres = nu;
  m.seuil = facteur * fond.variance * fonds * QuantileChiDeux(nu, niveau) / nu;
  return m;
}
