/*
 * Places a run's cone of influence on a time–period or time–frequency plot. ConeDuTrace turns
 * coi[1..NI] into a curve in world units with strictly increasing x. ConeMonde::En interpolates on
 * that curve and ConeMonde::Hors tests a point against it. CourbeCone cuts the curve to the frame.
 * HachuresCone scans diagonal pixel lines and keeps the runs that Hors reports outside the cone.
 */
#include "plot/cone_trace.h"

#include <algorithm>
#include <cmath>

#include "plot/declarations.h"
#include "plot/decoupe_cadre.h"

bool AxesTempsPeriode(const PlotModel& m) {
  // The NI and NJ bounds keep every read of the kVarTemps row inside the grid.
  return m.VarX == kVarTemps && (m.VarY == kVarFrequence || m.VarY == kVarPeriode) &&
         m.Grille.NVar() >= kVarPuissance && m.NI >= 1 && m.NJ >= 1 && m.NI <= m.Grille.NI() &&
         m.NJ <= m.Grille.NJ();
}

double ConeMonde::En(double xp) const {
  // The two early returns leave upper_bound an index k in 1..size-1, so x[k - 1] and x[k] both
  // exist. For example, with x = {0, 10}, y = {2, 4} and xp = 5: k = 1, t = 0.5 and the result is
  // 3.
  if (xp <= x.front()) return y.front();
  if (xp >= x.back()) return y.back();
  const size_t k = static_cast<size_t>(std::upper_bound(x.begin(), x.end(), xp) - x.begin());
  const double t = (xp - x[k - 1]) / (x[k] - x[k - 1]);
  return y[k - 1] + t * (y[k] - y[k - 1]);
}

bool ConeMonde::Hors(double xp, double yp) const {
  const double c = En(xp);
  return horsAuDessus ? yp > c : yp < c;
}

ConeMonde ConeDuTrace(const PlotModel& m, std::span<const float> coi) {
  ConeMonde c;
  if (!AxesTempsPeriode(m) || coi.size() < static_cast<size_t>(m.NI) + 1) return c;
  c.horsAuDessus = m.VarY == kVarPeriode;
  const double dy = m.YMax - m.YMin;
  // A point is held ten axis ranges beyond the frame: with YMin 0 and YMax 2, y is kept within
  // -20..22.
  const double bas = m.YMin - 10 * dy, haut = m.YMax + 10 * dy;
  for (int i = 1; i <= m.NI; ++i) {
    const double periode = coi[static_cast<size_t>(i)];
    const double v = c.horsAuDessus ? periode : 1.0 / periode;
    double y = LogBase(m.YBase, v);
    if (std::isnan(y)) continue;
    y = std::clamp(y, bas, haut);
    const double x = LogBase(m.XBase, m.Grille(kVarTemps, i, 1));
    // Nodes whose x does not increase are dropped, so that the binary search in En stays valid.
    if (!std::isfinite(x) || (!c.x.empty() && x <= c.x.back())) continue;
    c.x.push_back(x);
    c.y.push_back(y);
  }
  return c;
}

std::vector<WorldLine> CourbeCone(const PlotModel& m, const ConeMonde& c) {
  std::vector<WorldLine> traits;
  for (size_t k = 1; k < c.x.size(); ++k) {
    // Skips segments that lie wholly left or wholly right of the frame before clipping them.
    if (c.x[k] < m.XMin || c.x[k - 1] > m.XMax) continue;
    if (auto l = DansCadre(m, {c.x[k - 1], c.y[k - 1], c.x[k], c.y[k]})) traits.push_back(*l);
  }
  return traits;
}

std::vector<WorldLine> HachuresCone(const PlotModel& m, const ConeMonde& c, const WorldScale& s,
                                    int ecart) {
  std::vector<WorldLine> traits;
  if (c.empty() || ecart < 1) return traits;
  // The frame, within the extents of the data: no hatch where there is no map.
  const double x1 = std::max<double>(m.XMin, LogBase(m.XBase, m.MinDe(m.VarX)));
  const double x2 = std::min<double>(m.XMax, LogBase(m.XBase, m.MaxDe(m.VarX)));
  const double y1 = std::max<double>(m.YMin, LogBase(m.YBase, m.MinDe(m.VarY)));
  const double y2 = std::min<double>(m.YMax, LogBase(m.YBase, m.MaxDe(m.VarY)));
  if (!(x1 < x2 && y1 < y2)) return traits;
  double gauche = s.PixelX(x1), droite = s.PixelX(x2);
  double haut = s.PixelY(y2), bas = s.PixelY(y1);
  // The pixels are reordered so that gauche ≤ droite and haut ≤ bas, whichever way the scale runs.
  // The 1e5 limit bounds the number of lines and samples.
  if (gauche > droite) std::swap(gauche, droite);
  if (haut > bas) std::swap(haut, bas);
  if (!std::isfinite(gauche) || !std::isfinite(droite) || !std::isfinite(haut) ||
      !std::isfinite(bas) || droite - gauche > 1e5 || bas - haut > 1e5) {
    return traits;
  }
  // Line k holds the pixels with px + py = somme: it rises to the right.
  for (double somme = gauche + haut + ecart / 2.0; somme <= droite + bas; somme += ecart) {
    const double debut = std::max(gauche, somme - bas), fin = std::min(droite, somme - haut);
    bool dedans = false;
    double px0 = 0.0, pxPrec = 0.0;
    const auto ferme = [&](double px1) {
      traits.push_back(
          {s.WorldX(px0), s.WorldY(somme - px0), s.WorldX(px1), s.WorldY(somme - px1)});
    };
    // Samples once per pixel. A run of outside samples becomes one segment, from its first to its
    // last pixel.
    for (double px = debut; px <= fin; px += 1.0) {
      const bool hors = c.Hors(s.WorldX(px), s.WorldY(somme - px));
      if (hors && !dedans) px0 = px;
      if (!hors && dedans) ferme(pxPrec);
      dedans = hors;
      pxPrec = px;
    }
    if (dedans) ferme(pxPrec);
  }
  return traits;
}
