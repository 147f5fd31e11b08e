/*
 * Builds colour scales from a scheme choice. Table schemes go through EchantillonnePalette;
 * gradient presets go through DegradeDuSchema and MelangeTeintes, which splits each swatch into
 * channel anchors with Decompose and interpolates the levels between them. EchelleDuSchema sets
 * NbCouleurs to kNiveauxSchema whichever branch ran. HextoDecimal serves Decompose, and
 * DynamiqueLue checks a typed dB range.
 */
#include "plot/schemas_couleurs.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/number_text.h"
#include "engine/run_error.h"

int32_t HextoDecimal(std::string_view text) {
  // More than 8 digits is refused before accumulating, since 8 fill 32 bits exactly; "FFFFFFFF"
  // comes back as -1 through the signed cast.
  if (text.empty() || text.size() > 8) return 0;
  uint32_t value = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else {
      return 0;
    }
    value = value * 16 + static_cast<uint32_t>(d);
  }
  return static_cast<int32_t>(value);
}

std::optional<Palette> PaletteDuSchema(SchemaCouleurs schema) {
  // Relies on the enum order: Viridis..Gris follow the four presets in the order of Palette, so
  // Viridis gives rank 0 and Gris rank 4, while the presets give a negative rank.
  const int rang = static_cast<int>(schema) - static_cast<int>(SchemaCouleurs::Viridis);
  if (rang < 0) return std::nullopt;
  return static_cast<Palette>(rang);
}

namespace {

struct Ancre {
  int16_t r = 0, g = 0, b = 0;
};

// A swatch colour split the way the colour value's hexadecimal text reads:
// two digits at a time from the right, red first; a missing pair is 0.
Ancre Decompose(Couleur c) {
  char buf[16];
  // Pairs are read from the right end of this text: "FF8000" gives red 0, green 0x80 and blue
  // 0xFF. Odd text leaves one digit for the last pair, so "ABC" gives 0xBC, 0xA and 0.
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(c));
  const std::string_view hex(buf);
  auto paire = [&](size_t g) -> int16_t {
    if (hex.size() <= 2 * g) return 0;
    const size_t end = hex.size() - 2 * g;
    const size_t start = end >= 2 ? end - 2 : 0;
    return static_cast<int16_t>(HextoDecimal(hex.substr(start, end - start)));
  };
  return {paire(0), paire(1), paire(2)};
}

Ancre PlusGrande(Ancre a, Ancre b) {
  return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b)};
}

int16_t Arrondi(double v) {
  return VersInteger(v);
}

// a + (b - a) * num / den, the product in integers, the division in double.
int16_t Interpole(int16_t a, int16_t b, int num, int den) {
  // Example: a = 0, b = 255, num = 1 and den = 3 give 85.0 before Arrondi.
  return Arrondi(a + static_cast<double>((b - a) * num) / den);
}

void Niveau(ColourScale& s, int k, Ancre a, Ancre b, int num, int den) {
  s.Rouge[k] = Interpole(a.r, b.r, num, den);
  s.Vert[k] = Interpole(a.g, b.g, num, den);
  s.Bleu[k] = Interpole(a.b, b.b, num, den);
}

}  // namespace

Couleur PlusGrandeTeinte(Couleur a, Couleur b) {
  const Ancre c = PlusGrande(Decompose(a), Decompose(b));
  return RGB(c.r, c.g, c.b);
}

Teintes Renverse(Teintes t) {
  // Both the ends and the two intermediate anchors are swapped, so each intermediate anchor stays
  // beside the end it sat next to.
  std::swap(t[0], t[2]);
  std::swap(t[3], t[4]);
  return t;
}

