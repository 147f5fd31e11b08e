#pragma once

#include <cstdint>
#include <vector>

#include "foundation/surface.h"
#include "workbench/plage.h"
#include "workbench/workbench_state.h"

// The scale of a series of n samples in a picture: left 1, width n (sample
// i at x = i), top plage.max, y growing upwards, and a height a little
// beyond plage.min - plage.max, so that plage.min falls in the picture's last
// pixel row rather than on the edge just past it: every value of the range is
// drawn inside the picture.
void EchelleSerie(Surface& surface, int32_t n, Plage plage);

// Drawing a 1-based series v(1..n) in a picture: the surface is cleared,
// its scale set by EchelleSerie, and the series is drawn in pure blue,
// plain copy, solid 1-pixel pen, as the segments (i - 1, v(i - 1)) to
// (i, v(i)). Nothing is drawn for n < 2; n = 0 only clears.
void DessineSerie(Surface& surface, const std::vector<float>& v, int32_t n, Plage plage);

// SignalLu(1..Nreel) in LuMin..LuMax.
void DessineSignalLu(Surface& surface, const WorkbenchState& etat);
// Signal(1..Nmax) in SignalMin..SignalMax, as DiversFiltres left it.
void DessineSignal(Surface& surface, const WorkbenchState& etat);

// The segments alone, on the surface's current scale and pen. With more
// samples than pixel columns, the samples that fall in one column are drawn
// as one vertical line from their smallest to their largest value, and the
// step to the next column as the very segment between its two samples: the
// pixels are those of the segment-by-segment drawing, in at most two lines
// per column. The current point ends at (n, v(n)).
void TraceSerie(Surface& surface, const float* v1, int32_t n);
