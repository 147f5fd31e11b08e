/*
 * Reads one path per line, dropping a final CR and skipping empty lines, keeping everything else
 * as written.
 */
#include "liste_entrees.h"

std::vector<std::string> LitListeEntrees(std::istream& in) {
  std::vector<std::string> lignes;
  for (std::string ligne; std::getline(in, ligne);) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (!ligne.empty()) lignes.push_back(ligne);
  }
  return lignes;
}
