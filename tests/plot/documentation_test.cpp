/*
 * Checks the legend and the plot's documentation. NiveauLegende picks the colour level of each of
 * the 20 legend boxes, and Slegende draws those boxes with their values. DeplacementLegende,
 * SaisitLegende and DeplaceLegende turn pointer motion over the legend into a new legend position
 * in plot units. The TraceDoc fixture loads a 40 x 8 analysis grid and sets the world window as a
 * redraw does. The frame, ticks, labels and titles drawn by TraceDocMollier are then read back
 * from the surface's recorded lines and texts.
 */
#include "plot/documentation.h"
#include "plot/police_lisible.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grids.h"
#include "surface_double.h"

namespace {

TEST(NiveauLegende, TwentyBoxesFromTheFirstToTheLastLevel) {
  std::vector<int> levels;
  for (int k = 1; k <= 20; ++k) levels.push_back(NiveauLegende(k, 100));
  // The 20 boxes spread the levels from 1 to nb. With 2 levels the first ten boxes take 1 and the
  // last ten take 2, nb 0 gives 1 throughout, and nb 500 stays within kCouleursMax.
  EXPECT_EQ(levels, (std::vector<int>{1,  6,  11, 17, 22, 27, 32, 37, 43, 48,
                                      53, 58, 64, 69, 74, 79, 84, 90, 95, 100}));
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(NiveauLegende(k, 2), 1) << k;
  for (int k = 11; k <= 20; ++k) EXPECT_EQ(NiveauLegende(k, 2), 2) << k;
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(NiveauLegende(k, 0), 1);
    EXPECT_LE(NiveauLegende(k, 500), kCouleursMax);
  }
}

TEST(Slegende, BoxesAndValuesFromBottomToTop) {
  PlotModel m;
  ChargeGrille(m, GrilleAnalyse(20, 4), NomsAnalyse());
  m.VarCouleur = 1;  // time, 0.5 .. 10
  ColourScale scale;
  for (int k = 1; k <= kCouleursMax; ++k) scale.Rouge[k] = static_cast<int16_t>(k);
  scale.NbCouleurs = 100;
  SurfaceDouble legend(60, 200);
  // A box drawn beforehand; after Slegende's single clear, only its own 20 boxes are recorded.
  legend.FilledBox(0, 0, 1, 1, RGB(1, 2, 3));
  Slegende(m, scale, legend);
  EXPECT_EQ(legend.clears, 1);
  // The legend's world runs 0..20 across and 100 down to 0, so each of the 20 boxes is 5 units
  // tall.
  EXPECT_EQ(legend.Scale().left, 0);
  EXPECT_EQ(legend.Scale().top, 100);
  EXPECT_EQ(legend.Scale().width, 20);
  EXPECT_EQ(legend.Scale().height, -100);
  ASSERT_EQ(legend.boxes.size(), 20u);
  ASSERT_EQ(legend.texts.size(), 20u);
  // Box k spans 5 (k - 1) to 5 k from the bottom, and its value is written right of the box at its
  // top edge.
  for (int k = 1; k <= 20; ++k) {
    const auto& b = legend.boxes[k - 1];
    EXPECT_EQ(b.x1, 0.5);
    EXPECT_EQ(b.x2, 4);
    EXPECT_EQ(b.y1, 5 * (k - 1));
    EXPECT_EQ(b.y2, 5 * k);
    EXPECT_EQ(b.colour, RGB(NiveauLegende(k, 100), 0, 0));
    const auto& t = legend.texts[k - 1];
    EXPECT_EQ(t.x, 4.3);
    EXPECT_EQ(t.y, 5 * k);
    EXPECT_EQ(t.points, kPointsLisibles);  // 4 points raised to the legible floor
    EXPECT_FALSE(t.bold);
  }
  // Values run from the variable's minimum 0.5 at the first box to its maximum 10 at the last.
  EXPECT_EQ(legend.texts[0].text, "5.00E-01");
  EXPECT_EQ(legend.texts[1].text, "1.00E+00");
  EXPECT_EQ(legend.texts[19].text, "1.00E+01");
}

