#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "plot/colour_scale_state.h"

// Colour tables sampled into a colour scale: four perceptually uniform
// tables (lowest value first) and a grey scale from black to white.
enum class Palette { Viridis, Cividis, Magma, Inferno, Gris };
inline constexpr std::array<std::string_view, 5> kPalettes = {"Viridis", "Cividis", "Magma",
                                                              "Inferno", "Niveaux de gris"};

struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
};
inline constexpr int kEntreesPalette = 256;
using TablePalette = std::array<Rgb8, kEntreesPalette>;

// The 256 entries of a table, entry 0 for the lowest value.
const TablePalette& Table(Palette p);

// Levels 1..n (n brought into 2..kCouleursMax) of `scale` from the table:
// level k takes the table at position (k - 1) * 255 / (n - 1), interpolated
// linearly between the two neighbouring entries and rounded to the nearest
// integer (halves away from zero); reversed, level k takes the position of
// level n + 1 - k. Levels above n and NbCouleurs are left as they are.
void EchantillonnePalette(Palette p, int n, bool inverse, ColourScale& scale);

// The colour at position t (0..255) of a table, as EchantillonnePalette
// reads it.
Couleur CouleurPalette(const TablePalette& table, double t);
