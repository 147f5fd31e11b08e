#include "plot/valeurs_niveaux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "grids.h"
#include "plot/coloriage.h"
#include "plot/documentation.h"
#include "plot/plot_model.h"
#include "plot/souris.h"
#include "surface_double.h"

namespace {

TEST(NiveauDecibels, LevelsOfATableOfValues) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Cas {
    double value, reference, dynamique;
    int nb, level;
  };
  const Cas cas[] = {
      {1, 1, 60, 100, 100},    // the reference is the top level
      {1e-6, 1, 60, 100, 1},   // the bottom of the range
      {1e-7, 1, 60, 100, 1},   // below it: the floor
      {1e-30, 1, 60, 100, 1},  //
      {0, 1, 60, 100, 1},      // no logarithm: the floor
      {-2, 1, 60, 100, 1},     //
      {nan, 1, 60, 100, 1},    //
      {4, 1, 60, 100, 100},    // above the reference
      {1e-3, 1, 60, 100, 50},  // -30 dB: 50.5, halves to even
      {0.1, 1, 60, 100, 84},   // -10 dB: 83.5, halves to even
      {1e-5, 1, 60, 100, 18},  // -50 dB: 17.5
      {0.5, 1, 60, 100, 95},   // -3.01 dB: 95.03
      {2e-3, 2, 60, 100, 50},  // relative to the reference
      {1e-2, 1, 40, 2, 2},     // -20 of 40 dB over two levels: 1.5
      {1e-2, 1, 20, 2, 1},     // the bottom of a 20 dB range
      {1e-2, 0, 60, 100, 1},   // no reference
      {1, 1, 60, 300, 200},    // beyond the colour arrays
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(NiveauDecibels(c.value, c.reference, c.dynamique, c.nb), c.level)
        << c.value << " / " << c.reference << " over " << c.dynamique << " dB, " << c.nb;
  }
}

// The paint's table of thresholds gives every float the level NiveauDecibels
// gives it: on both sides of each threshold, and on a sweep of the floats
// over the whole range and beyond, for level counts, ranges and references
// where levels fall on halves (ties) and where the range is cut at 200.
TEST(CorrespondanceDecibels, ThresholdsGiveTheLevelsOfTheLogarithm) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Cas {
    double reference, dynamique;
    int nb;
  };
  const Cas cas[] = {{1, 60, 100}, {1e4, 80, 2},   {3.7e-9, 45.5, 17}, {2.5e20, 120, 200},
                     {1, 60, 300}, {1e-30, 60, 7}, {1, 1e-3, 5},       {1, 60, 1},
                     {0, 60, 100}, {inf, 60, 100}};
  for (const Cas& c : cas) {
    const CorrespondanceNiveaux map =
        Correspondance({EchelleValeurs::Decibels, c.dynamique, 0}, 0, 0, c.reference, c.nb);
    auto attendu = [&](float v) { return NiveauDecibels(v, c.reference, c.dynamique, c.nb); };
    const std::string ou = std::to_string(c.reference) + ", " + std::to_string(c.nb);
    for (int k = 0; k < map.nbSeuils; ++k) {
      const float s = map.seuils[k];
      EXPECT_EQ(map.Niveau(s), attendu(s)) << ou << " at threshold " << k;
      EXPECT_EQ(attendu(s), k + 2) << ou;
      const float avant = std::nextafter(s, 0.0f);
      EXPECT_EQ(map.Niveau(avant), attendu(avant)) << ou << " below threshold " << k;
    }
    const double debut = std::max(c.reference * 1e-12, 1e-38),
                 fin = std::min(c.reference * 1e3, 3e38);
    for (uint32_t bits = std::bit_cast<uint32_t>(static_cast<float>(debut));
         std::bit_cast<float>(bits) < fin; bits += 10007) {
      const float v = std::bit_cast<float>(bits);
      ASSERT_EQ(map.Niveau(v), attendu(v)) << ou << " at " << v;
    }
    for (float v : {0.0f, -0.0f, -1.0f, inf, -inf, std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max()}) {
      EXPECT_EQ(map.Niveau(v), attendu(v)) << ou << " at " << v;
    }
  }
}

