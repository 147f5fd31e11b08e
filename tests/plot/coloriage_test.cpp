/*
 * Checks how grid cells are coloured. NiveauCellule maps a cell's mean to a colour level,
 * MoyenneCellule averages a cell's four corners, and ColorieParBoites paints one filled box per
 * cell at the level those two give. Helpers build a small grid model, set the world window as a
 * redraw does, and read the painted boxes back from a SurfaceDouble. The last test runs Colorier
 * and ColorieParBoites on identical models and requires the same bits from both.
 */
#include "plot/coloriage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "grids.h"
#include "plot/declarations.h"
#include "surface_double.h"

namespace {

TEST(NiveauCellule, LevelsOfATableOfMeans) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float mean, vmin, vmax;
    int nb;
    int level;
  };
  // The level is (mean - vmin) * (nb - 1) / (vmax - vmin) + 1, rounded half to even. For example,
  // 0.5 over 0..1 with nb 2 gives 1.5 and level 2, while 0.49 gives 1.49 and level 1. Means
  // outside the range are held to 1 or nb. A NaN mean or bound gives 1, nb 0 gives 1, and nb 300
  // stops at 200.
  const Case cases[] = {
      {0.5f, 0, 1, 2, 2},      // 1.5 rounds to 2
      {0.49f, 0, 1, 2, 1},     //
      {0.25f, 0, 1, 100, 26},  // 25.75
      {0, 0, 1, 100, 1},         {1, 0, 1, 100, 100},   {-3, -3, 5, 100, 1}, {5, -3, 5, 100, 100},
      {0.25f, 0, 1, 3, 2},  // 1.5 to even
      {0.75f, 0, 1, 3, 2},  // 2.5 to even
      {1.5f, 0, 2, 4, 3},   // 3.25
      {7, 7, 7, 100, 1},    // constant variable: no division
      {0.5f, 0, 1, 0, 1},   // no scale accepted yet
      {1, 0, 1, 300, 200},  // beyond the colour arrays
      {1.0001f, 0, 1, 100, 100}, {-0.1f, 0, 1, 100, 1}, {nan, 0, 1, 100, 1}, {0.5f, nan, 1, 100, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NiveauCellule(c.mean, c.vmin, c.vmax, c.nb), c.level)
        << c.mean << " in " << c.vmin << ".." << c.vmax << " over " << c.nb;
  }
}

TEST(MoyenneCellule, MeanOfTheFourCorners) {
  Grille g(1, 2, 2);
  g(1, 1, 1) = 1;
  g(1, 1, 2) = 2;
  g(1, 2, 1) = 3;
  g(1, 2, 2) = 10;
  // Cell (1, 1) of variable 1 averages its four corner nodes: (1 + 2 + 3 + 10) / 4 = 4.
  EXPECT_EQ(MoyenneCellule(g, 1, 1, 1), 4);
}

// Levels k get the colour (k, 2k mod 256, 255 - k) so a box tells its level.
ColourScale Echelle(int nb) {
  ColourScale s;
  // Every entry up to kCouleursMax is filled, so any level the tests ask for has a colour,
  // whatever NbCouleurs says.
  for (int k = 1; k <= kCouleursMax; ++k) {
    s.Rouge[k] = static_cast<int16_t>(k);
    s.Vert[k] = static_cast<int16_t>((2 * k) % 256);
    s.Bleu[k] = static_cast<int16_t>(255 - k);
  }
  s.NbCouleurs = static_cast<int16_t>(nb);
  return s;
}

// Grid of ni x nj nodes with X = i, Y = j and variable 3 = i + 10 j.
PlotModel Modele(int ni, int nj) {
  Grille g(3, ni, nj);
  for (int i = 1; i <= ni; ++i) {
    for (int j = 1; j <= nj; ++j) {
      g(1, i, j) = static_cast<float>(i);
      g(2, i, j) = static_cast<float>(j);
      g(3, i, j) = static_cast<float>(i + 10 * j);
    }
  }
  PlotModel m;
  m.Grille = Grille(g);
  // Initialise runs on the copied grid before variable 3 is picked for colouring, so each test
  // starts from the same initialised model.
  Initialise(m);
  m.VarCouleur = 3;
  return m;
}

// The plot's world window, as the redraw sets it.
void Fenetre(PlotModel& m, Surface& s) {
  m.DX = m.XMax - m.XMin;
  m.DY = m.YMax - m.YMin;
  // A quarter of the X span is left free on the left and a tenth of the Y span above YMax. The
  // negative height makes world Y grow upward. For X 1..3, DX is 2 and the window runs from 0.5 to
  // 3.2.
  s.SetScale(m.XMin - 0.25 * m.DX, m.YMax + 0.1 * m.DY, 1.35 * m.DX, -1.35 * m.DY);
}

// Corners of a painted box, compared without its colour.
struct Cellule {
  double x1, y1, x2, y2;
  bool operator==(const Cellule&) const = default;
};

std::vector<Cellule> Boites(const SurfaceDouble& s) {
  std::vector<Cellule> out;
  for (const auto& b : s.boxes) out.push_back({b.x1, b.y1, b.x2, b.y2});
  return out;
}

