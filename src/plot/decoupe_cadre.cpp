/*
 * Clips a world segment to the frame by narrowing the interval [t0, t1] of the parametric segment
 * side by side, then returns the points at the final t0 and t1.
 */
#include "plot/decoupe_cadre.h"

#include <cmath>

std::optional<WorldLine> DansCadre(const PlotModel& m, const WorldLine& l) {
  if (!std::isfinite(l.x1) || !std::isfinite(l.y1) || !std::isfinite(l.x2) ||
      !std::isfinite(l.y2)) {
    return std::nullopt;
  }
  const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  double t0 = 0.0, t1 = 1.0;
  // Each side as p t <= q: the segment's point at t lies on the frame's side.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {l.x1 - m.XMin, m.XMax - l.x1, l.y1 - m.YMin, m.YMax - l.y1};
  for (int k = 0; k < 4; ++k) {
    // The segment runs parallel to this side: lying outside it keeps nothing, and lying inside it
    // leaves t0 and t1 unchanged.
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return std::nullopt;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0) {
      if (t > t1) return std::nullopt;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return std::nullopt;
      if (t < t1) t1 = t;
    }
  }
  return WorldLine{l.x1 + t0 * dx, l.y1 + t0 * dy, l.x1 + t1 * dx, l.y1 + t1 * dy};
}