TEST(EtiquetteLegende, LabelsFollowTheMapping) {
  ReglageValeurs lineaire;
  ReglageValeurs db{EchelleValeurs::Decibels, 60, 0};
  ReglageValeurs db40{EchelleValeurs::Decibels, 40, 0};
  ReglageValeurs dbFaux{EchelleValeurs::Decibels, -5, 0};
  ReglageValeurs variance{EchelleValeurs::Variance, 60, 2};
  ReglageValeurs sansVariance{EchelleValeurs::Variance, 60, 0};
  struct Cas {
    const ReglageValeurs& r;
    double lo, hi;
    int k;
    const char* label;
  };
  const Cas cas[] = {
      {lineaire, 0, 19, 1, "0.00E+00"},
      {lineaire, 0, 19, 20, "1.90E+01"},
      {lineaire, 0, 19, 4, "3.00E+00"},
      {db, 0, 19, 1, "-60.0 dB"},
      {db, 0, 19, 2, "-56.8 dB"},
      {db, 0, 19, 20, "0.0 dB"},
      {db40, 5, 7, 11, "-18.9 dB"},
      {dbFaux, 0, 1, 1, "-60.0 dB"},
      {variance, 0, 38, 20, "1.90E+01 σ²"},
      {variance, 0, 38, 1, "0.00E+00 σ²"},
      {variance, 0, 0.38, 11, "1.00E-01 σ²"},
      {sansVariance, 0, 19, 20, "1.90E+01"},
  };
  for (const Cas& c : cas) EXPECT_EQ(EtiquetteLegende(c.r, c.lo, c.hi, c.k), c.label) << c.k;
}

TEST(TexteValeur, ReadOutFollowsTheMapping) {
  EXPECT_EQ(TexteValeur({}, 0, 12.5), "1.25E+01");
  EXPECT_EQ(TexteValeur({EchelleValeurs::Decibels, 60, 0}, 10, 1), "-10.0 dB");
  EXPECT_EQ(TexteValeur({EchelleValeurs::Decibels, 60, 0}, 10, 0), "-∞ dB");
  EXPECT_EQ(TexteValeur({EchelleValeurs::Variance, 60, 4}, 0, 2), "5.00E-01 σ²");
}

TEST(VarianceCourbes, VarianceOfTheSamplesShown) {
  const std::vector<float> s = {99, 1, 2, 3, 4, 1000};  // element 0 unused, 5 past Nmax
  EntreesCourbes c;
  c.Signal = s;
  c.Nmax = 4;
  EXPECT_DOUBLE_EQ(VarianceCourbes(c), 5.0 / 3.0);
  c.Nmax = 40;  // cut to the samples there are
  EXPECT_GT(VarianceCourbes(c), 1000.0);
  EXPECT_EQ(VarianceCourbes(EntreesCourbes{}), 0.0);
}

// A grid with X = i, Y = j and variable 3 = 10^(-(i + j) / 2): a power
// falling by 10 dB per node along each axis.
PlotModel ModeleDecroissant(int n) {
  Grille g(3, n, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      g(1, i, j) = static_cast<float>(i);
      g(2, i, j) = static_cast<float>(j);
      g(3, i, j) = static_cast<float>(std::pow(10.0, -(i + j) / 2.0));
    }
  }
  PlotModel m;
  m.Grille = Grille(g);
  Initialise(m);
  m.VarCouleur = 3;
  return m;
}

TEST(ReferenceDecibels, LargestValueInsideTheVisibleWindow) {
  PlotModel m = ModeleDecroissant(5);
  EXPECT_FLOAT_EQ(ReferenceDecibels(m), 0.1f);  // node (1, 1)
  m.XMin = 3;                                   // zoomed: node (3, 1) is the largest shown
  EXPECT_FLOAT_EQ(ReferenceDecibels(m), 1e-2f);
  m.YMin = 2.5f;  // and rows from 3: node (3, 3)
  EXPECT_FLOAT_EQ(ReferenceDecibels(m), 1e-3f);
  m.XMin = 6;  // nothing visible: the overall largest
  EXPECT_FLOAT_EQ(ReferenceDecibels(m), 0.1f);
  m.VarCouleur = 0;
  EXPECT_EQ(ReferenceDecibels(m), 0.0);
}

// The largest value at the visible nodes, scanned node by node (j outer, i
// inner) as the definition says: the first visible value, raised by every
// later one above it.
double PlusGrandParNoeud(const PlotModel& m) {
  const Grille& g = m.Grille;
  bool trouve = false;
  float plus = 0;
  for (int j = 1; j <= m.NJ; ++j) {
    for (int i = 1; i <= m.NI; ++i) {
      const float x = g(1, i, j), y = g(2, i, j), v = g(3, i, j);
      if (m.XMin <= x && x <= m.XMax && m.YMin <= y && y <= m.YMax && (!trouve || v > plus)) {
        plus = v;
        trouve = true;
      }
    }
  }
  return trouve ? plus : m.MaxDe(3);
}

