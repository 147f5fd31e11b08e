#pragma once

#include <optional>

#include "foundation/surface.h"
#include "plot/plot_model.h"

// The part of a world segment inside the frame [XMin, XMax] x [YMin, YMax]
// (Liang-Barsky); none when it misses the frame or an end is not finite.
std::optional<WorldLine> DansCadre(const PlotModel& m, const WorldLine& l);
