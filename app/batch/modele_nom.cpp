/*
 * Fills name templates for one input and tells whether a text uses any placeholder. RemplitModele
 * copies text up to each '{', matches one of kEspaces there and appends the value that Valeur
 * gives. ContientModele looks for the same four strings.
 */
#include "modele_nom.h"

#include <array>
#include <filesystem>

namespace {

constexpr std::array<const char*, 4> kEspaces = {"{stem}", "{name}", "{dir}", "{index}"};

std::string Valeur(size_t espace, const std::filesystem::path& entree, size_t index) {
  switch (espace) {
    case 0:
      return entree.stem().string();
    case 1:
      return entree.filename().string();
    case 2:
      return entree.has_parent_path() ? entree.parent_path().string() : ".";
    default:
      return std::to_string(index);
  }
}

}  // namespace

ModeleRempli RemplitModele(const std::string& modele, const std::string& entree, size_t index) {
  const std::filesystem::path chemin(entree);
  std::string r;
  // With "png/{stem}.png", "data/a.b.txt" and 3, this gives "png/a.b.png". Any '{' that does not
  // start a placeholder, even a lone one, is refused and the text is left empty.
  for (size_t i = 0; i < modele.size();) {
    if (modele[i] != '{') {
      r += modele[i++];
      continue;
    }
    size_t espace = 0;
    while (espace < kEspaces.size() &&
           modele.compare(i, std::string(kEspaces[espace]).size(), kEspaces[espace]) != 0) {
      ++espace;
    }
    if (espace == kEspaces.size()) {
      return {"", "espace réservé inconnu dans " + modele +
                      " (connus : {stem}, {name}, {dir}, {index})"};
    }
    r += Valeur(espace, chemin, index);
    i += std::string(kEspaces[espace]).size();
  }
  return {r, ""};
}

bool ContientModele(const std::string& texte) {
  for (const char* espace : kEspaces) {
    if (texte.find(espace) != std::string::npos) return true;
  }
  return false;
}
