#pragma once

#include <span>
#include <vector>

#include "foundation/surface.h"
#include "plot/plot_model.h"

// The contour where the power (variable 4) at node (i, j) equals the
// threshold seuils[j] of its scale ([1..NJ]), in the picture's world: each
// node placed by the X and Y variables, the ratio power / threshold crossing
// 1 found by straight interpolation along the cell's sides, a cell crossed on
// all four sides split by the ratio at its centre (the mean of its corners).
// Segments are cut to the frame. Nothing when seuils does not cover the
// scales; a scale whose threshold is not positive and finite has no contour.
std::vector<WorldLine> ContourSeuil(const PlotModel& m, std::span<const double> seuils);
