#pragma once

#include <string>
#include <string_view>

#include "plot/plot_model.h"
#include "plot/valeurs_niveaux.h"

// The unit a network's levels are read in. A network of the colour-map
// variable follows the colour mapping, so that its lines and the colours
// speak of the same values: under the dB mapping its levels are decibels
// relative to the reference the picture uses (the largest value of the
// painted region), under the σ² mapping multiples of the signal's variance.
// Any other network, or the linear mapping, keeps the data's unit.
struct UniteReseau {
  EchelleValeurs echelle = EchelleValeurs::Lineaire;
  // dB: the value at 0 dB; σ²: the variance; unused in data units.
  double reference = 0.0;

  // The data value a level stands for (the level itself in data units); NaN
  // when the dB reference is not positive, a level that traces nothing.
  float VersDonnee(float niveau) const;
  // The level's label: the number in the network's format, then " dB" or
  // " σ²" as the legend writes them.
  std::string Etiquette(float niveau, std::string_view format) const;
};

// The unit of network n's levels on the picture of `m` under the mapping r.
UniteReseau UniteDuReseau(const PlotModel& m, const ReglageValeurs& r, int n);
