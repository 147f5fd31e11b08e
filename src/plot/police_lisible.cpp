/*
 * Raises a font size to a floor that grows with the picture's size relative to the default, then
 * applies it through SetFont.
 */
#include "plot/police_lisible.h"

#include <algorithm>

#include "plot/image_newtrace.h"

double PointsLisibles(double points, const WorldScale& picture) {
  // Example: twice the default width at default height gives a ratio of 1 and a floor of 6 points.
  const double rapport = std::min(static_cast<double>(picture.pixelWidth) / kLargeurImageDefaut,
                                  static_cast<double>(picture.pixelHeight) / kHauteurImageDefaut);
  return std::max(points, kPointsLisibles * std::max(rapport, 1.0));
}

void PoliceLisible(Surface& s, double points, bool bold) {
  s.SetFont(PointsLisibles(points, s.Scale()), bold);
}
