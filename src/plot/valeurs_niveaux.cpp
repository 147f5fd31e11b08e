/*
 * Maps painted values to colour levels, and to legend and read-out text, under the linear, decibel
 * or σ² setting. Correspondance builds one mapping per paint. In dB mode it first works out
 * thresholds by probing NiveauDecibels, so Niveau then needs only a binary search per cell.
 */
#include "plot/valeurs_niveaux.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/bruit_fond.h"
#include "engine/number_format.h"
#include "engine/number_text.h"
#include "plot/coloriage.h"

namespace {

constexpr std::string_view kFormatValeur = "0.00E+00";
constexpr std::string_view kFormatDecibels = "0.0";

// Positive floats, +0 and +infinity are ordered as their bit patterns.
constexpr uint32_t kBitsInfini = 0x7F800000u;

float Flottant(uint32_t bits) {
  return std::bit_cast<float>(bits);
}

// The smallest float v with NiveauDecibels(v) >= k, searched over the bit
// patterns from a first guess (the value whose position on the scale is
// k - 1/2), by steps doubling until they straddle it, then by halves; NaN
// when even +infinity stays below level k.
float Seuil(const CorrespondanceNiveaux& c, int k, float guess) {
  // Every probe goes through NiveauDecibels, so each threshold agrees with it exactly, rounding
  // included.
  auto atteint = [&](uint32_t bits) {
    return NiveauDecibels(Flottant(bits), c.reference, c.dynamique, c.nb) >= k;
  };
  if (!atteint(kBitsInfini)) return std::numeric_limits<float>::quiet_NaN();
  uint32_t sous = 0, sur = kBitsInfini;  // +0 is level 1, below every k >= 2
  if (guess > 0.0f && guess < std::numeric_limits<float>::infinity()) {
    const uint32_t g = std::bit_cast<uint32_t>(guess);
    const bool descend = atteint(g);
    (descend ? sur : sous) = g;
    // Galloping search: steps of 1, 2, 4 ... away from the guess until one lands across the
    // threshold, so a close guess costs few probes.
    for (uint32_t pas = 1; sur - sous > pas; pas *= 2) {
      const uint32_t essai = descend ? sur - pas : sous + pas;
      if (atteint(essai)) {
        sur = essai;
        if (!descend) break;
      } else {
        sous = essai;
        if (descend) break;
      }
    }
  }
  // Invariant: sous never reaches level k and sur does, so once they are adjacent sur is the
  // smallest such float.
  while (sur - sous > 1) {
    const uint32_t milieu = sous + (sur - sous) / 2;
    (atteint(milieu) ? sur : sous) = milieu;
  }
  return Flottant(sur);
}

void CalculeSeuils(CorrespondanceNiveaux& c) {
  c.nbSeuils = 0;
  if (!(c.reference > 0.0)) return;
  // With nb = 1 the loop never runs, so (c.nb - 1) below is never a zero divisor. Here k runs from
  // 2 to at most kCouleursMax, one entry of seuils each.
  const int top = std::clamp(c.nb, 1, kCouleursMax);
  for (int k = 2; k <= top; ++k) {
    // The dB value where the scale reads k - 1/2: with nb = 20 and 60 dB, k = 2 gives 0.5 × 60 /
    // 19 - 60 ≈ -58.4 dB.
    const double db = (k - 1.5) * c.dynamique / (c.nb - 1) - c.dynamique;
    const float s = Seuil(c, k, static_cast<float>(c.reference * std::pow(10.0, db / 10)));
    // The level grows with the value, so once infinity cannot reach k no higher level is reachable
    // either.
    if (std::isnan(s)) return;
    c.seuils[c.nbSeuils++] = s;
  }
}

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
  // With 60 dB and nb = 20, the reference itself gives 60 × 19 / 60 + 1 = 20, and a value 60 dB
  // below it gives 1.
  double v = (10.0 * std::log10(value / reference) + dynamique) * (nb - 1) / dynamique + 1;
  if (!(v >= 1.0)) v = 1.0;
  if (v > top) v = top;
  return VersInteger(v);
}

int CorrespondanceNiveaux::Niveau(float mean) const {
  if (!decibels) return NiveauCellule(mean, vmin, vmax, nb);
  if (!(mean > 0.0f)) return 1;
  // upper_bound counts the thresholds at or below mean, so a mean equal to a threshold takes that
  // threshold's level.
  return 1 + static_cast<int>(std::upper_bound(seuils.begin(), seuils.begin() + nbSeuils, mean) -
                              seuils.begin());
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
  if (c.decibels) CalculeSeuils(c);
  return c;
}

std::string EtiquetteLegende(const ReglageValeurs& r, double lo, double hi, int k) {
  if (r.echelle == EchelleValeurs::Decibels) {
    const double d = DynamiqueValide(r);
    // The boxes split the range into 19 equal steps: with 60 dB, box 1 reads -60.0 dB and box 20
    // reads 0.0 dB.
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

double VarianceCourbes(const EntreesCourbes& c) {
  if (c.Signal.empty()) return 0.0;
  // Clamps Nmax to 0..size - 1 so the span covers indices 0..n: with Nmax 1000 and 500 entries, n
  // is 499.
  const size_t n = std::min(static_cast<size_t>(std::max(c.Nmax, 0)), c.Signal.size() - 1);
  return VarianceSignal(c.Signal.first(n + 1));
}