TEST(DeplacementLegende, TheBoxMovesByThePointersPixels) {
  // A legend of 80 x 260 pixels over a plot of 982 x 657 pixels spanning
  // 135 x 13.5 world units: 2 legend units right are 8 pixels, 10 down 26.
  const WorldScale legende{0, 100, 20, -100, 80, 260};
  const WorldScale plot{-25, 11, 135, -13.5, 982, 657};
  // The arguments are the pointer now (12, 40), the pointer when grabbed (10, 50) and the legend
  // position when grabbed (3, 7). The 2 legend units across are 2 * 80 / 20 = 8 pixels, and the 10
  // units down are 10 * 260 / 100 = 26 pixels. Each is turned into plot units by the plot's world
  // units per pixel, and moving down lowers top.
  const PositionLegende p = DeplacementLegende(12, 40, 10, 50, 3, 7, legende, plot);
  EXPECT_NEAR(p.left, 3 + 8 * 135.0 / 982, 1e-12);
  EXPECT_NEAR(p.top, 7 - 26 * 13.5 / 657, 1e-12);
  EXPECT_NEAR(plot.PixelX(p.left) - plot.PixelX(3), 8, 1e-9);
  EXPECT_NEAR(plot.PixelY(p.top) - plot.PixelY(7), 26, 1e-9);
  const PositionLegende still = DeplacementLegende(10, 50, 10, 50, 3, 7, legende, plot);
  EXPECT_EQ(still.left, 3);
  EXPECT_EQ(still.top, 7);

  PlotModel m;
  m.LegendeLeft = 3;
  m.LegendeTop = 7;
  // SaisitLegende records the grab point and start position in the model, so DeplaceLegende needs
  // only the current pointer.
  SaisitLegende(m, 10, 50);
  DeplaceLegende(m, 12, 40, legende, plot);
  EXPECT_FLOAT_EQ(m.LegendeLeft, static_cast<float>(p.left));
  EXPECT_FLOAT_EQ(m.LegendeTop, static_cast<float>(p.top));
  EXPECT_EQ(m.LegLeft, m.LegendeLeft);
  EXPECT_EQ(m.LegSourisX, 10);
}

class TraceDoc : public testing::Test {
 protected:
  void SetUp() override {
    ChargeGrille(m, GrilleAnalyse(40, 8), NomsAnalyse());
    m.DX = m.XMax - m.XMin;
    m.DY = m.YMax - m.YMin;
    // The same world window as a redraw sets.
    s.SetScale(m.XMin - 0.25 * m.DX, m.YMax + 0.1 * m.DY, 1.35 * m.DX, -1.35 * m.DY);
  }
  // Texts at exactly x, which picks out one column of one-character titles.
  std::vector<SurfaceDouble::Texte> TextesA(double x) const {
    std::vector<SurfaceDouble::Texte> out;
    for (const auto& t : s.texts) {
      if (t.x == x) out.push_back(t);
    }
    return out;
  }

  PlotModel m;
  SurfaceDouble s{600, 400};
};

