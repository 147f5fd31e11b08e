#include "workbench/textes_analyse.h"

#include "engine/number_text.h"
#include "engine/ondelettes_meres.h"

Ondelette OndeletteALaPosition(int32_t position) {
  if (position < 0 || position >= static_cast<int32_t>(kOndelettes.size())) {
    return Ondelette::Morlet;
  }
  return kOndelettes[static_cast<size_t>(position)].ondelette;
}

ParametresAnalyse LireParametresAnalyse(const TextesAnalyse& textes) {
  ParametresAnalyse p;
  p.ondelette = OndeletteALaPosition(textes.ondelette);
  p.parametre = LireNombre(textes.parametre);
  p.echelleDepart = LireNombre(textes.echelleDepart);
  p.sousEchelles = LireNombre(textes.sousEchelles);
  p.octaves = LireNombre(textes.octaves);
  p.dt = LireNombre(textes.dt) * LireNombre(textes.fourier ? textes.diviseur : textes.pas);
  return p;
}
