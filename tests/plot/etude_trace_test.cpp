// The overlays of a run's noise tests: the cone of influence and its hatch,
// the contour where the power reaches its threshold, the strips' curves and
// the read-out, on the plot model's axes (linear, logarithmic, zoomed).
#include "plot/etude_trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "grids.h"
#include "plot/cone_trace.h"
#include "plot/contour_seuil.h"
#include "plot/declarations.h"
#include "plot/decoupe_cadre.h"
#include "surface_double.h"

namespace {

constexpr int kNI = 64;
constexpr int kNJ = 12;

// A cone shaped as the transform's: 0 s at both ends, growing linearly
// towards the middle (10 s of period per sample of distance), where it
// passes the longest period of the grid (128 s).
std::vector<float> Coi() {
  std::vector<float> coi(kNI + 1, 0.0f);
  for (int i = 1; i <= kNI; ++i)
    coi[i] = 10.0f * 0.5f * static_cast<float>(std::min(i - 1, kNI - i));
  return coi;
}

// The model as the plot window loads it, the world window set as a redraw
// sets it on a picture of 640 x 480 pixels.
struct Trace {
  PlotModel m;
  WorldScale s;

  explicit Trace(int varY = 2, bool logY = true, Grille grille = GrilleAnalyse(kNI, kNJ)) {
    ChargeGrille(m, std::move(grille), NomsAnalyse());
    m.VarY = varY;
    if (logY) {
      CalageLogY(m);
    } else {
      m.YLog = false;
      m.YBase = 1.0f;
      CalageLinY(m);
    }
    Place();
  }
  void Place() {
    m.DX = m.XMax - m.XMin;
    m.DY = m.YMax - m.YMin;
    s.pixelWidth = 640;
    s.pixelHeight = 480;
    s.Place(m.XMin - 0.25 * m.DX, m.YMax + 0.1 * m.DY, 1.35 * m.DX, -1.35 * m.DY);
  }
  // The node's cone on the Y axis.
  double ConeY(int i) const {
    const double c = Coi()[i];
    return LogBase(m.YBase, m.VarY == kVarPeriode ? c : 1.0 / c);
  }
};

bool DansLeCadre(const PlotModel& m, double x, double y, double marge) {
  return x >= m.XMin - marge && x <= m.XMax + marge && y >= m.YMin - marge && y <= m.YMax + marge;
}

TEST(DansCadre, CutsASegmentToTheFrameAndDropsWhatMissesIt) {
  PlotModel m;
  m.XMin = 0, m.XMax = 10, m.YMin = 0, m.YMax = 5;
  struct Cas {
    WorldLine l;
    bool garde;
    WorldLine attendu;
  };
  const Cas cas[] = {
      {{1, 1, 2, 2}, true, {1, 1, 2, 2}},     // inside
      {{-5, 2, 15, 2}, true, {0, 2, 10, 2}},  // across, both ends out
      {{5, -5, 5, 10}, true, {5, 0, 5, 5}},   // vertical across
      {{-2, -2, 2, 2}, true, {0, 0, 2, 2}},   // through a corner
      {{-5, 6, 15, 6}, false, {}},            // above
      {{-2, 4, 3, 9}, false, {}},             // passes the corner outside
      {{1, 1, NAN, 2}, false, {}},            // not finite
      {{1, -INFINITY, 1, 2}, false, {}},      // an infinite end
  };
  for (const Cas& c : cas) {
    const auto l = DansCadre(m, c.l);
    ASSERT_EQ(l.has_value(), c.garde) << c.l.x1 << "," << c.l.y1 << " " << c.l.x2 << "," << c.l.y2;
    if (!l) continue;
    EXPECT_NEAR(l->x1, c.attendu.x1, 1e-12);
    EXPECT_NEAR(l->y1, c.attendu.y1, 1e-12);
    EXPECT_NEAR(l->x2, c.attendu.x2, 1e-12);
    EXPECT_NEAR(l->y2, c.attendu.y2, 1e-12);
  }
}

// Frequency or period, logarithmic or linear, whole or zoomed on the middle.
struct Axes {
  int varY;
  bool logY;
  bool zoom;
};

class Cone : public testing::TestWithParam<Axes> {
 protected:
  void SetUp() override {
    t = Trace(GetParam().varY, GetParam().logY);
    if (GetParam().zoom) {
      t.m.XMin = 5, t.m.XMax = 15;
      const double bas = t.m.YMin, haut = t.m.YMax;
      t.m.YMin = static_cast<float>(bas + 0.3 * (haut - bas));
      t.m.YMax = static_cast<float>(bas + 0.8 * (haut - bas));
      t.Place();
    }
    coi = Coi();
    cone = ConeDuTrace(t.m, coi);
  }
  Trace t;
  std::vector<float> coi;
  ConeMonde cone;
};

TEST_P(Cone, FollowsTheNodesAndKeepsItsInfiniteEndsFinite) {
  ASSERT_EQ(cone.x.size(), static_cast<size_t>(kNI));
  EXPECT_EQ(cone.horsAuDessus, GetParam().varY == kVarPeriode);
  for (int i = 1; i <= kNI; ++i) {
    ASSERT_TRUE(std::isfinite(cone.y[i - 1])) << i;
    EXPECT_DOUBLE_EQ(cone.x[i - 1], 0.5 * i);
    const double y = t.ConeY(i);
    if (std::isfinite(y) && std::abs(y - t.m.YMin) < 5 * (t.m.YMax - t.m.YMin)) {
      EXPECT_NEAR(cone.y[i - 1], y, 1e-4 * std::max(1.0, std::abs(y))) << i;
    }
  }
  // A node's own place is on the curve: above it on a period axis is
  // outside, and below it on a frequency axis.
  const double x = cone.x[20], y = cone.y[20], d = 1e-3;
  EXPECT_EQ(cone.Hors(x, y + d), GetParam().varY == kVarPeriode);
  EXPECT_EQ(cone.Hors(x, y - d), GetParam().varY == kVarFrequence);
}

TEST_P(Cone, TheCurveStaysInTheFrame) {
  const std::vector<WorldLine> courbe = CourbeCone(t.m, cone);
  ASSERT_FALSE(courbe.empty());
  for (const WorldLine& l : courbe) {
    EXPECT_TRUE(DansLeCadre(t.m, l.x1, l.y1, 1e-4) && DansLeCadre(t.m, l.x2, l.y2, 1e-4));
  }
}

// Every hatch line lies outside the cone, within a pixel, and in the frame;
// every point well outside the cone is near a hatch line, and no hatch line
// comes near a point well inside.
TEST_P(Cone, TheHatchCoversExactlyWhatLiesOutsideTheCone) {
  constexpr int kEcart = 6;
  const std::vector<WorldLine> hachures = HachuresCone(t.m, cone, t.s, kEcart);
  ASSERT_FALSE(hachures.empty());
  const double pxX = t.s.width / t.s.pixelWidth, pxY = std::abs(t.s.height / t.s.pixelHeight);
  const auto horsAUnPixelPres = [&](double x, double y) {
    for (double dx : {-1.5, 0.0, 1.5}) {
      for (double dy : {-1.5, 0.0, 1.5}) {
        if (cone.Hors(x + dx * pxX, y + dy * pxY)) return true;
      }
    }
    return false;
  };
  for (const WorldLine& l : hachures) {
    for (double f : {0.0, 0.5, 1.0}) {
      const double x = l.x1 + f * (l.x2 - l.x1), y = l.y1 + f * (l.y2 - l.y1);
      ASSERT_TRUE(DansLeCadre(t.m, x, y, pxX + pxY));
      ASSERT_TRUE(horsAUnPixelPres(x, y)) << x << " " << y;
    }
  }
  // Distance in pixels from a pixel point to the nearest hatch line.
  const auto distance = [&](double px, double py) {
    double d = INFINITY;
    for (const WorldLine& l : hachures) {
      const double ax = t.s.PixelX(l.x1), ay = t.s.PixelY(l.y1);
      const double bx = t.s.PixelX(l.x2), by = t.s.PixelY(l.y2);
      const double vx = bx - ax, vy = by - ay, n2 = vx * vx + vy * vy;
      const double u = n2 > 0 ? std::clamp(((px - ax) * vx + (py - ay) * vy) / n2, 0.0, 1.0) : 0.0;
      d = std::min(d, std::hypot(ax + u * vx - px, ay + u * vy - py));
    }
    return d;
  };
  // Points of the frame where the map is: the frame of a logarithmic axis
  // may reach beyond the data, and has no hatch there.
  const double x1 = std::max<double>(t.m.XMin, LogBase(t.m.XBase, t.m.MinDe(1)));
  const double x2 = std::min<double>(t.m.XMax, LogBase(t.m.XBase, t.m.MaxDe(1)));
  const double y1 = std::max<double>(t.m.YMin, LogBase(t.m.YBase, t.m.MinDe(t.m.VarY)));
  const double y2 = std::min<double>(t.m.YMax, LogBase(t.m.YBase, t.m.MaxDe(t.m.VarY)));
  int dehors = 0, dedans = 0;
  for (double fx = 0.025; fx < 1.0; fx += 0.05) {
    for (double fy = 0.025; fy < 1.0; fy += 0.05) {
      const double x = x1 + fx * (x2 - x1);
      const double y = y1 + fy * (y2 - y1);
      const double marge = 3 * kEcart;
      const double px = t.s.PixelX(x), py = t.s.PixelY(y);
      bool loin = true;  // no side of the cone within the margin
      for (double a = 0; a < 2 * M_PI; a += M_PI / 8) {
        const double qx = t.s.WorldX(px + marge * std::cos(a));
        const double qy = t.s.WorldY(py + marge * std::sin(a));
        if (cone.Hors(qx, qy) != cone.Hors(x, y)) loin = false;
      }
      if (!loin) continue;
      if (cone.Hors(x, y)) {
        ++dehors;
        EXPECT_LE(distance(px, py), kEcart) << fx << " " << fy;
      } else {
        ++dedans;
        EXPECT_GE(distance(px, py), 2 * kEcart) << fx << " " << fy;
      }
    }
  }
  EXPECT_GT(dehors, 0);
  EXPECT_GT(dedans, 0);
}

INSTANTIATE_TEST_SUITE_P(Axes, Cone,
                         testing::Values(Axes{kVarFrequence, true, false},
                                         Axes{kVarPeriode, true, false},
                                         Axes{kVarPeriode, false, false},
                                         Axes{kVarFrequence, true, true},
                                         Axes{kVarPeriode, false, true}));

TEST(ConeAutresAxes, NothingUnlessXIsTheTimeAndYThePeriodOrTheFrequency) {
  Trace t;
  const std::vector<float> coi = Coi();
  t.m.VarX = 4;
  EXPECT_TRUE(ConeDuTrace(t.m, coi).empty());
  t.m.VarX = 1;
  t.m.VarY = 5;
  EXPECT_TRUE(ConeDuTrace(t.m, coi).empty());
  t.m.VarY = 2;
  EXPECT_TRUE(ConeDuTrace(t.m, std::vector<float>(kNI, 1.0f)).empty());  // one short
}

// A power that grows with time against a threshold that grows with the
// scale: on row j the ratio i / (10 j + 0.5) crosses 1 at i = 10 j + 0.5,
// and between rows the contour crosses the cells' columns.
TEST(ContourSeuil, CrossesEachRowWhereTheRatioReachesOne) {
  Grille grille = GrilleAnalyse(kNI, kNJ);
  std::vector<double> seuils(kNJ + 1);
  for (int j = 1; j <= kNJ; ++j) {
    seuils[j] = 10.0 * j + 0.5;
    for (int i = 1; i <= kNI; ++i) grille(4, i, j) = static_cast<float>(i);
  }
  Trace t(kVarPeriode, false, std::move(grille));
  const Grille& g = t.m.Grille;
  const std::vector<WorldLine> c = ContourSeuil(t.m, seuils);
  ASSERT_FALSE(c.empty());
  std::vector<int> surRangee(kNJ + 1, 0);
  for (const WorldLine& l : c) {
    for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
      int j = 0;
      for (int k = 1; k <= kNJ; ++k) {
        if (std::abs(y - g(3, 1, k)) < 1e-4) j = k;
      }
      if (j > 0) {
        EXPECT_NEAR(x, 0.5 * (10.0 * j + 0.5), 1e-4) << j;
        ++surRangee[j];
      } else {
        EXPECT_NEAR(x / 0.5, std::round(x / 0.5), 1e-4) << x << " " << y;
      }
    }
  }
  // Rows 1..6 are crossed inside the grid (i = 60.5 < 64), each met by the
  // segments of the cells above and below it.
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(surRangee[j], j == 1 ? 1 : 2) << j;
  EXPECT_EQ(surRangee[7], 0);
}

