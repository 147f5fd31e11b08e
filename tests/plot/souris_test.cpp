/*
 * Tests the pointer functions of the plot: the coordinate and value readouts shown under the
 * pointer, the crosshair lines, the zoom rectangle, the zoom and documentation modes, and injector
 * placement. Each test builds a fresh model from Modele() and calls the functions in the order a
 * pointer would: enter a mode, press, drag, release. Readouts are compared as the exact strings
 * the user sees.
 */
#include "plot/souris.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plot/declarations.h"

namespace {

// The messages as the user reads them.
const char* const kTexteZInconnu = "   Z: inconnu";

// Nodes X = i, Y = 10 j, Z = i + 10 j on 3 x 3 nodes; the frame 0..10 on
// both axes.
PlotModel Modele() {
  PlotModel m;
  Grille g(3, 3, 3);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      g(1, i, j) = static_cast<float>(i);
      g(2, i, j) = 10.0f * j;
      g(3, i, j) = i + 10.0f * j;
    }
  }
  m.Grille = std::move(g);
  m.NomVar = {"", "X", "Y", "Z"};
  // Initialise runs before the frame fields are set, so the 0..10 frame below replaces whatever it
  // derived from the grid.
  Initialise(m);
  m.XMin = 0;
  m.XMax = 10;
  m.YMin = 0;
  m.YMax = 10;
  // DX and DY equal the frame spans (10 - 0) and feed the picture edges that the crosshair test
  // expects.
  m.DX = 10;
  m.DY = 10;
  return m;
}

TEST(SourisLectureCoordonnees, ShowsBothDataValuesInScientificForm) {
  PlotModel m = Modele();
  // Each value is printed with two decimals in E notation: 1500 gives 1.50E+03 and -0.000125 gives
  // -1.25E-04.
  EXPECT_EQ(LectureCoordonnees(m, 1500, -0.000125), "X:1.50E+03  Y:-1.25E-04");
  EXPECT_EQ(LectureCoordonnees(m, 0, 7), "X:0.00E+00  Y:7.00E+00");
  m.YBase = 2;
  m.XBase = 10;
  // With a base set, the arguments are exponents turned back into data values: 10^2 = 100 gives
  // 1.00E+02 and 2^-3 = 0.125 gives 1.25E-01.
  EXPECT_EQ(LectureCoordonnees(m, 2, -3), "X:1.00E+02  Y:1.25E-01");
}

// One readout case: the colour-map variable, the network count, the zoom mode, the pointer point
// in data units and the expected text.
struct CasValeur {
  const char* nom;
  int varCouleur;
  int nbReseaux;
  int modeZoom;
  double x, y;
  const char* attendu;
};

TEST(SourisLectureValeur, ReadsTheMeanOfTheFirstEnclosingCell) {
  // Z = i + 10 j, so the first cell's corners are 11, 21, 12 and 22, with a mean of 16.5. The last
  // cell's corners are 22, 32, 23 and 33, with a mean of 27.5. A point on an edge or a corner node
  // reads the first cell that encloses it.
  const CasValeur cas[] = {
      {"first cell", 3, 0, 0, 1.5, 15, "   Z:1.65E+01"},
      {"shared edge: lower i wins", 3, 0, 0, 2, 15, "   Z:1.65E+01"},
      {"corner node belongs to the first cell", 3, 0, 0, 1, 10, "   Z:1.65E+01"},
      {"last cell", 3, 0, 0, 2.5, 25, "   Z:2.75E+01"},
      {"right of the grid", 3, 0, 0, 5, 15, kTexteZInconnu},
      {"below the grid", 3, 0, 0, 1.5, 5, kTexteZInconnu},
      {"zoom mode", 3, 0, 1, 1.5, 15, kTexteZInconnu},
      {"one network reads its variable", 0, 1, 0, 1.5, 15, "   Z:1.50E+00"},
      {"two networks", 0, 2, 0, 1.5, 15, kTexteZInconnu},
      {"no map, no network", 0, 0, 0, 1.5, 15, kTexteZInconnu},
      {"variable out of range", 9, 0, 0, 1.5, 15, kTexteZInconnu},
  };
  for (const CasValeur& c : cas) {
    PlotModel m = Modele();
    m.VarCouleur = c.varCouleur;
    m.NbReseaux = c.nbReseaux;
    // Network 1 reads variable X. In the one-network case the corners of the first cell are 1, 1,
    // 2 and 2, with a mean of 1.5.
    m.ReseauVar[1] = 1;
    m.ModeZoom = c.modeZoom;
    EXPECT_EQ(LectureValeur(m, c.x, c.y), c.attendu) << c.nom;
  }
}

