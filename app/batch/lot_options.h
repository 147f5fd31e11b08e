#pragma once

#include <string>
#include <vector>

// The command line of a run over several files: the options that drive the
// run as a whole, taken out before the rest is read as the options of one
// file. A command line is such a run when it names more than one input,
// uses --inputs, --jobs, --summary or --part, or a name template (see
// modele_nom.h); any other is the run of one file, read as it always was.
// --quiet is also each file's own option.
struct OptionsLot {
  std::vector<std::string> entrees;  // the inputs named on the command line
  std::string listeEntrees;          // --inputs: a text file of paths, one a line; "-" stdin
  int jobs = 0;                      // files run side by side; 0: one per core
  std::string resume;                // --summary: the CSV of the run
  long part = 1, parts = 1;          // --part K/N: every N-th input from the K-th
  bool silencieux = false;           // --quiet, an option of each file too
  std::vector<std::string> communs;  // every other argument, the same for each input
};

struct LectureLot {
  bool lot = false;
  OptionsLot options;
  std::string erreur;  // French, empty when the command line is valid
};
LectureLot LitLot(const std::vector<std::string>& arguments);

// The part of --help about runs over several files.
std::string TexteAideLot();