// A cell whose corners alternate about 1: the centre decides which corners
// the contour cuts off.
TEST(ContourSeuil, SplitsASaddleCellByItsCentre) {
  for (const bool centreDessus : {true, false}) {
    PlotModel m;
    Grille g(6, 2, 2);
    for (int j = 1; j <= 2; ++j) {
      for (int i = 1; i <= 2; ++i) {
        g(1, i, j) = static_cast<float>(i);
        g(2, i, j) = static_cast<float>(j);
      }
    }
    // Corners (1,1) and (2,2) at 3, the others below 1; the mean is above
    // 1 or not by the depth of the low corners.
    const float bas = centreDessus ? 0.5f : -2.0f;
    g(4, 1, 1) = 3, g(4, 2, 2) = 3, g(4, 2, 1) = bas, g(4, 1, 2) = bas;
    ChargeGrille(m, std::move(g), NomsAnalyse());
    m.VarY = 2;
    m.YLog = false, m.YBase = 1;
    m.XMin = 0, m.XMax = 3, m.YMin = 0, m.YMax = 3;
    const std::vector<WorldLine> c = ContourSeuil(m, std::vector<double>{0, 1, 1});
    ASSERT_EQ(c.size(), 2u);
    // The corner each segment cuts off: the one both its ends are nearest.
    std::vector<std::pair<int, int>> coins;
    for (const WorldLine& l : c) {
      const double mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
      coins.push_back({mx < 1.5 ? 1 : 2, my < 1.5 ? 1 : 2});
    }
    std::sort(coins.begin(), coins.end());
    if (centreDessus) {
      EXPECT_EQ(coins, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}}));
    } else {
      EXPECT_EQ(coins, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
    }
  }
}

