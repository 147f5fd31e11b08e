/*
 * Redraws the whole plot onto one surface. First it widens a collapsed axis range and sets the
 * world window with margins around the frame. It then draws the documentation frame, then either
 * the iso-line networks or the colour map, then the frame again on top, and last the signal and
 * spectrum curves.
 */
#include "plot/tracemollier.h"

#include <cmath>

#include "plot/coloriage.h"
#include "plot/documentation.h"
#include "plot/trace_reseau.h"

namespace {

void ElargitSiVide(float min, float& max, float& major) {
  if (min == max) {
    max = max + 10;
    major = (max - min) / 100;
  }
}

// The network names, each in its network's colour, down the top-left corner
// of the frame, each followed by its iso lines.
void TraceReseaux(PlotModel& m, const ReglageValeurs& valeurs, Surface& s) {
  // Networks are numbered from 1, and the bound on NomReseau.size() keeps n a valid index even
  // when NbReseaux is larger than the list of names.
  for (int n = 1; n <= m.NbReseaux && n < static_cast<int>(m.NomReseau.size()); ++n) {
    m.IsoReseau = n;
    couleur(m.IsoReseau, s);
    // Each name sits one twentieth of the height below the one before, the first at 1/20 below the
    // top.
    s.SetTextPosition(m.XMin + m.DX / 30.0, m.YMax - n * static_cast<double>(m.DY) / 20);
    s.Print(m.NomReseau[n]);
    TraceReseau(m, valeurs, n, s);
  }
}

}  // namespace

void Tracemollier(PlotModel& m, const ColourScale& scale, const EntreesCourbes& curves,
                  Surface& plot, Surface* legend) {
  plot.Clear();
  plot.SetForeColor(RGB(0, 0, 0));
  plot.SetDrawWidth(1);
  plot.SetDrawStyle(LineStyle::Solid);
  plot.SetDrawMode(DrawMode::Copy);

  ElargitSiVide(m.XMin, m.XMax, m.XMajor);
  ElargitSiVide(m.YMin, m.YMax, m.YMajor);
  m.DX = m.XMax - m.XMin;
  m.DY = m.YMax - m.YMin;
  const double dx = m.DX, dy = m.DY;
  if (!std::isfinite(m.XMin) || !std::isfinite(m.YMax) || !std::isfinite(dx) ||
      !std::isfinite(dy) || dx == 0 || dy == 0) {
    return;
  }
  // x spans XMin - 0.25*dx to XMax + 0.1*dx. The negative height makes y grow upward, from YMin -
  // 0.25*dy to YMax + 0.1*dy.
  plot.SetScale(m.XMin - 0.25 * dx, m.YMax + 0.1 * dy, 1.35 * dx, -1.35 * dy);
  m.LegendeTop = static_cast<float>(m.YMax - 0.05 * dy);
  m.LegendeLeft = static_cast<float>(m.XMin + 0.05 * dx);

  TraceDocMollier(m, plot);
  if (m.VarCouleur == 0) {
    TraceReseaux(m, scale.valeurs, plot);
  } else {
    Colorier(m, scale, plot, legend);
  }
  TraceDocMollier(m, plot);
  TraceSignal(m, curves, plot);
  TraceFFT(m, curves, plot);
}