TEST_F(TraceDoc, FrameTicksAndLabelsInBlack) {
  // Blue is set beforehand, yet every line comes out black.
  s.SetForeColor(RGB(0, 0, 255));
  TraceDocMollier(m, s);
  ASSERT_EQ(s.frames.size(), 1u);
  EXPECT_EQ(s.frames[0].x1, m.XMin);
  EXPECT_EQ(s.frames[0].y1, m.YMin);
  EXPECT_EQ(s.frames[0].x2, m.XMax);
  EXPECT_EQ(s.frames[0].y2, m.YMax);
  for (const auto& l : s.lines) EXPECT_EQ(l.colour, RGB(0, 0, 0));
  // Y: exponents -7..-5 of base 2: 16 sub-ticks, 3 labelled ticks.
  int yTicks = 0;
  // Horizontal lines starting at XMin are the Y axis ticks.
  for (const auto& l : s.lines) yTicks += l.x1 == m.XMin && l.y1 == l.y2;
  EXPECT_EQ(yTicks, 16 + 3);
  const double w = s.TextWidth("7.81E-3");
  const double h = s.TextHeight("7.81E-3");
  bool found = false;
  for (const auto& t : s.texts) {
    if (t.text == "7.81E-3") {
      found = true;
      // The label ends a tenth of its width left of the axis and is centred on exponent -7.
      EXPECT_DOUBLE_EQ(t.x, m.XMin - 1.1 * w);
      EXPECT_DOUBLE_EQ(t.y, -7 - h / 2);
      EXPECT_EQ(t.points, kPointsLisibles);  // 5 points raised to the legible floor
      EXPECT_FALSE(t.bold);
    }
  }
  EXPECT_TRUE(found);
  // The X labels every 10 % of 0.5 .. 20, centred under their ticks.
  const auto& first = *std::find_if(s.texts.begin(), s.texts.end(),
                                    [](const auto& t) { return t.text == "5.E-1"; });
  // The first X label is centred under XMin, one fortieth of the Y span below the frame.
  EXPECT_DOUBLE_EQ(first.x, m.XMin - s.TextWidth("5.E-1") / 2);
  EXPECT_DOUBLE_EQ(first.y, m.YMin - m.DY / 40.0);
}

TEST_F(TraceDoc, TitlesStandWhereTheyBelong) {
  TraceDocMollier(m, s);
  EXPECT_EQ(m.TitreReseau, "Color Map of Power spectrum");
  const double h = s.TextHeight("x");
  const double middle = m.YMin + m.DY / 2.0;

  // "Fréquencies" one character per line, top to bottom.
  const auto y = TextesA(m.XMin - m.DX / 9.0);
  // The 11 characters stack centred on the frame's middle; the q-th sits at middle - 11 h / 2 + q
  // h.
  const std::vector<std::string> chars = {"F", "r", "é", "q", "u", "e", "n", "c", "i", "e", "s"};
  ASSERT_EQ(y.size(), chars.size());
  for (size_t q = 1; q <= chars.size(); ++q) {
    EXPECT_EQ(y[q - 1].text, chars[q - 1]);
    EXPECT_DOUBLE_EQ(y[q - 1].y, middle - 11 * h / 2 + q * h);
    EXPECT_TRUE(y[q - 1].bold);
    EXPECT_EQ(y[q - 1].points, 10);
  }
  // The column right of the frame holds 9 one-character texts in 8 points.
  const auto labo = TextesA(m.XMax + m.DX / 20.0);
  ASSERT_EQ(labo.size(), 9u);
  EXPECT_EQ(labo[0].text, "L");
  EXPECT_EQ(labo[1].text, " ");
  EXPECT_EQ(labo[0].points, 8);

  const auto title = std::find_if(s.texts.begin(), s.texts.end(),
                                  [&](const auto& t) { return t.text == m.TitreReseau; });
  ASSERT_NE(title, s.texts.end());
  // The title is centred over the frame, 7 / 85 of the Y span above it, in 15 points.
  EXPECT_DOUBLE_EQ(title->x, m.XMin + m.DX / 2.0 - s.TextWidth(m.TitreReseau) / 2);
  EXPECT_DOUBLE_EQ(title->y, m.YMax + 7 * m.DY / 85.0);
  EXPECT_EQ(title->points, 15);
  const auto xt =
      std::find_if(s.texts.begin(), s.texts.end(), [&](const auto& t) { return t.text == "Time"; });
  ASSERT_NE(xt, s.texts.end());
  EXPECT_DOUBLE_EQ(xt->y, m.YMin - m.DY / 15.0);
}

TEST_F(TraceDoc, IsoModeTitleReplacesTheTypedOneAndAnEmptyYTitlePrintsNothing) {
  m.VarCouleur = 0;
  m.TitreReseau = "Mon titre";
  m.YTitre = "";
  TraceDocMollier(m, s);
  // With no colour variable, the iso-level title replaces the one typed.
  EXPECT_EQ(m.TitreReseau, "Réseau(x) d'iso-niveaux");
  EXPECT_TRUE(TextesA(m.XMin - m.DX / 9.0).empty());
}

}  // namespace