TEST(ContourSeuil, NothingWithoutAThresholdForEveryScale) {
  Trace t;
  EXPECT_TRUE(ContourSeuil(t.m, std::vector<double>(kNJ, 1.0)).empty());
  // A threshold of 0 or NaN gives no crossing on its scale's rows.
  std::vector<double> seuils(kNJ + 1, 0.0);
  seuils[5] = NAN;
  EXPECT_TRUE(ContourSeuil(t.m, seuils).empty());
}

TEST(CourbesEtude, TheGlobalSpectrumFillsTheFourierStripAtItsScales) {
  Trace t;
  SpectreGlobal g;
  g.puissance.assign(kNJ + 1, 0.0);
  g.seuil.assign(kNJ + 1, 0.0);
  for (int j = 1; j <= kNJ; ++j) {
    g.puissance[j] = j;
    g.seuil[j] = 2.0 * kNJ - j;  // the largest value: 2 NJ - 1 at j = 1
  }
  const CourbesBande c = CourbesGlobal(t.m, g);
  ASSERT_EQ(c.valeurs.size(), static_cast<size_t>(kNJ - 1));
  ASSERT_EQ(c.seuil.size(), static_cast<size_t>(kNJ - 1));
  const double gauche = t.m.XMin - 0.22 * t.m.DX, largeur = 0.1 * t.m.DX;
  const double plusGrand = 2.0 * kNJ - 1;
  for (int j = 1; j < kNJ; ++j) {
    const WorldLine& l = c.valeurs[j - 1];
    EXPECT_NEAR(l.x1, gauche + j / plusGrand * largeur, 1e-9);
    EXPECT_NEAR(l.y1, LogBase(2, 1.0 / t.m.Grille(3, 1, j)), 1e-5);
  }
  EXPECT_NEAR(c.seuil.front().x1, gauche + largeur, 1e-9);
  // Scales outside the visible Y range are left out.
  t.m.YMin = static_cast<float>(LogBase(2, t.m.Grille(2, 1, 4)) - 1e-3);
  EXPECT_EQ(CourbesGlobal(t.m, g).valeurs.size(), static_cast<size_t>(kNJ - 4));
}

