#include "plot/valeurs_niveaux.h"

#include <algorithm>
#include <cmath>

#include "engine/bruit_fond.h"
#include "engine/number_format.h"
#include "engine/number_text.h"
#include "plot/colour_map.h"

namespace {

constexpr std::string_view kFormatValeur = "0.00E+00";
constexpr std::string_view kFormatDecibels = "0.0";

}  // namespace

double DynamiqueValide(const ReglageValeurs& r) {
  return std::isfinite(r.dynamique) && r.dynamique > 0.0 ? r.dynamique : kDynamiqueDefaut;
}

bool EnVariance(const ReglageValeurs& r) {
  return r.echelle == EchelleValeurs::Variance && std::isfinite(r.variance) && r.variance > 0.0;
}

int NiveauDecibels(double value, double reference, double dynamique, int nb) {
  const int top = std::clamp(nb, 1, 200);
  if (!(value > 0.0) || !(reference > 0.0)) return 1;
  double v = (10.0 * std::log10(value / reference) + dynamique) * (nb - 1) / dynamique + 1;
  if (!(v >= 1.0)) v = 1.0;
  if (v > top) v = top;
  return VersInteger(v);
}

int CorrespondanceNiveaux::Niveau(float mean) const {
  if (decibels) return NiveauDecibels(mean, reference, dynamique, nb);
  return NiveauCellule(mean, vmin, vmax, nb);
}

CorrespondanceNiveaux Correspondance(const ReglageValeurs& r, float vmin, float vmax,
                                     double reference, int nb) {
  CorrespondanceNiveaux c;
  c.decibels = r.echelle == EchelleValeurs::Decibels;
  c.vmin = vmin;
  c.vmax = vmax;
  c.reference = reference;
  c.dynamique = DynamiqueValide(r);
  c.nb = nb;
  return c;
}

std::string EtiquetteLegende(const ReglageValeurs& r, double lo, double hi, int k) {
  if (r.echelle == EchelleValeurs::Decibels) {
    const double d = DynamiqueValide(r);
    return FormatNombre(-d + (k - 1) * d / 19, kFormatDecibels) + " dB";
  }
  const double value = lo + (k - 1) * (hi - lo) / 19;
  if (EnVariance(r)) return FormatNombre(value / r.variance, kFormatValeur) + " σ²";
  return FormatNombre(value, kFormatValeur);
}

std::string TexteValeur(const ReglageValeurs& r, double reference, double value) {
  if (r.echelle == EchelleValeurs::Decibels) {
    if (!(value > 0.0) || !(reference > 0.0)) return "-∞ dB";
    return FormatNombre(10.0 * std::log10(value / reference), kFormatDecibels) + " dB";
  }
  if (EnVariance(r)) return FormatNombre(value / r.variance, kFormatValeur) + " σ²";
  return FormatNombre(value, kFormatValeur);
}

double VarianceCourbes(const CurveInputs& c) {
  if (c.Signal.empty()) return 0.0;
  const size_t n = std::min(static_cast<size_t>(std::max(c.Nmax, 0)), c.Signal.size() - 1);
  return VarianceSignal(c.Signal.first(n + 1));
}
