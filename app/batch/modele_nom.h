#pragma once

#include <string>

// The names of a run over several files are templates, filled for each
// input: {stem} its file name without the last extension, {name} its file
// name, {dir} its folder ("." when the path names none), {index} its rank
// in the whole list, from 1. Any other text between braces is refused, so
// that a mistyped placeholder does not end as a literal name.
struct ModeleRempli {
  std::string texte;
  std::string erreur;  // the French message of a refusal, else empty
};
ModeleRempli RemplitModele(const std::string& modele, const std::string& entree, size_t index);

// Whether a text holds one of the placeholders above.
bool ContientModele(const std::string& texte);
