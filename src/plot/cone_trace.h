#pragma once

#include <span>
#include <vector>

#include "foundation/surface.h"
#include "plot/plot_model.h"

// The grid's variables that the overlays of a run's statistics place.
inline constexpr int kVarTemps = 1;
inline constexpr int kVarFrequence = 2;
inline constexpr int kVarPeriode = 3;
inline constexpr int kVarPuissance = 4;

// True when X is the time and Y the period or the frequency: the axes on
// which the cone and the spectra of a run's statistics have a place.
bool AxesTempsPeriode(const PlotModel& m);

// The cone of influence in the picture's world, one point per node i in
// time order: x the node's time, y its cone period (or the frequency
// 1 / coi) on the Y axis. A y beyond the frame by more than ten axis ranges
// (an end node's cone of 0 s) is held there, so that every point is finite.
struct ConeMonde {
  std::vector<double> x;
  std::vector<double> y;
  // Outside the cone lies above the curve (larger periods), or below it on
  // a frequency axis.
  bool horsAuDessus = true;

  bool empty() const { return x.empty(); }
  // The curve's y at x, joined straight between nodes, held at the end
  // nodes' y beyond them.
  double En(double x) const;
  // The point lies strictly outside the cone.
  bool Hors(double x, double y) const;
};

// coi[1..NI] in seconds of period; empty unless AxesTempsPeriode and coi
// covers the grid's nodes.
ConeMonde ConeDuTrace(const PlotModel& m, std::span<const float> coi);

// The curve's segments between consecutive nodes, cut to the frame.
std::vector<WorldLine> CourbeCone(const PlotModel& m, const ConeMonde& c);

// A hatch of the region outside the cone, within the frame and the extents
// of the X and Y variables: lines rising at 45 degrees on the picture,
// `ecart` pixels apart, each cut where it meets the cone (within a pixel).
std::vector<WorldLine> HachuresCone(const PlotModel& m, const ConeMonde& c, const WorldScale& s,
                                    int ecart);
