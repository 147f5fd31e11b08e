/*
 * Tests EcritGrilleVue, which writes the model's grid as CSV text through a callback. The text is
 * a header naming i, j and each variable, then one row per node, with i outer and j inner. Texte
 * collects every chunk the callback receives, and Lignes splits the text on newlines. One test
 * reads each value back as a float and compares it exactly. The other shows that, with region set,
 * only nodes inside the current X and Y window are written.
 */
#include "plot/grille_csv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "grids.h"

namespace {

// The callback returns true so that writing goes on. At least one chunk, the header, is always
// expected.
std::string Texte(const PlotModel& m, bool region, int64_t pas = 1) {
  std::string texte;
  int morceaux = 0;
  EcritGrilleVue(m, region, pas, [&](std::string_view t) {
    texte += t;
    ++morceaux;
    return true;
  });
  EXPECT_GE(morceaux, 1);
  return texte;
}

std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  std::istringstream in(texte);
  for (std::string l; std::getline(in, l);) lignes.push_back(l);
  return lignes;
}

TEST(EcritGrilleVue, EveryNodeReadsBackAsTheSameSingle) {
  PlotModel m;
  Grille g = GrilleAnalyse(7, 5);
  g(4, 3, 2) = 1.0f / 3.0f;
  // This is the negative of the smallest normal float, so it reads back equal only if the text
  // keeps full precision.
  g(6, 7, 5) = -1.17549435e-38f;
  ChargeGrille(m, std::move(g), NomsAnalyse());
  const std::vector<std::string> lignes = Lignes(Texte(m, false));
  // One header line plus 7 * 5 node rows.
  ASSERT_EQ(lignes.size(), 1u + 7 * 5);
  EXPECT_EQ(lignes[0], "i,j,Time,Fréquencies,Périod,Power spectrum,Amplitude,Phase");
  size_t n = 1;
  for (int i = 1; i <= 7; ++i) {
    for (int j = 1; j <= 5; ++j, ++n) {
      std::istringstream l(lignes[n]);
      std::string champ;
      std::getline(l, champ, ',');
      ASSERT_EQ(champ, std::to_string(i));
      std::getline(l, champ, ',');
      ASSERT_EQ(champ, std::to_string(j));
      for (int k = 1; k <= 6; ++k) {
        ASSERT_TRUE(std::getline(l, champ, ','));
        ASSERT_EQ(std::strtof(champ.c_str(), nullptr), m.Grille(k, i, j)) << lignes[n];
      }
    }
  }
}

TEST(EcritGrilleVue, TheRegionShownKeepsTheNodesInsideTheWindowOnALogAxis) {
  PlotModel m;
  ChargeGrille(m, GrilleAnalyse(10, 9), NomsAnalyse());
  ASSERT_EQ(m.YBase, 2.0f);
  EXPECT_EQ(Lignes(Texte(m, true)).size(), 1u + 10 * 9);  // the whole grid is shown
  m.XMin = 2.0f;                                          // times 2..3: i = 4..6
  m.XMax = 3.0f;
  // The frequencies rise by a quarter octave per row from 1 / 128 (j = 1).
  m.YMin = -7.1f;
  m.YMax = -6.4f;  // j = 1..3
  // YBase is 2, so the Y window is in exponents. With j = 1, 2, 3 and 4 at -7, -6.75, -6.5 and
  // -6.25, the window -7.1..-6.4 keeps j = 1..3, which gives nine rows.
  const std::vector<std::string> lignes = Lignes(Texte(m, true));
  std::vector<std::string> noeuds;
  // Single-digit i and j make the first three characters exactly "i,j".
  for (size_t n = 1; n < lignes.size(); ++n) noeuds.push_back(lignes[n].substr(0, 3));
  EXPECT_EQ(noeuds, (std::vector<std::string>{"4,1", "4,2", "4,3", "5,1", "5,2", "5,3", "6,1",
                                              "6,2", "6,3"}));
  m.XMin = 50;  // nothing shown: the header alone
  m.XMax = 60;
  EXPECT_EQ(Lignes(Texte(m, true)).size(), 1u);
}

}  // namespace
