/*
 * Keeps a completed run's data so its significance tests can be redone when the settings change.
 * Charge copies the run's scales, periods, cone and parameters, estimates the signal's variance
 * and alpha, derives default settings, and then calls Applique. Applique rebuilds a RunComplet
 * around the grid it is given and recomputes the thresholds, the global spectrum and the band
 * average into the trace. Applique stores the settings even before a load, but computes nothing
 * until then.
 */
#include "dialogs/etude_fenetre.h"

#include <cmath>

#include "engine/bruit_fond.h"
#include "engine/etude_puissance.h"
#include "engine/run_complet.h"

namespace {

// x rounded to 3 significant digits, down or up, so that the band shown in
// the dialog's fields holds the scales it was made from.
double Arrondi(double x, bool versLeHaut) {
  // Zero, negative, NaN or infinite values have no usable log10, so they pass through unchanged.
  if (!(x > 0.0) || !std::isfinite(x)) return x;
  // For x = 1234.5, floor(log10) is 3 and the unit is 10, so the result is 1230 going down or 1240
  // going up.
  const double unite = std::pow(10.0, std::floor(std::log10(x)) - 2);
  return (versLeHaut ? std::ceil(x / unite) : std::floor(x / unite)) * unite;
}

}  // namespace

bool EtudeFenetre::Charge(const EtatAnalyse& e, std::span<const float> signal) {
  *this = EtudeFenetre();
  if (!RunDe(e)) return false;
  scale_ = e.scale;
  period_ = e.period;
  trace_.coi = e.coi;
  dt_ = e.Dt;
  dj_ = e.Dj;
  param_ = e.param;
  pas_ = e.Pas;
  ondelette_ = e.ondelette;
  variance_ = VarianceSignal(signal);
  alphaEstime_ = ::AlphaEstime(signal);
  constantes_ = ConstantesDe(ondelette_, param_);
  // For J = 30, the band runs from period_[11] to period_[20]; for J = 1, 2*J/3 is 0, so max keeps
  // the upper index at 1.
  const size_t J = period_.size() - 1;
  reglage_.alpha = alphaEstime_;
  reglage_.periodeMin = Arrondi(period_[1 + J / 3], false);
  reglage_.periodeMax = Arrondi(period_[std::max<size_t>(1, 2 * J / 3)], true);
  reglage_.seuilGlobal = constantes_.gamma.has_value();
  reglage_.seuilMoyenne = constantes_.dj0.has_value();
  chargee_ = true;
  Applique(reglage_, e.grille);
  return true;
}

void EtudeFenetre::Applique(const ReglageSignificativite& r, const Grille& g) {
  reglage_ = r;
  // Without a loaded run there is no scale or period data to compute on.
  if (!chargee_) return;
  const RunComplet run{&g, scale_, period_, trace_.coi, dt_, pas_, dj_, ondelette_, param_};
  DemandeEtude d;
  // White noise is tested as a red noise with alpha 0.
  d.fond = {variance_, r.rouge ? r.alpha : 0.0};
  d.niveau = r.niveau;
  // All three parts are always computed; the thresholds the settings leave off are emptied just
  // below.
  d.seuils = d.global = d.moyenne = true;
  d.periodeMin = r.periodeMin;
  d.periodeMax = r.periodeMax;
  EtudePuissance p = EtudieRun(run, d);
  trace_.seuils = std::move(p.seuils);
  trace_.spectreGlobal = std::move(p.global);
  trace_.moyenneEchelles = std::move(p.moyenne);
  if (!r.seuilGlobal && trace_.spectreGlobal) trace_.spectreGlobal->seuil.clear();
  if (!r.seuilMoyenne && trace_.moyenneEchelles) trace_.moyenneEchelles->seuil.reset();
}
