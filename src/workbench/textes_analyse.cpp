/*
 * Turns the window's texts into the run's parameters. The wavelet comes from its list position,
 * each number from LitNombre, and the working interval from a product of two of the texts.
 */
#include "workbench/textes_analyse.h"

#include "engine/number_text.h"
#include "engine/ondelettes_meres.h"

Ondelette OndeletteALaPosition(int32_t position) {
  if (position < 0 || position >= static_cast<int32_t>(kOndelettes.size())) {
    return Ondelette::Morlet;
  }
  return kOndelettes[static_cast<size_t>(position)].ondelette;
}

ParametresAnalyse LitParametresAnalyse(const TextesAnalyse& textes) {
  ParametresAnalyse p;
  p.ondelette = OndeletteALaPosition(textes.ondelette);
  p.parametre = LitNombre(textes.parametre);
  p.echelleDepart = LitNombre(textes.echelleDepart);
  p.sousEchelles = LitNombre(textes.sousEchelles);
  p.octaves = LitNombre(textes.octaves);
  // Only one of the two resampling texts counts, chosen by the mode. For example, an interval of
  // 5e-6 s with a Fourier divisor of 4 gives the run 2e-5 s.
  p.dt = LitNombre(textes.dt) * LitNombre(textes.fourier ? textes.diviseur : textes.pas);
  return p;
}
