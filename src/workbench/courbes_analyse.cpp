/*
 * Gathers from the workbench the signal, its length and its range, and from the run the interval,
 * step, padded length and spectrum with its range.
 */
#include "workbench/courbes_analyse.h"

EntreesCourbes CourbesAnalyse(const WorkbenchState& etat, const EtatAnalyse& run) {
  EntreesCourbes c;
  c.Signal = etat.Signal;
  c.Nmax = etat.Nmax;
  c.Dt = run.Dt;
  c.Pas = run.Pas;
  c.SignalMin = etat.SignalMin;
  c.SignalMax = etat.SignalMax;
  c.Spectre = run.spectre.Spectre;
  c.NFFT = run.NFFT;
  c.SpectreMin = run.spectre.SpectreMin;
  c.SpectreMax = run.spectre.SpectreMax;
  return c;
}
