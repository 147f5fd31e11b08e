#pragma once

#include <cstdint>

#include "engine/grille_csv.h"
#include "plot/plot_model.h"

// The visible window of the plot in data units, over its X and Y variables.
FenetreNoeuds FenetreVisible(const PlotModel& m);

// The plot's grid as marvillons-batch --grid writes it (EcritGrilleCsv),
// i the node's sample 1 + (i - 1) pas; with `regionVisible`, only the nodes
// shown, those inside FenetreVisible.
void EcritGrilleVue(const PlotModel& m, bool regionVisible, int64_t pas, const SortieCsv& sortie);
