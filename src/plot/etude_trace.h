#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/moyenne_echelles.h"
#include "engine/spectre_global.h"
#include "foundation/surface.h"
#include "plot/plot_model.h"

// What the picture of a run shows of the noise tests of its power, each part
// off by default, and the values it draws them from.
struct EtudeTrace {
  bool cone = false;           // the cone of influence: its curve, a hatch outside
  bool contour = false;        // the thick contour where the power reaches its threshold
  bool global = false;         // the global spectrum in the Fourier strip
  bool moyenne = false;        // the band's scale-averaged power in the signal strip
  std::vector<float> coi;      // [1..NI], seconds of period
  std::vector<double> seuils;  // [1..NJ], the local thresholds
  std::optional<SpectreGlobal> spectreGlobal;
  std::optional<MoyenneEchelles> moyenneEchelles;

  bool Aucune() const { return !cone && !contour && !global && !moyenne; }
};

// A curve of a strip and its threshold.
struct CourbesBande {
  std::vector<WorldLine> valeurs;
  std::vector<WorldLine> seuil;
};

// The global spectrum across the Fourier strip (XMin - 0.22 DX for 0 to
// XMin - 0.12 DX for the largest of the power and its threshold over the
// visible scales), each scale at its period or frequency on the Y axis;
// nothing unless AxesTempsPeriode.
CourbesBande CourbesGlobal(const PlotModel& m, const SpectreGlobal& g);

// The scale-averaged power along the signal strip (YMin - 0.2 DY for 0 to
// YMin - 0.1 DY for the largest of the power over the visible nodes and its
// threshold), each node at its time; the threshold a level line across the
// visible times. Nothing unless AxesTempsPeriode.
CourbesBande CourbesMoyenne(const PlotModel& m, const MoyenneEchelles& b);

// The read-out of the parts shown at world point (x, y) of the frame:
// "  dans le cône" or "  hors du cône", then "  P/seuil:" and the ratio of
// the power to its threshold at the nearest node as "0.00E+00". Empty
// outside the frame, on other axes, or when neither part is shown.
std::string LectureEtude(const PlotModel& m, const EtudeTrace& e, double x, double y);

// Draws the parts shown over the picture that Tracemollier drew for the
// same model: the hatch outside the cone in grey, the cone's curve in black
// 2 pixels wide, the contour in black 3 pixels wide, the global spectrum and
// the band average in dark red with their thresholds dashed, each captioned
// under its strip's caption. Leaves the drawing colour, width and style as
// the picture left them (black, 1 pixel, solid).
void TraceEtude(const PlotModel& m, const EtudeTrace& e, Surface& s);
