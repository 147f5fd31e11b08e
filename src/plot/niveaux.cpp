/*
 * Builds one network's levels from a progression code. Niveaux picks between a repeatedly added
 * step, a repeatedly applied factor and a given table.
 */
#include "plot/niveaux.h"

#include <cmath>

namespace {

bool Bornes(float min, float max) {
  return std::isfinite(min) && std::isfinite(max);
}

std::vector<float> Arithmetique(float min, float max, float pas) {
  std::vector<float> niveaux;
  if (!Bornes(min, max) || std::isnan(pas)) return niveaux;
  const bool descend = pas < 0.0f;
  float l = min;
  // The test follows the sign of the step, so a negative step walks down from min to max: 5 by -2
  // to 0 gives 5, 3 and 1.
  while (static_cast<int>(niveaux.size()) < kNiveauxReseauMax && (descend ? l >= max : l <= max)) {
    niveaux.push_back(l);
    const float suivant = l + pas;
    if (suivant == l) break;
    l = suivant;
  }
  return niveaux;
}

std::vector<float> Geometrique(float min, float max, float facteur) {
  std::vector<float> niveaux;
  if (!Bornes(min, max) || std::isnan(facteur)) return niveaux;
  float l = min;
  // A factor below 1 shrinks a positive level so that it never passes max; the cap or a repeated
  // level ends the loop.
  while (static_cast<int>(niveaux.size()) < kNiveauxReseauMax && l <= max) {
    niveaux.push_back(l);
    const float suivant = l * facteur;
    if (suivant == l) break;
    l = suivant;
  }
  return niveaux;
}

}  // namespace

std::vector<float> Niveaux(int progression, float min, float max, float pas,
                           std::span<const float> table) {
  switch (progression) {
    case 1:
      return Arithmetique(min, max, pas);
    case 2:
      return Geometrique(min, max, pas);
    case 3: {
      std::vector<float> niveaux;
      for (float l : table) {
        if (!std::isnan(l)) niveaux.push_back(l);
      }
      return niveaux;
    }
    default:
      return {};
  }
}