TEST(SourisLectureValeur, ConvertsTheWorldPointOfALogarithmicAxis) {
  PlotModel m = Modele();
  m.VarCouleur = 3;
  m.YLog = true;
  m.YBase = 10;
  // With YBase 10 the pointer's Y, log10(25), goes back to 25 before the lookup, which lands in
  // the last cell and reads 27.5.
  EXPECT_EQ(LectureValeur(m, 2.5, std::log10(25.0)), "   Z:2.75E+01");
}

TEST(SourisReticule, CrossesAtThePointerAndHidesRightOfOrAboveTheFrame) {
  PlotModel m = Modele();
  // The expected picture edges are XMin - 0.25 DX = -2.5, YMax + 0.1 DY = 11 and 11 - 1.35 DY =
  // -2.5. The first two lines run from the frame edge (10) to the picture edge, and the last two
  // trace the picture's left and top edges.
  const Traits t = Reticule(m, 5, 4);
  EXPECT_TRUE(t.visibles);
  // Picture edges: left -2.5, right 11, top 11, bottom -2.5.
  const Trait attendus[] = {
      {5, 10, 5, -2.5}, {-2.5, 4, 10, 4}, {-2.5, 11, -2.5, -2.5}, {-2.5, 11, 11, 11}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(t.lignes[k].x1, attendus[k].x1) << "Line" << k + 1;
    EXPECT_DOUBLE_EQ(t.lignes[k].y1, attendus[k].y1) << "Line" << k + 1;
    EXPECT_DOUBLE_EQ(t.lignes[k].x2, attendus[k].x2) << "Line" << k + 1;
    EXPECT_DOUBLE_EQ(t.lignes[k].y2, attendus[k].y2) << "Line" << k + 1;
  }
  // The frame corner (10, 10) and points left of and below the frame keep the cross. Points past
  // 10 on either axis hide it.
  EXPECT_TRUE(Reticule(m, 10, 10).visibles);
  EXPECT_TRUE(Reticule(m, -2, -2).visibles);
  EXPECT_FALSE(Reticule(m, 10.5, 5).visibles);
  EXPECT_FALSE(Reticule(m, 5, 10.5).visibles);
  // With XBase 2 and XMax 3 the pointer's x is compared with the exponent 3, so 2.9 is inside and
  // 3.1 is outside.
  m.XBase = 2;
  m.XMax = 3;
  EXPECT_TRUE(Reticule(m, 2.9, 5).visibles);
  EXPECT_FALSE(Reticule(m, 3.1, 5).visibles);
}

// One zoom gesture: the press corner, whether a drag follows, the drag corner, and the frame
// expected after applying.
struct CasZoom {
  const char* nom;
  bool drag;
  double x1, y1, x2, y2;
  float xmin, xmax, ymin, ymax;
};

TEST(SourisZoom, TakesTheOrderedRectangleOfTheTwoCorners) {
  const CasZoom cas[] = {
      {"top-left to bottom-right", true, 2, 8, 6, 3, 2, 6, 3, 8},
      {"bottom-right to top-left", true, 6, 3, 2, 8, 2, 6, 3, 8},
      // The second corner stays where the previous zoom left it (7, 9).
      {"click without drag", false, 2, 3, 0, 0, 2, 7, 3, 9},
  };
  for (const CasZoom& c : cas) {
    PlotModel m = Modele();
    m.ZoomX2 = 7;
    m.ZoomY2 = 9;
    // The calls follow the gesture order: enter, press, optional drag, apply. Applying also leaves
    // zoom mode, as the check on ModeZoom shows.
    EntreZoom(m);
    DebutZoom(m, c.x1, c.y1);
    if (c.drag) TireZoom(m, c.x2, c.y2);
    AppliqueZoom(m);
    EXPECT_EQ(m.ModeZoom, 0) << c.nom;
    EXPECT_EQ(m.XMin, c.xmin) << c.nom;
    EXPECT_EQ(m.XMax, c.xmax) << c.nom;
    EXPECT_EQ(m.YMin, c.ymin) << c.nom;
    EXPECT_EQ(m.YMax, c.ymax) << c.nom;
  }
}

