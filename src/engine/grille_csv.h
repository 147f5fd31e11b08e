#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/grille.h"
#include "engine/tampon_csv.h"

// The nodes a grid CSV keeps: those whose variables varX and varY lie in
// [xlo, xhi] and [ylo, yhi], bounds included; none when either variable is
// not in the grid.
struct FenetreNoeuds {
  int varX = 1, varY = 2;
  float xlo = 0.0f, xhi = 0.0f, ylo = 0.0f, yhi = 0.0f;
};

// The grid as CSV, the format of marvillons-batch --grid: a header "i,j"
// and the names of the variables (nomVar[1..]), then one row per node, i
// outer and j inner: the node's sample 1 + (i - 1) pas, j, and every
// variable as a Single in 9 significant digits (it reads back as the same
// Single). With `fenetre`, only the nodes inside it.
void EcritGrilleCsv(const SortieCsv& sortie, const Grille& g,
                    const std::vector<std::string>& nomVar, int64_t pas,
                    const std::optional<FenetreNoeuds>& fenetre = std::nullopt);
