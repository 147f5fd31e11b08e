#include "plot/image_newtrace.h"

#include <cmath>

PixelLegende PlaceLegende(const PlotModel& m, const WorldScale& s) {
  // The nearest pixel: the default top falls on a whole pixel (0.15 of the
  // 1.35 ranges of the picture), where truncating would make the box jump a
  // pixel with the last bit of a Single.
  return {static_cast<int>(std::lround(s.PixelX(m.LegendeLeft))),
          static_cast<int>(std::lround(s.PixelY(m.LegendeTop)))};
}
