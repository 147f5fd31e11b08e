/*
 * Computes tick positions and labels for each axis in world units from the model's range, major
 * spacing, spacings per label, base and format. Ticks reads both axes through AxeTics, and every
 * loop goes through BoucleComptee, which caps its length.
 */
#include "plot/graduations.h"

#include <cmath>

#include "engine/number_format.h"

std::vector<double> BoucleComptee(double start, double end, double step) {
  std::vector<double> values;
  if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(start) || !std::isfinite(end)) {
    return values;
  }
  // The counter grows by repeated addition, so a step such as 0.1 can drift and keep or lose the
  // last value.
  for (double k = start; k <= end && static_cast<int>(values.size()) < kTicsMax; k += step) {
    values.push_back(k);
  }
  return values;
}

namespace {

struct AxeTics {
  float min;
  float max;
  float d;
  float major;
  float tic;
  float base;
  const std::string& format;
};

GraduationsAxe Ticks(const AxeTics& a, bool withSteps) {
  GraduationsAxe t;
  // A hundred-thousandth of the range moves the ends: the minor ticks stop short of the maximum,
  // and the labels still reach a maximum that rounding misses.
  const double epsilon = static_cast<double>(a.d) / 100000;
  if (withSteps) t.steps = BoucleComptee(a.min, a.max, a.major);
  for (double k : BoucleComptee(a.min, a.max - epsilon, a.major)) {
    if (a.base != 1.0f) {
      for (int m = 2; m <= 9; ++m) t.minor.push_back(k + std::log10(m) * a.major);
    } else {
      t.minor.push_back(k);
    }
  }
  for (double k : BoucleComptee(a.min, a.max + epsilon, a.tic * a.major)) {
    const double value = a.base != 1.0f ? std::pow(static_cast<double>(a.base), k) : k;
    t.labelled.push_back({k, FormatNombre(value, a.format)});
  }
  return t;
}

}  // namespace

GraduationsAxe GraduationsX(const PlotModel& m) {
  return Ticks({m.XMin, m.XMax, m.DX, m.XMajor, m.XTic, m.XBase, m.XFormat}, true);
}

GraduationsAxe GraduationsY(const PlotModel& m) {
  return Ticks({m.YMin, m.YMax, m.DY, m.YMajor, m.YTic, m.YBase, m.YFormat}, false);
}
