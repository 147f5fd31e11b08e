// libFuzzer target for the --inputs list of marvillons-batch and the name
// templates filled from its paths: any bytes as the list, its first line
// also as a template. Never crashes; every path is a non-empty line without
// a line break; a template without a brace is kept as it is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "liste_entrees.h"
#include "modele_nom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string octets(reinterpret_cast<const char*>(data), size);
  std::istringstream in(octets);
  const std::vector<std::string> chemins = LitListeEntrees(in);
  const std::string modele = octets.substr(0, octets.find('\n'));
  for (size_t i = 0; i < chemins.size(); ++i) {
    const std::string& c = chemins[i];
    if (c.empty() || c.find('\n') != std::string::npos) std::abort();
    const ModeleRempli r = RemplitModele(modele, c, i + 1);
    const bool accolade = modele.find('{') != std::string::npos;
    // Only a brace can be refused; a name without one is kept as it is.
    if (!r.erreur.empty() && !accolade) std::abort();
    if (!accolade && r.texte != modele) std::abort();
  }
  return 0;
}
