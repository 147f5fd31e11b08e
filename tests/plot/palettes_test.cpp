/*
 * Tests the built-in palettes against CSV tables stored under the source tree, and tests
 * EchantillonnePalette, which samples n levels of a palette into a ColourScale. LitCsv reads the
 * index,r,g,b rows. Attendue recomputes the expected colour of level k by linear interpolation
 * between the 256 entries. The level count is brought into 2..kCouleursMax. Levels above n and
 * NbCouleurs are left untouched.
 */
#include "plot/palettes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The table as published: index,red,green,blue rows after a header.
std::vector<Rgb8> LitCsv(const std::string& nom) {
  // If the file cannot be opened, the table comes back empty, and the size check of 256 fails.
  std::ifstream f(std::string(MARV_SOURCE_DIR) + "/src/plot/palettes/" + nom + ".csv");
  std::vector<Rgb8> t;
  std::string ligne;
  // Drops the header line.
  std::getline(f, ligne);
  while (std::getline(f, ligne)) {
    std::istringstream in(ligne);
    int i = 0, r = 0, g = 0, b = 0;
    char c = 0;
    in >> i >> c >> r >> c >> g >> c >> b;
    // Indices must run 0, 1, 2 and so on with no gap.
    EXPECT_EQ(i, static_cast<int>(t.size()));
    t.push_back({static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
  }
  return t;
}

// Level k of n (reversed or not) by linear interpolation in the CSV, written
// out here from the definition of the sampling.
Couleur Attendue(const std::vector<Rgb8>& t, int k, int n, bool inverse) {
  // Level 1 maps to entry 0 and level n to entry 255, or the reverse when inverse is set. For n =
  // 3, k = 2: pos = 127.5, i = 127, f = 0.5, halfway between entries 127 and 128. Capping i at 254
  // keeps i + 1 in range: at pos 255, f = 1 and entry 255 is returned exactly.
  const double pos = (inverse ? n - k : k - 1) * 255.0 / (n - 1);
  const int i = std::min(static_cast<int>(std::floor(pos)), 254);
  const double f = pos - i;
  auto mix = [&](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
  return RGB(mix(t[i].r, t[i + 1].r), mix(t[i].g, t[i + 1].g), mix(t[i].b, t[i + 1].b));
}

struct Tables {
  Palette palette;
  const char* nom;
};
const Tables kTables[] = {{Palette::Viridis, "viridis"},
                          {Palette::Cividis, "cividis"},
                          {Palette::Magma, "magma"},
                          {Palette::Inferno, "inferno"}};

TEST(Palettes, BuiltInTablesAreThePublishedOnes) {
  for (const Tables& p : kTables) {
    SCOPED_TRACE(p.nom);
    const std::vector<Rgb8> csv = LitCsv(p.nom);
    ASSERT_EQ(csv.size(), 256u);
    for (int i = 0; i < 256; ++i) {
      // Sampled at every entry (256 levels), the table comes back as it is.
      const Couleur c = CouleurPalette(Table(p.palette), i);
      ASSERT_EQ(c, RGB(csv[i].r, csv[i].g, csv[i].b)) << i;
    }
  }
}

TEST(Palettes, LevelsSampleTheTableLinearly) {
  struct Cas {
    int n;
    bool inverse;
  };
  const Cas cas[] = {{2, false}, {100, false}, {200, true}, {3, true}};
  for (const Tables& p : kTables) {
    const std::vector<Rgb8> csv = LitCsv(p.nom);
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(p.nom) + " n=" + std::to_string(c.n) +
                   (c.inverse ? " reversed" : ""));
      ColourScale s;
      // This marker just above n must survive sampling.
      s.Rouge[c.n + 1] = 7;  // levels above n are left alone
      EchantillonnePalette(p.palette, c.n, c.inverse, s);
      for (int k = 1; k <= c.n; ++k) ASSERT_EQ(s.Niveau(k), Attendue(csv, k, c.n, c.inverse)) << k;
      // The marker is checked only when n + 1 lies inside the scale.
      EXPECT_EQ(s.Rouge[c.n + 1], c.n + 1 <= kCouleursMax ? 7 : s.Rouge[c.n + 1]);
      EXPECT_EQ(s.NbCouleurs, 0);
      // Ends are the table's ends exactly.
      const Rgb8 bas = csv[c.inverse ? 255 : 0], haut = csv[c.inverse ? 0 : 255];
      EXPECT_EQ(s.Niveau(1), RGB(bas.r, bas.g, bas.b));
      EXPECT_EQ(s.Niveau(c.n), RGB(haut.r, haut.g, haut.b));
    }
  }
}

TEST(Palettes, GreyRunsFromBlackToWhite) {
  ColourScale s;
  EchantillonnePalette(Palette::Gris, 2, false, s);
  EXPECT_EQ(s.Niveau(1), RGB(0, 0, 0));
  EXPECT_EQ(s.Niveau(2), RGB(255, 255, 255));
  EchantillonnePalette(Palette::Gris, 4, true, s);
  EXPECT_EQ(s.Niveau(1), RGB(255, 255, 255));
  // Reversed with n = 4, positions are (4 - k) * 255 / 3: 255, 170, 85 and 0.
  EXPECT_EQ(s.Niveau(2), RGB(170, 170, 170));
  EXPECT_EQ(s.Niveau(3), RGB(85, 85, 85));
  EXPECT_EQ(s.Niveau(4), RGB(0, 0, 0));
}

TEST(Palettes, LevelCountsOutsideTheScaleAreBroughtIntoIt) {
  ColourScale s;
  EchantillonnePalette(Palette::Gris, 1, false, s);  // as 2
  EXPECT_EQ(s.Niveau(2), RGB(255, 255, 255));
  EchantillonnePalette(Palette::Gris, 5000, false, s);  // as 200
  EXPECT_EQ(s.Niveau(200), RGB(255, 255, 255));
  EXPECT_EQ(s.Niveau(101), RGB(128, 128, 128));  // 100 * 255 / 199 = 128.1
}

}  // namespace
