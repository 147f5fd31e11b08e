#include "engine/grille_csv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A grid of nvar variables, variable k of node (i, j) a value whose text is
// long (nine digits and an exponent) and never repeats.
Grille GrilleLongue(int nvar, int ni, int nj) {
  Grille g(nvar, ni, nj);
  for (int k = 1; k <= nvar; ++k) {
    for (int i = 1; i <= ni; ++i) {
      for (int j = 1; j <= nj; ++j) g(k, i, j) = -1.23456789e-20f * (k + i * 7.1f + j * 0.37f);
    }
  }
  return g;
}

std::vector<std::string> Noms(int nvar) {
  std::vector<std::string> noms(1);
  for (int k = 1; k <= nvar; ++k) noms.push_back("v" + std::to_string(k));
  return noms;
}

// Rows as wide as 40 variables of the longest Singles, each read back.
TEST(EcritGrilleCsv, WideRowsReadBack) {
  const Grille g = GrilleLongue(40, 3, 2);
  std::string texte;
  EcritGrilleCsv(
      [&](std::string_view t) {
        texte += t;
        return true;
      },
      g, Noms(40), 1);
  std::istringstream in(texte);
  std::string ligne;
  std::getline(in, ligne);
  EXPECT_TRUE(ligne.starts_with("i,j,v1,v2,")) << ligne;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 2; ++j) {
      ASSERT_TRUE(std::getline(in, ligne));
      std::istringstream l(ligne);
      std::string champ;
      std::getline(l, champ, ',');
      EXPECT_EQ(champ, std::to_string(i));
      std::getline(l, champ, ',');
      EXPECT_EQ(champ, std::to_string(j));
      for (int k = 1; k <= 40; ++k) {
        ASSERT_TRUE(std::getline(l, champ, ','));
        EXPECT_EQ(std::strtof(champ.c_str(), nullptr), g(k, i, j)) << k;
      }
    }
  }
}

// Samples of a decimated run, and a window on variables the grid lacks.
TEST(EcritGrilleCsv, SamplesOfTheHopAndMissingWindowVariables) {
  const Grille g = GrilleLongue(2, 3, 1);
  auto texte = [&](const std::optional<FenetreNoeuds>& f) {
    std::string t;
    EcritGrilleCsv(
        [&](std::string_view s) {
          t += s;
          return true;
        },
        g, Noms(2), 4, f);
    return t;
  };
  const std::string tout = texte(std::nullopt);
  EXPECT_NE(tout.find("\n1,1,"), std::string::npos);
  EXPECT_NE(tout.find("\n5,1,"), std::string::npos);
  EXPECT_NE(tout.find("\n9,1,"), std::string::npos);
  EXPECT_EQ(texte(FenetreNoeuds{3, 1, -1, 1, -1, 1}), "i,j,v1,v2\n");
  EXPECT_EQ(texte(FenetreNoeuds{0, 1, -1, 1, -1, 1}), "i,j,v1,v2\n");
}

// An output that fails takes no more blocks: the rows stop.
TEST(EcritGrilleCsv, AFailedWriteStopsTheRows) {
  const Grille g = GrilleLongue(6, 20000, 10);  // about 16 MB of text
  int blocs = 0;
  EcritGrilleCsv(
      [&](std::string_view) {
        ++blocs;
        return false;
      },
      g, Noms(6), 1);
  EXPECT_EQ(blocs, 1);
}

}  // namespace