TEST(ColorieParBoites, PaintsEveryCellRowByRowInTheColourOfItsMean) {
  PlotModel m = Modele(3, 3);
  const ColourScale scale = Echelle(100);
  SurfaceDouble plot(200, 100, false), legend(40, 200);
  Fenetre(m, plot);
  // Starting from 1 shows that painting leaves ModeZoom at 0.
  m.ModeZoom = 1;
  ColorieParBoites(m, scale, plot, &legend);
  EXPECT_EQ(m.ModeZoom, 0);
  // A 3 x 3 node grid has 2 x 2 cells, painted along X first, then up in Y.
  EXPECT_EQ(Boites(plot),
            (std::vector<Cellule>{{1, 1, 2, 2}, {2, 1, 3, 2}, {1, 2, 2, 3}, {2, 2, 3, 3}}));
  // Means 16.5, 17.5, 26.5, 27.5 over 11..33.
  const int levels[] = {NiveauCellule(16.5f, 11, 33, 100), NiveauCellule(17.5f, 11, 33, 100),
                        NiveauCellule(26.5f, 11, 33, 100), NiveauCellule(27.5f, 11, 33, 100)};
  // Each box takes the scale colour of its cell's level; cell (1, 1) has corners 11, 12, 21 and 22
  // within the variable's range 11..33.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(plot.boxes[c].colour, scale.Niveau(levels[c])) << c;
  EXPECT_EQ(levels[0], 26);  // 5.5 * 99 / 22 + 1 = 25.75
  EXPECT_EQ(legend.boxes.size(), 20u);
}

TEST(ColorieParBoites, AfterAZoomOnlyWholeCellsInsideTheWindowArePainted) {
  struct Case {
    const char* name;
    float xmin, xmax, ymin, ymax;
    std::vector<Cellule> cells;
  };
  // On the 4 x 3 node grid (X 1..4, Y 1..3), a cell is painted only when its whole extent lies
  // inside the window, bounds included. A window inside one cell, or one with XMin above XMax,
  // paints none.
  const Case cases[] = {
      {"one column of cells", 1.5f, 3, 1, 3, {{2, 1, 3, 2}, {2, 2, 3, 3}}},
      {"bounds included", 2, 4, 2, 3, {{2, 2, 3, 3}, {3, 2, 4, 3}}},
      {"inside one cell", 2.2f, 2.8f, 1.2f, 1.8f, {}},
      {"min above max", 4, 1, 1, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotModel m = Modele(4, 3);
    m.XMin = c.xmin;
    m.XMax = c.xmax;
    m.YMin = c.ymin;
    m.YMax = c.ymax;
    SurfaceDouble plot(200, 100, false), legend(40, 200);
    Fenetre(m, plot);
    ColorieParBoites(m, Echelle(100), plot, &legend);
    EXPECT_EQ(Boites(plot), c.cells);
    EXPECT_EQ(legend.boxes.size(), 20u);
  }
}

TEST(ColorieParBoites, LogarithmicAxisComparesDataValuesAndPlacesLogarithms) {
  Grille g(3, 4, 2);
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 2; ++j) {
      g(1, i, j) = static_cast<float>(std::pow(10.0, i - 2));  // 0.1, 1, 10, 100
      g(2, i, j) = static_cast<float>(j);
      g(3, i, j) = static_cast<float>(i);
    }
  }
  PlotModel m;
  m.Grille = Grille(g);
  Initialise(m);
  m.VarCouleur = 3;
  m.XLog = true;
  m.XBase = 10;
  // With XLog the window is in exponents. 0..1 keeps only the cell between X = 1 and X = 10, and
  // its box is placed at their logarithms 0 and 1.
  m.XMin = 0;
  m.XMax = 1;
  SurfaceDouble plot(200, 100, false);
  Fenetre(m, plot);
  // A null legend surface is accepted.
  ColorieParBoites(m, Echelle(100), plot, nullptr);
  EXPECT_EQ(Boites(plot), (std::vector<Cellule>{{0, 1, 1, 2}}));
}

TEST(ColorieParBoites, GridsWithoutCellsOrVariablesPaintNothingButTheLegend) {
  struct Case {
    const char* name;
    int ni, nj, var;
  };
  // One column or one row of nodes forms no cell, and colour variable 0 or 9 (the grid has three)
  // gives nothing to map.
  const Case cases[] = {
      {"one column", 1, 4, 3},
      {"one row", 4, 1, 3},
      {"no variable", 4, 4, 0},
      {"bad variable", 4, 4, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotModel m = Modele(c.ni, c.nj);
    m.VarCouleur = c.var;
    SurfaceDouble plot(200, 100), legend(40, 200);
    Fenetre(m, plot);
    Colorier(m, Echelle(100), plot, &legend);
    EXPECT_TRUE(plot.boxes.empty());
    // Every word of the plot's bits stays 0xFFFFFFFF, so Colorier painted no pixels by any route.
    for (uint32_t w : plot.Bits()) ASSERT_EQ(w, 0xFFFFFFFFu);
    EXPECT_EQ(legend.boxes.size(), 20u);
  }
}

TEST(ColorieParBoites, ConstantVariablePaintsEveryCellInLevelOne) {
  PlotModel m = Modele(3, 3);
  Grille g = m.Grille;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) g(3, i, j) = 4;
  }
  m.Grille = std::move(g);
  // Initialise runs again on the grid of constant values before the colour variable is picked.
  Initialise(m);
  m.VarCouleur = 3;
  const ColourScale scale = Echelle(100);
  SurfaceDouble plot(200, 100, false);
  Fenetre(m, plot);
  ColorieParBoites(m, scale, plot, nullptr);
  ASSERT_EQ(plot.boxes.size(), 4u);
  // With every node at 4 the range has no width, so each cell falls in level 1, as in
  // NiveauCellule's 7..7 case.
  for (const auto& b : plot.boxes) EXPECT_EQ(b.colour, scale.Niveau(1));
}