TEST(CourbesEtude, TheBandAverageRunsAlongTheSignalStripWithItsThresholdLevel) {
  Trace t;
  t.m.XMin = 5, t.m.XMax = 10;  // nodes 10..20
  t.Place();
  MoyenneEchelles b;
  b.puissance.assign(kNI + 1, 1.0);
  b.puissance[15] = 4.0;
  b.seuil = 2.0;
  const CourbesBande c = CourbesMoyenne(t.m, b);
  ASSERT_EQ(c.valeurs.size(), 10u);
  const double bas = t.m.YMin - 0.2 * t.m.DY, hauteur = 0.1 * t.m.DY;
  EXPECT_NEAR(c.valeurs.front().x1, 5.0, 1e-9);
  EXPECT_NEAR(c.valeurs.front().y1, bas + hauteur / 4, 1e-9);
  EXPECT_NEAR(c.valeurs[4].y2, bas + hauteur, 1e-9);  // node 15
  ASSERT_EQ(c.seuil.size(), 1u);
  EXPECT_NEAR(c.seuil[0].y1, bas + hauteur / 2, 1e-9);
  EXPECT_NEAR(c.seuil[0].x1, 5.0, 1e-9);
  EXPECT_NEAR(c.seuil[0].x2, 10.0, 1e-9);
}

