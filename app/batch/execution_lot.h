#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs a program once per argument list, at most `jobs` at once, each as a
// process of its own: one file's run stays exactly the run of one file, its
// memory goes with it, and a crash ends that file only. Each one's stderr
// is kept for its end report, given in the order the runs end.
struct FinExecution {
  size_t tache = 0;   // the index of the argument list
  int code = 0;       // the exit code; -1 when it could not start or was killed
  std::string texte;  // what it wrote on stderr, or why it ended without a code
  double secondes = 0.0;
};
void ExecuteTaches(const std::string& programme,
                   const std::vector<std::vector<std::string>>& taches, int jobs,
                   const std::function<void(const FinExecution&)>& fin);

// The number of cores this process may run on.
int CoeursDisponibles();