// The direct raster path must give exactly the pixels of the box path, over
// a background that uncovered pixels keep.
struct CasRaster {
  const char* name;
  int ni, nj;
  int width, height;
  bool logY;
  bool perturbX;  // X no longer depends on i alone
  bool zoom;      // a window inside the grid, cutting cells
  bool reverseX;  // X falling with i: cells overlap in reverse order
};

PlotModel ModeleRaster(const CasRaster& c) {
  Grille g = GrilleAnalyse(c.ni, c.nj);
  if (c.perturbX) {
    for (int i = 1; i <= c.ni; ++i) {
      // Adds 0 to 0.52 in steps of 0.13, depending on j as well as i, so a column of nodes no
      // longer shares one X.
      for (int j = 1; j <= c.nj; ++j) g(1, i, j) += 0.13f * ((i * 7 + j * 3) % 5);
    }
  }
  if (c.reverseX) {
    for (int i = 1; i <= c.ni; ++i) {
      // Negating X makes it fall as i rises, and the 0.2 * (i % 3) offset breaks the regular
      // spacing between columns.
      for (int j = 1; j <= c.nj; ++j) g(1, i, j) = -g(1, i, j) + 0.2f * (i % 3);
    }
  }
  PlotModel m;
  ChargeGrille(m, Grille(g), NomsAnalyse());
  if (!c.logY) {
    m.YLog = false;
    m.YBase = 1;
    // Cases without logY switch Y to a linear axis with base 1 and recompute its range.
    CalageLinY(m);
  }
  if (c.zoom) {
    // Shrinks the window by 23 % on the left, 31 % on the right, 17 % at the bottom and 20 % at
    // the top, so its edges cut through cells.
    const float dx = m.XMax - m.XMin, dy = m.YMax - m.YMin;
    m.XMin += 0.23f * dx;
    m.XMax -= 0.31f * dx;
    m.YMin += 0.17f * dy;
    m.YMax -= 0.2f * dy;
  }
  return m;
}

void Fond(Surface& s) {
  const WorldScale w = s.Scale();
  // Grey box over the top-left 60 % by 70 % of the world window; pixels that no cell covers must
  // keep it on both surfaces.
  s.FilledBox(w.left, w.top, w.left + w.width * 0.6, w.top + w.height * 0.7, RGB(90, 90, 90));
}

TEST(Colorier, RasterPathMatchesTheBoxPathPixelForPixel) {
  const CasRaster cases[] = {
      {"small grid, big cells", 7, 5, 120, 80, true, false, false, false},
      {"small grid linear", 7, 5, 120, 80, false, false, false, false},
      {"zoomed", 40, 12, 150, 90, true, false, true, false},
      {"more cells than pixels", 900, 30, 160, 50, true, false, false, false},
      {"more cells than pixels, zoomed", 900, 30, 160, 50, false, false, true, false},
      {"not separable", 30, 9, 140, 90, false, true, false, false},
      {"not separable, zoomed", 30, 9, 140, 90, true, true, true, false},
      {"overlapping cells", 50, 6, 100, 60, false, false, false, true},
  };
  for (const CasRaster& c : cases) {
    SCOPED_TRACE(c.name);
    const ColourScale scale = Echelle(37);
    // Two separate models are needed, since painting changes the model (ColorieParBoites resets
    // ModeZoom).
    PlotModel a = ModeleRaster(c), b = ModeleRaster(c);
    SurfaceDouble boxes(c.width, c.height, false), raster(c.width, c.height, true);
    Fenetre(a, boxes);
    Fenetre(b, raster);
    Fond(boxes);
    Fond(raster);
    ColorieParBoites(a, scale, boxes, nullptr);
    Colorier(b, scale, raster, nullptr);
    // Colorier asks the raster surface for its pixels once and draws no box of its own, yet must
    // leave the same bits as one box per cell.
    EXPECT_EQ(raster.pixelRequests, 1);
    EXPECT_EQ(raster.boxes.size(), 1u);  // the background only
    ASSERT_GT(boxes.boxes.size(), 1u);
    EXPECT_EQ(raster.Bits(), boxes.Bits());
  }
}

}  // namespace