// Zoomed windows on grids whose nodes lie on a lattice (the read of the
// visible rows and columns only) and on grids whose do not, long enough for
// the vector lanes and their tails: the same node as the node-by-node scan,
// NaN values passed over unless the first visible node holds one.
TEST(ReferenceDecibels, SameNodeOnLatticesAndOtherGrids) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Cas {
    const char* nom;
    bool lattice;
    float xmin, xmax, ymin, ymax;
    std::vector<std::array<int, 2>> nans;  // nodes holding NaN
  };
  const Cas cas[] = {
      {"middle", true, 7, 61, 2, 4, {}},
      {"one column", true, 30, 30, 1, 5, {}},
      {"tail of the lanes", true, 1, 13, 3, 3, {}},
      {"NaNs passed over", true, 3, 50, 1, 5, {{{10, 2}}, {{6, 1}}}},
      {"NaN first", true, 3, 50, 1, 5, {{{4, 1}}}},
      {"nothing shown", true, 80, 90, 1, 5, {}},
      {"off the lattice", false, 7, 61, 2, 4, {}},
      {"off the lattice, NaN first", false, 3, 50, 1, 5, {{{4, 1}}}},
  };
  for (const Cas& c : cas) {
    const int ni = 70, nj = 5;
    Grille g(3, ni, nj);
    for (int j = 1; j <= nj; ++j) {
      for (int i = 1; i <= ni; ++i) {
        // Columns not in order, so the visible ones make several runs.
        g(1, i, j) = static_cast<float>(i % 2 == 0 ? i : ni + 1 - i);
        g(2, i, j) = static_cast<float>(j);
        g(3, i, j) = static_cast<float>(std::fmod(i * 37.0 + j * 101.0, 97.0));
      }
    }
    if (!c.lattice) g(2, ni, nj) = 2.5f;
    for (const auto& n : c.nans) g(3, n[0], n[1]) = nan;
    PlotModel m;
    m.Grille = Grille(g);
    Initialise(m);
    m.VarCouleur = 3;
    m.XMin = c.xmin;
    m.XMax = c.xmax;
    m.YMin = c.ymin;
    m.YMax = c.ymax;
    const double attendu = PlusGrandParNoeud(m);
    const double obtenu = ReferenceDecibels(m);
    if (std::isnan(attendu)) {
      EXPECT_TRUE(std::isnan(obtenu)) << c.nom;
    } else {
      EXPECT_EQ(obtenu, attendu) << c.nom;
    }
  }
}

TEST(ColorierDecibels, CellsTakeTheirLevelRelativeToThePaintedRegion) {
  PlotModel m = ModeleDecroissant(4);
  ColourScale scale;
  for (int k = 1; k <= kCouleursMax; ++k) scale.Rouge[k] = static_cast<int16_t>(k);
  scale.NbCouleurs = 7;  // 10 dB per level over 60 dB
  scale.valeurs = {EchelleValeurs::Decibels, 60, 0};
  m.XMin = 2;  // the largest shown: node (2, 1), 10^-1.5
  m.DX = m.XMax - m.XMin;
  m.DY = m.YMax - m.YMin;
  SurfaceDouble plot(300, 300, false), legend(40, 200);
  plot.SetScale(m.XMin - 0.25 * m.DX, m.YMax + 0.1 * m.DY, 1.35 * m.DX, -1.35 * m.DY);
  ColorieParBoites(m, scale, plot, &legend);
  ASSERT_EQ(plot.boxes.size(), 6u);  // 2 columns x 3 rows of cells
  for (const auto& b : plot.boxes) {
    const int i = static_cast<int>(b.x1), j = static_cast<int>(b.y1);
    const double mean = MoyenneCellule(m.Grille, 3, i, j);
    const double db = 10 * std::log10(mean / std::pow(10.0, -1.5));
    const int expected = std::max(1, static_cast<int>(std::nearbyint((db + 60) * 6 / 60 + 1)));
    EXPECT_EQ(RougeDe(b.colour), expected) << i << "," << j;
  }
  ASSERT_EQ(legend.texts.size(), 20u);
  EXPECT_EQ(legend.texts.front().text, "-60.0 dB");
  EXPECT_EQ(legend.texts.back().text, "0.0 dB");
  // The read-out of a cell speaks in dB of the same reference: cell (2, 1)
  // has the mean of 10^-1.5, 10^-2 (twice) and 10^-2.5.
  const double mean = MoyenneCellule(m.Grille, 3, 2, 1);
  const std::string attendu = "   Z:" + TexteValeur(scale.valeurs, std::pow(10.0, -1.5), mean);
  EXPECT_EQ(LectureValeur(m, 2.5, 1.5, scale.valeurs), attendu);
  EXPECT_EQ(attendu, "   Z:-3.6 dB");
}

}  // namespace
