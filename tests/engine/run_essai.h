#pragma once

#include <string>
#include <vector>

#include "engine/analyse.h"

// A complete analysis run on signal[1..n] (position 0 unused) with the
// sampling interval, scale set and wavelet given.
struct ParametresEssai {
  double dt = 1;
  double echelleDepart = 2;
  double sousEchelles = 4;
  double octaves = 5;
  int32_t ondelette = 0;
  double parametre = 6;
  int32_t pas = 0;  // the hop of a decimated grid; 0: every sample
};

inline EtatAnalyse LanceEssai(const std::vector<float>& signal, const ParametresEssai& p = {}) {
  EntreesAnalyse in;
  in.parametres.ondelette = static_cast<Ondelette>(p.ondelette);
  in.parametres.parametre = p.parametre;
  in.parametres.echelleDepart = p.echelleDepart;
  in.parametres.sousEchelles = p.sousEchelles;
  in.parametres.octaves = p.octaves;
  in.parametres.dt = p.dt;
  in.pas = p.pas;
  in.Signal = signal;
  in.Nmax = static_cast<int32_t>(signal.size()) - 1;
  return Analyse(in, EtatAnalyse{}).etat;
}
