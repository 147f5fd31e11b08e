#pragma once

#include "foundation/surface.h"
#include "plot/plot_model.h"
#include "plot/valeurs_niveaux.h"

// Network n traced as the plot window traces each network: its table entry
// copied into IsoReseau, IsoVar, IsoMin, IsoMax and IsoPas, its colour
// (couleur), lines 2 pixels wide, labels in 3 points (raised to the legible
// floor, police_lisible.h) not bold, then
// Traceiso, its levels read in the unit the mapping `valeurs` gives them
// (UniteDuReseau). A network that is not in the table draws nothing.
void TraceReseau(PlotModel& m, const ReglageValeurs& valeurs, int n, Surface& s);
