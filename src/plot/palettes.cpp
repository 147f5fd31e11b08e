/*
 * Maps a Palette to its 256-entry table and samples it into a colour scale. Table picks the table,
 * CouleurPalette interpolates between two neighbouring entries at a fractional position, and
 * EchantillonnePalette spreads n evenly spaced positions over 0..255 and writes their channels
 * into levels 1..n.
 */
#include "plot/palettes.h"

#include <algorithm>
#include <cmath>

extern const TablePalette kTableViridis;
extern const TablePalette kTableCividis;
extern const TablePalette kTableMagma;
extern const TablePalette kTableInferno;

namespace {

// Entry i is (i, i, i), so entry 0 is black and entry 255 white.
TablePalette TableGris() {
  TablePalette t;
  for (int i = 0; i < kEntreesPalette; ++i) {
    const auto v = static_cast<uint8_t>(i);
    t[static_cast<size_t>(i)] = {v, v, v};
  }
  return t;
}

int Interpole(uint8_t a, uint8_t b, double f) {
  // std::lround rounds halves away from zero, so a channel halfway between 10 and 11 becomes 11.
  return static_cast<int>(std::lround(a + (b - a) * f));
}

}  // namespace

const TablePalette& Table(Palette p) {
  // Built on the first call and kept afterwards; Gris falls through the switch to this table.
  static const TablePalette gris = TableGris();
  switch (p) {
    case Palette::Viridis:
      return kTableViridis;
    case Palette::Cividis:
      return kTableCividis;
    case Palette::Magma:
      return kTableMagma;
    case Palette::Inferno:
      return kTableInferno;
    case Palette::Gris:
      break;
  }
  return gris;
}

Couleur CouleurPalette(const TablePalette& table, double t) {
  t = std::clamp(t, 0.0, static_cast<double>(kEntreesPalette - 1));
  // i stops at 254 so that i + 1 still indexes the table: t = 255 gives i = 254 and f = 1, which
  // is entry 255 exactly.
  const int i = std::min(static_cast<int>(t), kEntreesPalette - 2);
  const double f = t - i;
  const Rgb8 a = table[static_cast<size_t>(i)], b = table[static_cast<size_t>(i) + 1];
  return RGB(Interpole(a.r, b.r, f), Interpole(a.g, b.g, f), Interpole(a.b, b.b, f));
}

void EchantillonnePalette(Palette p, int n, bool inverse, ColourScale& scale) {
  n = std::clamp(n, 2, kCouleursMax);
  const TablePalette& table = Table(p);
  for (int k = 1; k <= n; ++k) {
    const int rang = inverse ? n - k : k - 1;
    // Example: n = 5 gives positions 0, 63.75, 127.5, 191.25 and 255; reversed, level 1 takes 255.
    const Couleur c = CouleurPalette(table, rang * double{kEntreesPalette - 1} / (n - 1));
    scale.Rouge[static_cast<size_t>(k)] = static_cast<int16_t>(RougeDe(c));
    scale.Vert[static_cast<size_t>(k)] = static_cast<int16_t>(VertDe(c));
    scale.Bleu[static_cast<size_t>(k)] = static_cast<int16_t>(BleuDe(c));
  }
}
