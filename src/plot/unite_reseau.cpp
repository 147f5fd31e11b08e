/*
 * Converts a network's levels to data values and labels them, in the unit the picture's colour
 * mapping gives. UniteDuReseau picks decibels or σ² only for a network of the colour-map variable.
 * VersDonnee and Etiquette then work on that chosen scale.
 */
#include "plot/unite_reseau.h"

#include <cmath>
#include <limits>

#include "engine/number_format.h"
#include "plot/coloriage.h"

float UniteReseau::VersDonnee(float niveau) const {
  switch (echelle) {
    case EchelleValeurs::Decibels:
      if (!(reference > 0.0)) return std::numeric_limits<float>::quiet_NaN();
      // Inverse of the dB level: with reference 2, level -10 gives 2 × 10^-1 = 0.2.
      return static_cast<float>(reference * std::pow(10.0, niveau / 10.0));
    case EchelleValeurs::Variance:
      return static_cast<float>(niveau * reference);
    case EchelleValeurs::Lineaire:
      break;
  }
  return niveau;
}

std::string UniteReseau::Etiquette(float niveau, std::string_view format) const {
  const std::string nombre = FormatNombre(niveau, format);
  switch (echelle) {
    case EchelleValeurs::Decibels:
      return nombre + " dB";
    case EchelleValeurs::Variance:
      return nombre + " σ²";
    case EchelleValeurs::Lineaire:
      break;
  }
  return nombre;
}

UniteReseau UniteDuReseau(const PlotModel& m, const ReglageValeurs& r, int n) {
  // Index 0, an n past ReseauVar and a zero VarCouleur all fall back to data units.
  const bool couleur = m.VarCouleur != 0 && n >= 1 && n < static_cast<int>(m.ReseauVar.size()) &&
                       m.ReseauVar[n] == m.VarCouleur;
  if (!couleur) return {};
  if (r.echelle == EchelleValeurs::Decibels) {
    return {EchelleValeurs::Decibels, ReferenceDecibels(m)};
  }
  if (EnVariance(r)) return {EchelleValeurs::Variance, r.variance};
  return {};
}
