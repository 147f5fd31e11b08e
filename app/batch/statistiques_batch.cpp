/*
 * Fills a DemandeEtude from the options and calls EtudieRun; with no complete run or no test asked
 * it returns an empty study at once.
 */
#include "statistiques_batch.h"

#include "engine/bruit_fond.h"
#include "engine/run_complet.h"

EtudePuissance CalculeStatistiques(const OptionsBatch& o, std::span<const float> signal,
                                   const EtatAnalyse& e) {
  const std::optional<RunComplet> run = RunDe(e);
  DemandeEtude d;
  // The thresholds are computed for the significance contour too, even without their CSV.
  d.seuils = !o.significance.empty() || o.contourSignificatif;
  d.global = !o.global.empty();
  d.moyenne = !o.moyenneEchelles.empty();
  if (!run || !(d.seuils || d.global || d.moyenne)) return {};
  d.fond = {VarianceSignal(signal), o.alpha ? *o.alpha : AlphaEstime(signal)};
  d.niveau = o.niveau;
  d.periodeMin = o.periodeMin;
  d.periodeMax = o.periodeMax;
  return EtudieRun(*run, d);
}
