#pragma once

#include <span>
#include <vector>

#include "dialogs/significativite.h"
#include "engine/analyse.h"
#include "engine/constantes_ondelette.h"
#include "plot/etude_trace.h"

// What the plot window keeps of a complete run for the noise tests of its
// power, the settings of the noise dialog, and what the picture shows of
// them. The run's grid is the plot's own copy, given at each computation.
class EtudeFenetre {
 public:
  // The run `e` (its grid aside) and the working signal x[1..n] it
  // analysed: the noise's variance and estimated alpha, a red noise of that
  // alpha at 0.95, the band over the periods of the middle third of the
  // scales (widened to 3 significant digits), every part hidden. False, and
  // nothing kept, when the run did not complete.
  bool Charge(const EtatAnalyse& e, std::span<const float> signal);
  bool Chargee() const { return chargee_; }

  const ConstantesOndelette& Constantes() const { return constantes_; }
  double AlphaEstime() const { return alphaEstime_; }
  const ReglageSignificativite& Reglage() const { return reglage_; }

  // New settings, and the thresholds, the global spectrum and the band
  // average computed again on `g`, the run's grid.
  void Applique(const ReglageSignificativite& r, const Grille& g);

  // What the picture shows; the parts' switches are the window's to set.
  EtudeTrace& Trace() { return trace_; }
  const EtudeTrace& Trace() const { return trace_; }

 private:
  bool chargee_ = false;
  std::vector<float> scale_, period_;
  float dt_ = 0.0f, dj_ = 0.0f, param_ = 0.0f;
  int32_t pas_ = 1;
  Ondelette ondelette_ = Ondelette::Morlet;
  double variance_ = 0.0, alphaEstime_ = 0.0;
  ConstantesOndelette constantes_;
  ReglageSignificativite reglage_;
  EtudeTrace trace_;
};