TEST(LectureEtude, SaysWhereThePointLiesAndTheRatioAtTheNearestNode) {
  Grille grille = GrilleAnalyse(kNI, kNJ);
  grille(4, 32, kNJ) = 0.75f;
  Trace t(kVarPeriode, true, std::move(grille));
  EtudeTrace e;
  e.coi = Coi();
  e.seuils.assign(kNJ + 1, 0.5);
  EXPECT_EQ(LectureEtude(t.m, e, 16, t.m.YMin + 0.1), "");  // nothing shown
  e.cone = true;
  const double yBas = LogBase(2, t.m.Grille(3, 1, kNJ));  // shortest period
  EXPECT_EQ(LectureEtude(t.m, e, 16, yBas), "  dans le cône");
  EXPECT_EQ(LectureEtude(t.m, e, 1, yBas), "  hors du cône");  // the signal's start
  e.contour = true;
  EXPECT_EQ(LectureEtude(t.m, e, 16.1, yBas + 0.01), "  dans le cône  P/seuil:1.50E+00");
  EXPECT_EQ(LectureEtude(t.m, e, t.m.XMax + 1, yBas), "");  // right of the frame
}

// The parts are drawn over the picture in their colours and widths; none
// draws anything when all are off.
TEST(TraceEtude, DrawsEachPartShownAndNothingElse) {
  Trace t;
  EtudeTrace e;
  e.coi = Coi();
  e.seuils.assign(kNJ + 1, 1.0);
  SurfaceDouble s(640, 480, false);
  s.SetScale(t.s.left, t.s.top, t.s.width, t.s.height);
  TraceEtude(t.m, e, s);
  EXPECT_TRUE(s.lines.empty());
  EXPECT_TRUE(s.texts.empty());
  e.cone = e.contour = true;
  TraceEtude(t.m, e, s);
  int gris = 0, cone = 0, contour = 0;
  for (const auto& l : s.lines) {
    gris += l.colour == RGB(128, 128, 128) && l.width == 1;
    cone += l.colour == RGB(0, 0, 0) && l.width == 2;
    contour += l.colour == RGB(0, 0, 0) && l.width == 3;
  }
  EXPECT_GT(gris, 0);
  EXPECT_GT(cone, 0);
  EXPECT_GT(contour, 0);
  EXPECT_EQ(s.ForeColor(), RGB(0, 0, 0));
}

}  // namespace
