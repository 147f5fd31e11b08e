/*
 * Tests how the plot model is set up from a grid. Initialise derives counts, variable extents and
 * default axes from the grid already in the model. ChargeGrille takes a grid and variable names,
 * resets the per-grid state and puts a strictly positive Y variable on a base-2 logarithmic axis.
 * Normal restores the extents, Isometrique equalises the two ranges, and CouleurReseau gives the
 * colour of each network. Variables and nodes are indexed from 1 throughout.
 */
#include "plot/plot_model.h"

#include <gtest/gtest.h>

#include <memory>

#include "grids.h"

namespace {

// A grid whose variables are given per node by functions of (i, j).
template <typename F>
Grille GrilleDe(int nvar, int ni, int nj, F value) {
  // value is called once per (k, i, j), with every index starting at 1.
  Grille g(nvar, ni, nj);
  for (int k = 1; k <= nvar; ++k) {
    for (int i = 1; i <= ni; ++i) {
      for (int j = 1; j <= nj; ++j) g(k, i, j) = value(k, i, j);
    }
  }
  return g;
}

TEST(Initialise, ExtentsAndDefaultAxesOfATableOfGrids) {
  struct Case {
    const char* name;
    Grille grille;
    float xmin, xmax, ymin, ymax;
  };
  // The analysis grid puts node i at time 0.5 * i, so 40 nodes span 0.5..20. Frequencies rise from
  // 1/128 by a quarter octave per row, so j = 8 is 2^(7/4)/128. In "negative", variable 1 is -i
  // over i = 1..3, giving -3..-1, and variable 2 is 2j, giving 2..4.
  const Case cases[] = {
      {"analysis", GrilleAnalyse(40, 8), 0.5f, 20.0f, 1.0f / 128, std::pow(2.0f, 1.75f) / 128},
      {"negative",
       GrilleDe(2, 3, 2, [](int k, int i, int j) { return k == 1 ? -1.0f * i : 2.0f * j; }), -3, -1,
       2, 4},
      {"one node", GrilleDe(2, 1, 1, [](int k, int, int) { return 3.0f * k; }), 3, 3, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotModel m;
    // The cases are const, so each model gets its own copy of the grid.
    m.Grille = Grille(c.grille);
    // Slot 0 is unused, and the list is trimmed to NVar + 1 names.
    m.NomVar = {"", "A", "B", "C", "D", "E", "F"};
    m.NomVar.resize(c.grille.NVar() + 1);
    Initialise(m);
    EXPECT_EQ(m.NVar, c.grille.NVar());
    EXPECT_EQ(m.NI, c.grille.NI());
    EXPECT_EQ(m.NJ, c.grille.NJ());
    EXPECT_EQ(m.VarX, 1);
    EXPECT_EQ(m.VarY, 2);
    EXPECT_FLOAT_EQ(m.XMin, c.xmin);
    EXPECT_FLOAT_EQ(m.XMax, c.xmax);
    EXPECT_FLOAT_EQ(m.YMin, c.ymin);
    EXPECT_NEAR(m.YMax, c.ymax, 1e-6 * c.ymax);
    EXPECT_EQ(m.ZoomX1, m.XMin);
    EXPECT_EQ(m.ZoomX2, m.XMax);
    EXPECT_EQ(m.ZoomY1, m.YMin);
    EXPECT_EQ(m.ZoomY2, m.YMax);
    // The default major spacing is 2% of the range, with five ticks per label.
    EXPECT_FLOAT_EQ(m.XMajor, 0.02f * (m.XMax - m.XMin));
    EXPECT_EQ(m.XTic, 5);
    EXPECT_EQ(m.YTic, 5);
    EXPECT_EQ(m.XFormat, "#.##E+##");
    EXPECT_EQ(m.YFormat, "#.##E+##");
    EXPECT_EQ(m.XTitre, "A");
    EXPECT_EQ(m.YTitre, "B");
    EXPECT_EQ(m.NomReseau[2], "B");
    EXPECT_EQ(m.NbReseaux, 0);
    EXPECT_EQ(m.TitreLabo, "L U V R A");
    EXPECT_EQ(m.TitreReseau, "Donnez un titre au réseau ...");
    // One level table per variable, plus the unused slot 0.
    ASSERT_EQ(m.TableNiveaux.size(), static_cast<size_t>(m.NVar + 1));
  }
}

// Variable 1 holds 1, NaN and 3. The NaN is skipped, so the extents stay 1..3.
TEST(Initialise, NanNodesAfterTheFirstDoNotSpoilTheExtents) {
  Grille g = GrilleDe(2, 3, 1, [](int k, int i, int) { return static_cast<float>(k * i); });
  g(1, 2, 1) = std::numeric_limits<float>::quiet_NaN();
  PlotModel m;
  m.Grille = Grille(g);
  Initialise(m);
  EXPECT_EQ(m.VarMin[1], 1);
  EXPECT_EQ(m.VarMax[1], 3);
}

// Whatever was set before, ChargeGrille resets the colour variable to 4, turns zoom mode off,
// makes X linear with base 1 and hides the legend.
TEST(ChargeGrille, PositiveYVariableGoesOnABaseTwoLogarithmicAxis) {
  PlotModel m;
  m.VarCouleur = 2;
  m.ModeZoom = 1;
  m.XLog = true;
  m.XBase = 3;
  m.LegendeVisible = true;
  ChargeGrille(m, GrilleAnalyse(40, 8), NomsAnalyse());
  EXPECT_EQ(m.VarCouleur, 4);
  EXPECT_EQ(m.ModeZoom, 0);
  EXPECT_FALSE(m.XLog);
  EXPECT_EQ(m.XBase, 1);
  EXPECT_FALSE(m.LegendeVisible);
  EXPECT_TRUE(m.YLog);
  EXPECT_EQ(m.YBase, 2);
  EXPECT_EQ(m.YBaseIndex, 0);
  // Frequencies from 1/128 to 1/(128 * 2^(-7/4)): exponents -7 .. -5.
  EXPECT_EQ(m.YMin, -7);
  EXPECT_EQ(m.YMax, -5);
  EXPECT_EQ(m.YMajor, 1);
  EXPECT_EQ(m.YTic, 1);
  EXPECT_EQ(m.XTitre, "Time");
  EXPECT_EQ(m.YTitre, "Fréquencies");
}

// The grid is read where it is: neither the load nor a copy of the model
// copies it.
TEST(ChargeGrille, TheModelAndItsCopiesShareTheGridTheyAreGiven) {
  const auto g = std::make_shared<const Grille>(GrilleAnalyse(40, 8));
  PlotModel m;
  ChargeGrille(m, g, NomsAnalyse());
  const PlotModel copie = m;
  // The model's grid is the very object the shared pointer holds.
  EXPECT_EQ(&static_cast<const Grille&>(m.Grille), g.get());
  EXPECT_EQ(&static_cast<const Grille&>(copie.Grille), g.get());
  // The three owners are g, m and its copy.
  EXPECT_EQ(g.use_count(), 3);
  EXPECT_EQ(m.NI, 40);
  EXPECT_EQ(m.Grille(4, 40, 8), (*g)(4, 40, 8));
  // A model with no grid reads an empty one.
  EXPECT_EQ(PlotModel().Grille.NI(), -1);
}

// A single zero in the Y variable is enough to keep Y linear, with base 1 and a minimum of 0.
TEST(ChargeGrille, YVariableNotStrictlyPositiveStaysLinear) {
  PlotModel m;
  Grille g = GrilleAnalyse(10, 4);
  g(2, 3, 2) = 0.0f;
  ChargeGrille(m, Grille(g), NomsAnalyse());
  EXPECT_FALSE(m.YLog);
  EXPECT_EQ(m.YBase, 1);
  EXPECT_EQ(m.YMin, 0);
}

// Networks and their injection placements from the first grid are cleared, and XMax follows the
// new grid: 5 * 0.5 = 2.5.
TEST(ChargeGrille, ANewGridReplacesEverythingOfTheOldOne) {
  PlotModel m;
  ChargeGrille(m, GrilleAnalyse(300, 20), NomsAnalyse());
  m.NbReseaux = 3;
  m.InjPlace[2] = 1;
  ChargeGrille(m, GrilleAnalyse(5, 3), NomsAnalyse());
  EXPECT_EQ(m.NI, 5);
  EXPECT_EQ(m.NJ, 3);
  EXPECT_EQ(m.NbReseaux, 0);
  EXPECT_EQ(m.InjPlace[2], 0);
  EXPECT_EQ(m.XMax, 2.5f);
}

TEST(ChargeGrille, GridsOfMoreThanSixteenBitsOfSamplesKeepTheirSize) {
  PlotModel m;
  ChargeGrille(m, GrilleAnalyse(65535, 2), NomsAnalyse());
  EXPECT_EQ(m.NI, 65535);
  // At 0.5 per sample, 65535 samples end at 32767.5.
  EXPECT_EQ(m.XMax, 0.5f * 65535);
}

// Normal recomputes the extents and tick spacing from the grid, but leaves the number format and
// the zoom corners as they were.
TEST(Normal, RestoresTheExtentsButKeepsFormatsAndZoomCorners) {
  PlotModel m;
  ChargeGrille(m, GrilleAnalyse(40, 8), NomsAnalyse());
  m.XMin = 3;
  m.XMax = 4;
  m.YMin = -6;
  m.YMax = -6;
  m.XFormat = "###.####";
  m.ZoomX1 = 3;
  Normal(m);
  EXPECT_EQ(m.XMin, 0.5f);
  EXPECT_EQ(m.XMax, 20);
  EXPECT_EQ(m.XTic, 5);
  EXPECT_FLOAT_EQ(m.XMajor, 0.02f * 19.5f);
  EXPECT_EQ(m.XFormat, "###.####");
  EXPECT_EQ(m.ZoomX1, 3);
  EXPECT_EQ(m.YMin, -7);
  EXPECT_EQ(m.YMax, -5);
  EXPECT_EQ(m.YMajor, 1);
}

TEST(Isometrique, WidensTheShorterAxisAboutItsMiddle) {
  struct Case {
    float dx, dy;
    float xmin, xmax, ymin, ymax;
  };
  const Case cases[] = {
      {10, 4, 0, 10, -3, 7},  // X longer: Y widened by 6
      {2, 6, -2, 4, 0, 6},    // Y longer: X widened by 4
      {5, 5, 0, 5, 0, 5},     // equal: X widened by 0
  };
  for (const Case& c : cases) {
    PlotModel m;
    m.XMin = 0;
    m.XMax = c.dx;
    m.YMin = 0;
    m.YMax = c.dy;
    m.DX = c.dx;
    m.DY = c.dy;
    m.XTic = m.YTic = 1;
    // The shorter axis is widened equally on both sides: 10 against 4 moves Y by 3 each way, to
    // -3..7.
    EXPECT_TRUE(Isometrique(m));
    EXPECT_EQ(m.XMin, c.xmin);
    EXPECT_EQ(m.XMax, c.xmax);
    EXPECT_EQ(m.YMin, c.ymin);
    EXPECT_EQ(m.YMax, c.ymax);
    EXPECT_EQ(m.XMax - m.XMin, m.YMax - m.YMin);
    if (c.dx > c.dy) {
      EXPECT_EQ(m.YTic, 5);
      // The widened axis gets five ticks per label, with a major spacing of 2% of DY as it stands
      // after the call.
      EXPECT_FLOAT_EQ(m.YMajor, 2 * m.DY / 100);
    } else {
      EXPECT_EQ(m.XTic, 5);
      EXPECT_FLOAT_EQ(m.XMajor, 2 * m.DX / 100);
    }
  }
}

// On a logarithmic axis the call returns false and leaves the bounds as they were.
TEST(Isometrique, DoesNothingOnALogarithmicAxis) {
  PlotModel m;
  m.YLog = true;
  m.DX = 10;
  m.DY = 1;
  m.YMax = 1;
  EXPECT_FALSE(Isometrique(m));
  EXPECT_EQ(m.YMax, 1);
}

TEST(Couleur, SevenNetworkColoursThenTheColourStays) {
  const Couleur expected[] = {RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255),  RGB(0, 0, 0),
                              RGB(255, 255, 0), RGB(255, 0, 255), RGB(0, 255, 255)};
  // Networks 1 to 7 get fixed colours, and numbers outside that range give a null colour.
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(CouleurReseau(n), expected[n - 1]) << n;
  EXPECT_FALSE(CouleurReseau(0));
  EXPECT_FALSE(CouleurReseau(8));
}

}  // namespace
