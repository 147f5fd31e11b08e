/*
 * Before each test, builds a Newtrace window on the platform doubles in tp, loads it with an 80 by
 * 12 analysis-shaped grid and an 80-sample sine signal, and shows it; TearDown deletes it. Tests
 * reach the window through w, a QPointer, so a test that closes the window sees it become null.
 * PixelDe maps a world point to a plot pixel through the picture surface's WorldScale, PixelMonde
 * reads that pixel's colour, and Rgb turns a Couleur into a QRgb to compare with it.
 */
#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/picture_box.h"
#include "plot/ui/newtrace.h"
#include "support/platform_doubles.h"

// An analysis-shaped grid: time i * 0.5, frequencies 2^-7 .. 2^-5, a smooth
// positive power.
inline Grille Grid(int ni, int nj) {
  Grille g(6, ni, nj);
  for (int j = 1; j <= nj; ++j) {
    // The exponent runs from -7 at j = 1 to -5 at j = nj; with nj = 12 it steps by 2/11.
    const float f = static_cast<float>(std::pow(2.0, -7 + 2.0 * (j - 1) / (nj - 1)));
    for (int i = 1; i <= ni; ++i) {
      // sin times cos stays within ±1, so p lies in 0.5..2.5 and is always positive, which keeps
      // the square root below real.
      const float p = static_cast<float>(1.5 + std::sin(0.1 * i) * std::cos(0.4 * j));
      g(1, i, j) = 0.5f * i;
      g(2, i, j) = f;
      g(3, i, j) = 1 / f;
      g(4, i, j) = p;
      g(5, i, j) = std::sqrt(p);
      g(6, i, j) = 0;
    }
  }
  return g;
}

inline std::vector<std::string> Names() {
  // Entry 0 is empty so that each name sits at its variable's number, 1 to 6.
  return {"", "Time", "Fréquencies", "Périod", "Power spectrum", "Amplitude", "Phase"};
}

class NewtraceTest : public testing::Test {
 protected:
  void SetUp() override {
    w = new Newtrace(tp);
    // 81 entries so that samples 1..80 line up with Nmax = 80; element 0 stays 0.
    signal.assign(81, 0.0f);
    for (int n = 1; n <= 80; ++n) signal[n] = static_cast<float>(std::sin(0.3 * n));
    w->Charge(Grid(80, 12), Names(), Courbes(), "/data/chirp.txt");
    w->show();
  }
  // The curves the window was loaded with.
  EntreesCourbes Courbes() const {
    EntreesCourbes c;
    c.Signal = signal;
    c.Nmax = 80;
    c.Dt = 0.5f;
    c.SignalMin = -1;
    c.SignalMax = 1;
    return c;
  }
  void TearDown() override { delete w.data(); }

  // The plot pixel under world point (x, y).
  QPoint PixelDe(double x, double y) const {
    const WorldScale ws = w->Picture->surface().Scale();
    return QPoint(static_cast<int>(ws.PixelX(x)), static_cast<int>(ws.PixelY(y)));
  }
  QRgb PixelMonde(double x, double y) const {
    const QPoint p = PixelDe(x, y);
    return w->Picture->surface().PixelAt(p.x(), p.y());
  }
  static QRgb Rgb(Couleur c) { return qRgb(RougeDe(c), VertDe(c), BleuDe(c)); }

  TestPlatform tp;
  QPointer<Newtrace> w;
  std::vector<float> signal;
};
