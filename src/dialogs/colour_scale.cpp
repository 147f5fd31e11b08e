/*
 * Implements the colour scale dialog's state changes. Each user action (scheme, mix mode,
 * inversion, swatch) first updates the anchors, the palette or the visibility flags, then calls
 * ColorScale. ColorScale validates the level count and rebuilds the shared scale. A sampled table
 * palette takes precedence over the mix of anchor swatches; choosing a mix or a swatch drops that
 * palette. Accepte rebuilds the scale once more and then publishes the level count and the value
 * mapping.
 */
#include "dialogs/colour_scale.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/number_text.h"
#include "engine/run_error.h"

int ChoixCouleursLogic::NiveauxValides() {
  int n = 0;
  try {
    // A text that does not parse throws RunError and counts as 0, so it falls into the reset below
    // like "1" or a count above kCouleursMax.
    n = VersInteger(LitNombre(txtLevels_));
  } catch (const RunError&) {
    n = 0;
  }
  if (n < 2 || n > kCouleursMax) {
    txtLevels_ = "100";
    n = 100;
  }
  return n;
}

void ChoixCouleursLogic::ColorScale() {
  const int n = NiveauxValides();
  // The return matters: a table scheme leaves melange_ set, and without it the mix would overwrite
  // the sampled palette.
  if (palette_) {
    EchantillonnePalette(*palette_, n, paletteInversee_, scale_);
    return;
  }
  // With neither a palette nor a mix chosen, as on a fresh object, the scale is left untouched.
  if (melange_) MelangeTeintes(*melange_, pic1_, n, scale_);
}

void ChoixCouleursLogic::ChoisitMelange(MelangeCouleurs melange) {
  melange_ = melange;
  palette_.reset();
  visible_[0] = visible_[1] = visible_[2] = true;
  switch (melange) {
    case MelangeCouleurs::DeuxLineaire:
      visible_[1] = visible_[3] = visible_[4] = false;
      break;
    case MelangeCouleurs::TroisLineaire:
    case MelangeCouleurs::TroisAutomatique:
      visible_[3] = visible_[4] = false;
      break;
    case MelangeCouleurs::TroisManuel:
      visible_[3] = visible_[4] = true;
      // Swatches 3 and 4 are seeded from the pairs (1, 0) and (2, 1) of the three visible anchors.
      pic1_[3] = PlusGrandeTeinte(pic1_[1], pic1_[0]);
      pic1_[4] = PlusGrandeTeinte(pic1_[2], pic1_[1]);
      break;
  }
  ColorScale();
}

void ChoixCouleursLogic::ChoisitSchema(SchemaCouleurs schema) {
  schema_ = schema;
  txtLevels_ = "100";
  if (const std::optional<Palette> p = PaletteDuSchema(schema)) {
    palette_ = p;
    paletteInversee_ = false;
    ColorScale();
    return;
  }
  if (const std::optional<Degrade> d = DegradeDuSchema(schema)) {
    ChoisitMelange(d->melange);
    std::copy_n(d->teintes.begin(), d->nombre, pic1_.begin());
  }
  ColorScale();
}

void ChoixCouleursLogic::Inverse() {
  std::swap(pic1_[0], pic1_[2]);
  std::swap(pic1_[3], pic1_[4]);
  // Only table palettes read this flag; the swaps above cover the mix.
  paletteInversee_ = !paletteInversee_;
  ColorScale();
}

void ChoixCouleursLogic::ChoisitTeinte(int i, Couleur c) {
  if (i < 0 || i >= static_cast<int>(pic1_.size())) return;
  pic1_[i] = c;
  palette_.reset();
  ColorScale();
}

void ChoixCouleursLogic::Charge_FeuilleCouleurs() {
  ChoisitSchema(kSchemaDefaut.schema);
  if (kSchemaDefaut.inverse) Inverse();
}

double ChoixCouleursLogic::DynamiqueValidee() {
  if (const std::optional<double> d = DynamiqueLue(txtDynamique_)) return *d;
  txtDynamique_ = "60";
  return kDynamiqueDefaut;
}

void ChoixCouleursLogic::Accepte() {
  ColorScale();
  // The field was already normalised by ColorScale, so this second read returns the same n, which
  // lies within int16_t.
  scale_.NbCouleurs = static_cast<int16_t>(NiveauxValides());
  scale_.valeurs.echelle = echelleValeurs_;
  scale_.valeurs.dynamique = DynamiqueValidee();
}

std::string ChoixCouleursLogic::NiveauSousPointeur(double y) {
  // The clamp keeps VersInteger within the 16-bit range; a non-finite height, such as one from an
  // empty preview, reads as level 0.
  const double v = std::isfinite(y) ? std::clamp(y, -32768.0, 32767.0) : 0.0;
  return "Niveau " + std::to_string(VersInteger(v));
}

void DessineApercu(Surface& s, const ColourScale& scale, int n) {
  s.SetScale(0, n, 1, -n);
  // Band k spans heights k-1..k in level k's colour; for n = 100, level 1 is at the bottom and
  // level 100 at the top.
  for (int k = 1; k <= n; ++k) s.FilledBox(0, k - 1, 1, k, scale.Niveau(k));
}
