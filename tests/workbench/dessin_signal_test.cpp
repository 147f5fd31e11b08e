/*
 * Tests TraceSerie against a reference that draws one segment per sample pair, requiring identical
 * pixels on a RasterSurface while keeping the number of line calls bounded by the surface width.
 * Both surfaces are prepared with the same scale and pen through Prepare before either draws.
 * DessineSerie is checked for the scale and pen it sets itself, and DessineSignal and
 * DessineSignalLu for which series and length each one draws.
 */
#include "workbench/dessin_signal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "raster_surface.h"

namespace {

// A series of kind `genre` with n samples, 1-based.
std::vector<float> Serie(const std::string& genre, int32_t n) {
  // Element 0 is unused, so the samples are v[1..n]; the fixed seed makes the noise repeat from
  // run to run.
  std::vector<float> v(static_cast<size_t>(n) + 1, 0.0f);
  std::mt19937 alea(12345);
  std::normal_distribution<float> bruit(0.0f, 1.0f);
  for (int32_t i = 1; i <= n; ++i) {
    // t runs from 1/n up to 1.
    const double t = static_cast<double>(i) / n;
    if (genre == "sinus") {
      v[i] = static_cast<float>(std::sin(2 * M_PI * 7 * t));
    } else if (genre == "bruit") {
      v[i] = bruit(alea);
    } else if (genre == "impulsion") {
      // The single impulse sits at n / 3 rounded down, the integer division.
      v[i] = i == n / 3 ? 1.0f : 0.0f;
    } else if (genre == "chirp") {
      v[i] = static_cast<float>(std::sin(2 * M_PI * 400 * t * t));
    } else if (genre == "nyquist") {
      // Alternates +1 at odd i and -1 at even i, the fastest change a series can make.
      v[i] = i % 2 ? 1.0f : -1.0f;
    } else {  // constant
      v[i] = 3.0f;
    }
  }
  return v;
}

// The reference: one segment per sample pair.
void TraceNaif(Surface& s, const std::vector<float>& v, int32_t n) {
  // Draws n - 1 segments, none when n is 1.
  for (int32_t i = 2; i <= n; ++i) s.Line(i - 1, v[i - 1], i, v[i]);
}

void Prepare(Surface& s, int32_t n, Plage p) {
  s.Clear();
  // Left is 1 and width is n, top is the maximum and the height is negative, so values grow upward
  // on screen from min to max.
  s.SetScale(1.0, p.max, n, static_cast<double>(p.min) - p.max);
  s.SetForeColor(RGB(0, 0, 255));
}

struct CasDessin {
  const char* genre;
  int32_t n;
  int largeur;
  int hauteur;
};

TEST(TraceSerie, SamePixelsAsOneSegmentPerSample) {
  // The sample counts sit just below, at and above the surface width (49, 50 and 51 for 50; 1200,
  // 1201 and 2399 for 1200), with n = 1 and n = 2 as the smallest cases.
  const CasDessin cas[] = {
      {"sinus", 1, 50, 20},       {"sinus", 2, 50, 20},        {"sinus", 49, 50, 20},
      {"sinus", 50, 50, 20},      {"sinus", 51, 50, 20},       {"bruit", 107, 50, 20},
      {"bruit", 10007, 120, 40},  {"impulsion", 5000, 97, 30}, {"chirp", 100003, 300, 100},
      {"nyquist", 1001, 100, 9},  {"constante", 777, 64, 16},  {"bruit", 1200, 1200, 400},
      {"bruit", 1201, 1200, 400}, {"chirp", 2399, 1200, 400},
  };
  for (const CasDessin& c : cas) {
    const std::vector<float> v = Serie(c.genre, c.n);
    const Plage p = PlageDe(v.data(), c.n);
    RasterSurface attendu(c.largeur, c.hauteur), obtenu(c.largeur, c.hauteur);
    Prepare(attendu, c.n, p);
    Prepare(obtenu, c.n, p);
    TraceNaif(attendu, v, c.n);
    TraceSerie(obtenu, v.data(), c.n);
    EXPECT_EQ(obtenu.pixels(), attendu.pixels()) << c.genre << " n=" << c.n;
    // However many samples there are, TraceSerie stays within 2 * largeur + 1 line calls.
    EXPECT_LE(obtenu.lines(), 2 * c.largeur + 1) << c.genre << " n=" << c.n;
    if (c.n >= 2) {
      // The pen must end on the last sample, as it does after the reference trace.
      EXPECT_EQ(obtenu.currentX(), c.n) << c.genre << " n=" << c.n;
      EXPECT_EQ(obtenu.currentY(), v[c.n]) << c.genre << " n=" << c.n;
    }
  }
}

TEST(TraceSerie, FewSamplesAreSegmentBySegment) {
  const std::vector<float> v = Serie("bruit", 40);
  RasterSurface s(100, 30);
  Prepare(s, 40, PlageDe(v.data(), 40));
  TraceSerie(s, v.data(), 40);
  // With 40 samples across 100 columns, nothing is merged: 39 segments, one per pair.
  EXPECT_EQ(s.lines(), 39);
}

TEST(DessineSerie, ScaleAndPen) {
  // Element 0 is ignored, so the four samples are 2, -1, 5 and 4.
  std::vector<float> v = {0.0f, 2.0f, -1.0f, 5.0f, 4.0f};
  RasterSurface s(40, 30);
  s.SetForeColor(RGB(255, 0, 0));
  DessineSerie(s, v, 4, {-1.0f, 5.0f});
  const WorldScale w = s.Scale();
  EXPECT_EQ(w.left, 1.0);
  EXPECT_EQ(w.width, 4.0);
  EXPECT_EQ(w.top, 5.0);
  // The range reaches down to the last of the 30 rows, not past it.
  EXPECT_DOUBLE_EQ(w.height, -6.0 * 30 / 29);
  EXPECT_DOUBLE_EQ(w.PixelY(-1.0), 29);
  // DessineSerie sets its own blue pen, whatever colour was set before.
  EXPECT_EQ(s.ForeColor(), RGB(0, 0, 255));
  EXPECT_EQ(s.lines(), 3);
  // Sample 3 (x = 3, the top value) is at pixel column 20, row 0; sample 2
  // (the bottom value) at column 10, in the last row.
  EXPECT_EQ(s.At(20, 0), RGB(0, 0, 255));
  // Four units across 40 columns is 10 pixels per unit from x = 1, so x = 3 maps to column 20 and
  // x = 2 to column 10.
  EXPECT_EQ(s.At(10, 29), RGB(0, 0, 255));
}

TEST(DessineSerie, NoSampleOnlyClears) {
  std::vector<float> v(1);
  RasterSurface s(10, 10);
  s.SetForeColor(RGB(0, 0, 0));
  s.PSet(0.5, 0.5);
  // With n = 0 the surface is only cleared, which also erases the dot drawn just before.
  DessineSerie(s, v, 0, {0.0f, 1.0f});
  EXPECT_EQ(s.lines(), 0);
  for (Couleur c : s.pixels()) EXPECT_EQ(c, RasterSurface::kBlanc);
}

TEST(DessineSignal, DrawsTheWorkingSignalInItsRange) {
  WorkbenchState e;
  e.Signal = {0.0f, 1.0f, 3.0f, 2.0f};
  e.Nmax = 3;
  e.SignalMin = 1.0f;
  e.SignalMax = 3.0f;
  e.SignalLu = {0.0f, 9.0f, 9.0f};  // must not be the one drawn
  // SignalLu and Nreel differ from Signal and Nmax, so the scale width shows which series was
  // drawn: 3 for Signal, with its 2 segments, and 2 for SignalLu.
  e.Nreel = 2;
  RasterSurface s(30, 20);
  DessineSignal(s, e);
  EXPECT_EQ(s.Scale().width, 3.0);
  EXPECT_EQ(s.Scale().top, 3.0);
  EXPECT_EQ(s.lines(), 2);
  DessineSignalLu(s, e);
  EXPECT_EQ(s.Scale().width, 2.0);
}

}  // namespace
