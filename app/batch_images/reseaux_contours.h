#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contours.h"
#include "engine/message_moteur.h"
#include "plot/plot_model.h"

// The contours of the options as networks of the plot model. Names are
// compared case-folded with Qt, accented capitals included, which is why
// this lives with the pictures.

// The variable a contour names among nomVar(1..): 0 when none does or when
// the start of a name fits several.
int VariableContour(const std::vector<std::string>& nomVar, const std::string& variable);

// Each contour becomes the next network of the model, as the network list,
// the network dialog and the table of values make one: "ISO-" and the
// variable's name, the levels typed, labels "#.#E+##", injector not placed.
// The message of the first contour that cannot be a network.
std::optional<Message> InstalleContours(PlotModel& m, const std::vector<Contour>& contours);