// The rectangle covers Y exponents -6.6 to -6.4 in base 2. The ends are widened outward to whole
// exponents -7 and -6, while the tick step and label format stay as they were.
TEST(SourisZoom, SnapsALogarithmicAxisOutwardToWholeExponents) {
  PlotModel m = Modele();
  m.YLog = true;
  m.YBase = 2;
  m.YMajor = 1;
  m.YFormat = "0.0";
  EntreZoom(m);
  DebutZoom(m, 2, -6.4);
  TireZoom(m, 6, -6.6);
  AppliqueZoom(m);
  EXPECT_EQ(m.YMin, -7);
  EXPECT_EQ(m.YMax, -6);
  EXPECT_EQ(m.XMin, 2);  // the linear axis takes the rectangle as it is
  EXPECT_EQ(m.XMax, 6);
  EXPECT_EQ(m.YMajor, 1);
  EXPECT_EQ(m.YFormat, "0.0");
}

TEST(SourisModes, AtMostOneIsActive) {
  PlotModel m = Modele();
  EntreZoom(m);
  // Entering documentation mode leaves zoom mode, and its argument becomes the documented network.
  EntreDocumentation(m, 2);
  EXPECT_EQ(m.ModeZoom, 0);
  EXPECT_EQ(m.ModeDoc, 1);
  EXPECT_EQ(m.ReseauDoc, 2);
  // Entering zoom again leaves documentation mode, so at most one mode is set at a time.
  EntreZoom(m);
  EXPECT_EQ(m.ModeDoc, 0);
  AnnuleMode(m);
  EXPECT_EQ(m.ModeZoom + m.ModeDoc, 0);
}

// Two networks exist and network 2 is the one being documented, so injector calls act on index 2.
class SourisInjecteur : public testing::Test {
 protected:
  void SetUp() override {
    m.NbReseaux = 2;
    m.ReseauDoc = 2;
  }
  PlotModel m = Modele();
};

// Without a drag, the second end goes to (XMax, YMax) = (10, 10). Only network 2 is marked as
// placed.
TEST_F(SourisInjecteur, AClickSendsTheSecondEndToTheTopRightCornerOfTheFrame) {
  DebutInjecteur(m, 3, 4);
  FinInjecteur(m, 3, 4);
  EXPECT_EQ(m.InjX1[2], 3);
  EXPECT_EQ(m.InjY1[2], 4);
  EXPECT_EQ(m.InjX2[2], 10);
  EXPECT_EQ(m.InjY2[2], 10);
  EXPECT_EQ(m.InjPlace[2], 1);
  EXPECT_EQ(m.InjPlace[1], 0);
}

TEST_F(SourisInjecteur, ADragKeepsTheReleasePointInDataUnits) {
  // XBase 10 and XMax 2 make the pointer's X an exponent, and the injector stores data values.
  m.XBase = 10;
  m.XMax = 2;
  DebutInjecteur(m, 1, 4);
  // A drag updates the second end at once: exponent 1.5 is stored as 10^1.5.
  TireInjecteur(m, 1.5, 5);
  EXPECT_FLOAT_EQ(m.InjX2[2], std::pow(10.0f, 1.5f));
  // Release sets the second end to 10^2 = 100 and the first to 10^1 = 10, while linear Y keeps 6.
  // InjecteurMonde then takes both ends back to exponents 1 and 2.
  FinInjecteur(m, 2, 6);
  EXPECT_EQ(m.InjX1[2], 10);
  EXPECT_EQ(m.InjX2[2], 100);
  EXPECT_EQ(m.InjY2[2], 6);
  Trait t;
  ASSERT_TRUE(InjecteurMonde(m, t));
  EXPECT_FLOAT_EQ(t.x1, 1);
  EXPECT_FLOAT_EQ(t.x2, 2);
  EXPECT_FLOAT_EQ(t.y2, 6);
}

TEST_F(SourisInjecteur, ANetworkThatDoesNotExistIsLeftAlone) {
  // Indexes outside 1..NbReseaux (here 1..2) leave the placement and ends unchanged, and give no
  // world point.
  for (int r : {-1, 0, 3, 99}) {
    PlotModel copie = m;
    copie.ReseauDoc = r;
    DebutInjecteur(copie, 3, 4);
    FinInjecteur(copie, 3, 4);
    EXPECT_EQ(copie.InjPlace, m.InjPlace) << r;
    EXPECT_EQ(copie.InjX2, m.InjX2) << r;
    Trait t;
    EXPECT_FALSE(InjecteurMonde(copie, t)) << r;
  }
}

// An injector that was never placed still converts on linear axes, but InjecteurMonde returns
// false once Y is logarithmic in base 2.
TEST_F(SourisInjecteur, AnInjectorNeverPlacedHasNoWorldPointOnALogarithmicAxis) {
  Trait t;
  EXPECT_TRUE(InjecteurMonde(m, t));
  m.YBase = 2;
  EXPECT_FALSE(InjecteurMonde(m, t));
}

}  // namespace
