#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "plot/courbes.h"

// How the values of the painted variable map to colour levels: linearly
// from its minimum to its maximum (the default); in decibels, over a
// dynamic range below a reference (the largest value of the painted
// region), every value below the range taking level 1; or as multiples of
// the working signal's variance σ², mapped linearly like the default and
// labelled in σ².
enum class EchelleValeurs { Lineaire, Decibels, Variance };
inline constexpr std::array<std::string_view, 3> kEchellesValeurs = {"Linéaire", "Décibels (dB)",
                                                                     "Puissance / σ²"};
inline constexpr double kDynamiqueDefaut = 60.0;

// The colour scale's levels run from 1 to kCouleursMax.
inline constexpr int kCouleursMax = 200;

struct ReglageValeurs {
  EchelleValeurs echelle = EchelleValeurs::Lineaire;
  double dynamique = kDynamiqueDefaut;  // dB below the reference
  double variance = 0.0;                // σ²; unknown when not positive
};

// The dynamic range in force: the one set when it is finite and positive,
// else kDynamiqueDefaut.
double DynamiqueValide(const ReglageValeurs& r);
// True when values are shown in σ² (variance mode with a known variance).
bool EnVariance(const ReglageValeurs& r);

// Level of `value` on the dB scale: 10 log10(value / reference) over
// [-dynamique, 0] maps to 1..nb as the linear scale maps [min, max]
// (rounded to nearest, halves to even); a value below the range, not
// positive, or not a number takes level 1, one above the reference level nb.
int NiveauDecibels(double value, double reference, double dynamique, int nb);

// The mapping of one paint, built once: reference is the largest value of
// the painted region (dB mode only). In dB, seuils[k - 2] is the smallest
// float whose NiveauDecibels is at least k (k = 2..nbSeuils + 1), found with
// NiveauDecibels itself, so a cell's level is the count of thresholds at or
// below its mean, plus 1: the same level, ties included, with no logarithm.
struct CorrespondanceNiveaux {
  bool decibels = false;
  float vmin = 0.0f, vmax = 0.0f;
  double reference = 0.0, dynamique = kDynamiqueDefaut;
  int nb = 0;
  std::array<float, kCouleursMax - 1> seuils{};
  int nbSeuils = 0;
  int Niveau(float mean) const;
};
CorrespondanceNiveaux Correspondance(const ReglageValeurs& r, float vmin, float vmax,
                                     double reference, int nb);

// Label of legend box k (1..20) for a variable running from lo to hi:
// "0.00E+00" of the value (linear), "0.0" and " dB" of the level's dB value
// (from -dynamique at the bottom to 0 at the top), or "0.00E+00" and " σ²"
// of the value divided by the variance.
std::string EtiquetteLegende(const ReglageValeurs& r, double lo, double hi, int k);

// A value as the read-out shows it under the mapping ("0.00E+00"; dB:
// "0.0" and " dB" relative to the reference, "-∞ dB" for a value that is not
// positive; σ²: "0.00E+00" and " σ²").
std::string TexteValeur(const ReglageValeurs& r, double reference, double value);

// σ² of the working signal the curves hold (samples 1..Nmax), as the
// noise tests take it (VarianceSignal).
double VarianceCourbes(const EntreesCourbes& c);
