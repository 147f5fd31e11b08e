#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/surface.h"
#include "plot/colour_scale_state.h"
#include "plot/palettes.h"

// The colour schemes of the colour scale: gradients mixed from five anchor
// swatches (the presets and the mix modes), the sampled tables of
// plot/palettes.h, and the scale the plot starts with.

// The four gradient presets, then the sampled tables in the order of
// kPalettes.
enum class SchemaCouleurs { Rainbow, Fiery, Earth, Marine, Viridis, Cividis, Magma, Inferno, Gris };
inline constexpr std::array<std::string_view, 9> kSchemasCouleurs = {
    "Rainbow",    "Fiery",      "Earth",      "Marine",    kPalettes[0],
    kPalettes[1], kPalettes[2], kPalettes[3], kPalettes[4]};

// The table a scheme samples; none for the gradient presets.
std::optional<Palette> PaletteDuSchema(SchemaCouleurs schema);

enum class MelangeCouleurs { DeuxLineaire, TroisLineaire, TroisAutomatique, TroisManuel };
inline constexpr std::array<std::string_view, 4> kMelangesCouleurs = {
    "2 Color Linear", "3 Color Linear", "3 Color Automatic Mix", "3 Color Manual Mix"};

// The level count a scheme sets, and the largest dB range.
inline constexpr int kNiveauxSchema = 100;
inline constexpr double kDynamiqueMax = 400.0;

// Value of hexadecimal digits (upper or lower case, at most 8); 0 for an
// empty text or any other character.
int32_t HextoDecimal(std::string_view text);

// The five anchor swatches: the lowest colour, the middle, the highest, and
// the two intermediate anchors of the manual mix.
using Teintes = std::array<Couleur, 5>;

// The channel-wise larger of two swatches: the automatic mix's anchor
// between them.
Couleur PlusGrandeTeinte(Couleur a, Couleur b);

// Swatches 0 and 2, and 3 and 4, swapped: the gradient upside down.
Teintes Renverse(Teintes t);

// Levels 1..n of `scale` mixed from the swatches: linearly through the
// middle swatch (the two-colour mix takes its mean of the ends instead), or
// through four segments whose intermediate anchors are the swatches 3 and 4
// (manual) or the channel-wise larger of their neighbours (automatic).
void MelangeTeintes(MelangeCouleurs mode, const Teintes& t, int n, ColourScale& scale);

// A gradient preset: its mix mode and its first `nombre` swatches (the
// others stay as they were; its mix does not use them).
struct Degrade {
  MelangeCouleurs melange;
  int nombre;
  Teintes teintes;
};
// None for the table schemes.
std::optional<Degrade> DegradeDuSchema(SchemaCouleurs schema);

// A scheme, upside down or not.
struct ChoixSchema {
  SchemaCouleurs schema;
  bool inverse = false;
};
inline constexpr ChoixSchema kSchemaDefaut{SchemaCouleurs::Fiery, true};

// The scale of a scheme as the colour dialog accepts it: kNiveauxSchema
// levels, values mapped linearly.
ColourScale EchelleDuSchema(ChoixSchema choix);
// The scale the plot starts with: "Fiery" reversed.
ColourScale EchelleDefaut();

// The dB range typed in a field: its leading number when within
// 1..kDynamiqueMax; none otherwise.
std::optional<double> DynamiqueLue(std::string_view texte);