void MelangeTeintes(MelangeCouleurs mode, const Teintes& t, int n, ColourScale& scale) {
  Ancre a1 = Decompose(t[0]), a2 = Decompose(t[1]), a3 = Decompose(t[2]);
  // a4 and a5 are read from the swatches only in the manual mode; the automatic mode derives them
  // below, and the linear modes never use them.
  Ancre a4, a5;
  if (mode == MelangeCouleurs::TroisManuel) {
    a4 = Decompose(t[3]);
    a5 = Decompose(t[4]);
  }
  // h is the number of levels in the lower half; n = 100 gives h = 50.
  const int h = n / 2;
  if (mode == MelangeCouleurs::DeuxLineaire || mode == MelangeCouleurs::TroisLineaire) {
    if (mode == MelangeCouleurs::DeuxLineaire) {
      a2 = {Arrondi((a1.r + a3.r) / 2.0), Arrondi((a1.g + a3.g) / 2.0),
            Arrondi((a1.b + a3.b) / 2.0)};
    }
    // The lower half goes from a1 toward a2 with num 0..h-1 over h + 1, so level 1 takes a1 and a2
    // is not reached. The upper half starts one step past a2 and ends short of a3. For n = 100,
    // level 51 is a2 + (a3 - a2) / 51.
    for (int k = 1; k <= h; ++k) Niveau(scale, k, a1, a2, k - 1, h + 1);
    for (int k = h + 1; k <= n; ++k) Niveau(scale, k, a2, a3, k - h, n - h + 1);
    return;
  }
  if (mode == MelangeCouleurs::TroisAutomatique) {
    a4 = PlusGrande(a2, a1);
    a5 = PlusGrande(a3, a2);
  }
  // q and m split each half again; n = 100 gives q = 25 and m = 75, so the segments cover levels
  // 1..25, 26..50, 51..75 and 76..100.
  const int q = h / 2;
  const int m = h + (n - h) / 2;
  for (int k = 1; k <= q; ++k) Niveau(scale, k, a1, a4, k - 1, q + 1);
  for (int k = q + 1; k <= h; ++k) Niveau(scale, k, a4, a2, k - q, h - q + 1);
  for (int k = h + 1; k <= m; ++k) Niveau(scale, k, a2, a5, k - h, m - h + 1);
  for (int k = m + 1; k <= n; ++k) Niveau(scale, k, a5, a3, k - m, n - m + 1);
}

std::optional<Degrade> DegradeDuSchema(SchemaCouleurs schema) {
  // Fills swatches 3 and 4 of the presets whose mode does not read them.
  constexpr Couleur kSans = RGB(0, 0, 0);  // a swatch the preset leaves alone
  switch (schema) {
    case SchemaCouleurs::Rainbow:
      return Degrade{MelangeCouleurs::TroisAutomatique,
                     3,
                     {RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 0, 0), kSans, kSans}};
    case SchemaCouleurs::Fiery:
      return Degrade{
          MelangeCouleurs::TroisManuel,
          5,
          {RGB(255, 255, 0), RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 0, 0), RGB(0, 0, 255)}};
    case SchemaCouleurs::Earth:
      return Degrade{
          MelangeCouleurs::TroisManuel,
          5,
          {RGB(0, 0, 128), RGB(0, 128, 0), RGB(255, 255, 0), RGB(0, 255, 255), RGB(128, 64, 64)}};
    case SchemaCouleurs::Marine:
      return Degrade{MelangeCouleurs::TroisLineaire,
                     3,
                     {RGB(128, 128, 255), RGB(0, 100, 100), RGB(255, 255, 128), kSans, kSans}};
    default:
      return std::nullopt;
  }
}

ColourScale EchelleDuSchema(ChoixSchema choix) {
  ColourScale s;
  if (const std::optional<Palette> p = PaletteDuSchema(choix.schema)) {
    // Tables are reversed by sampling their positions backwards, and presets by swapping their
    // swatches before mixing.
    EchantillonnePalette(*p, kNiveauxSchema, choix.inverse, s);
  } else if (const std::optional<Degrade> d = DegradeDuSchema(choix.schema)) {
    MelangeTeintes(d->melange, choix.inverse ? Renverse(d->teintes) : d->teintes, kNiveauxSchema,
                   s);
  }
  s.NbCouleurs = kNiveauxSchema;
  return s;
}

ColourScale EchelleDefaut() {
  return EchelleDuSchema(kSchemaDefaut);
}

std::optional<double> DynamiqueLue(std::string_view texte) {
  double d = 0.0;
  try {
    d = LitNombre(texte);
  } catch (const RunError&) {
    return std::nullopt;
  }
  // The negated test also turns away NaN, since every comparison with it is false.
  if (!(d >= 1.0 && d <= kDynamiqueMax)) return std::nullopt;
  return d;
}
