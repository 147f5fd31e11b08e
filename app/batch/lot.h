#pragma once

#include <string>

#include "lot_options.h"

// A run over several files, in this order:
//   1. the inputs: those of the command line, then those of --inputs;
//   2. the plan: each input's own command line, its templates filled
//      (modele_nom.h) and read as a one-file command line; two inputs
//      with one output, or an output that is an input, end the run here,
//      before anything is written;
//   3. the part of the inputs that --part keeps, whose outputs' missing
//      folders are made;
//   4. their runs, each the tool itself on one file, side by side
//      (execution_lot.h), with the progress (progression_lot.h);
//   5. the summary (resume_lot.h).
// `programme` is the path of the tool. Gives the exit code: 0 when every
// file was done, 1 when one failed, 2 for a refused command line.
int LanceLot(const OptionsLot& o, const std::string& programme);
