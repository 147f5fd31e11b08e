#pragma once

#include "foundation/surface.h"

// Every text of the plot is drawn at least kPointsLisibles points high (8
// pixels at 96 dots per inch) on a picture of the window's default size, and
// that floor grows in proportion with the picture beyond it (by the smaller
// of its width and height ratios). Sizes above the floor are kept.
inline constexpr double kPointsLisibles = 6.0;

double PointsLisibles(double points, const WorldScale& picture);

// SetFont with the size raised to the floor of the surface's picture.
void PoliceLisible(Surface& s, double points, bool bold);
