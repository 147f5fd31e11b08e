/*
 * Writes the plot's grid as CSV, whole or limited to the visible window, which FenetreVisible
 * turns from world units back into data units.
 */
#include "plot/grille_csv.h"

#include <optional>

#include "plot/declarations.h"

FenetreNoeuds FenetreVisible(const PlotModel& m) {
  FenetreNoeuds f;
  f.varX = m.VarValide(m.VarX) ? m.VarX : 0;
  // An invalid variable index falls back to 0.
  f.varY = m.VarValide(m.VarY) ? m.VarY : 0;
  f.xlo = PuisBase(m.XBase, m.XMin);
  f.xhi = PuisBase(m.XBase, m.XMax);
  f.ylo = PuisBase(m.YBase, m.YMin);
  f.yhi = PuisBase(m.YBase, m.YMax);
  return f;
}

void EcritGrilleVue(const PlotModel& m, bool regionVisible, int64_t pas, const SortieCsv& sortie) {
  const std::optional<FenetreNoeuds> fenetre =
      regionVisible ? std::optional<FenetreNoeuds>(FenetreVisible(m)) : std::nullopt;
  EcritGrilleCsv(sortie, m.Grille, m.NomVar, pas, fenetre);
}
