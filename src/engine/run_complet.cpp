/*
 * Turns an analysis state into the RunComplet view that its statistics read.
 */
#include "engine/run_complet.h"

std::optional<RunComplet> RunDe(const EtatAnalyse& e) {
  const Grille& g = e.grille;
  // The 1-based arrays must match the grid: coi has NI + 1 entries, scale and period NJ + 1.
  if (g.empty() || g.NJ() < 1 || g.NI() < 1 || e.coi.size() != static_cast<size_t>(g.NI()) + 1 ||
      e.scale.size() != static_cast<size_t>(g.NJ()) + 1 || e.period.size() != e.scale.size()) {
    return std::nullopt;
  }
  return RunComplet{&g, e.scale, e.period, e.coi, e.Dt, e.Pas, e.Dj, e.ondelette, e.param};
}
