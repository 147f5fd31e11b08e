#pragma once

#include <functional>
#include <string_view>

#include "plot/plot_model.h"

// The plot's grid as CSV text, the format of marvillons-batch --grid: a
// header "i,j" and the names of the variables, then one row per node, i
// outer and j inner, "i,j" and every variable as a Single in 9 significant
// digits (it reads back as the same Single).
//
// With `regionVisible`, only the nodes shown: those whose X and Y (data
// units) lie inside the visible window, bounds included, with their own i
// and j. The text goes out through `ecrit` in pieces of about a megabyte.
void EcritGrilleCsv(const PlotModel& m, bool regionVisible,
                    const std::function<void(std::string_view)>& ecrit);
