/*
 * Writes, then later finds and cuts out, one tagged stderr line carrying a run's sample count and
 * interval text; the tag prefix is what locates it among the run's other stderr text.
 */
#include "bilan_entree.h"

#include <cstdlib>
#include <iostream>

namespace {

// A control character no message starts with.
const std::string kDebut = "\x1fmarvillons-entree\t";

}  // namespace

void AnnonceEntree(int32_t echantillons, const std::string& text5) {
  if (std::getenv(kVariableBilan) == nullptr) return;
  std::cerr << kDebut + std::to_string(echantillons) + "\t" + text5 + "\n" << std::flush;
}

BilanEntree RetireBilan(std::string& texteErreur) {
  BilanEntree b;
  const size_t debut = texteErreur.find(kDebut);
  if (debut == std::string::npos) return b;
  size_t fin = texteErreur.find('\n', debut);
  if (fin == std::string::npos) fin = texteErreur.size();
  const std::string ligne = texteErreur.substr(debut + kDebut.size(), fin - debut - kDebut.size());
  const size_t tab = ligne.find('\t');
  // With no tab the whole line is the sample count and dt stays empty.
  b.echantillons = ligne.substr(0, tab);
  if (tab != std::string::npos) b.dt = ligne.substr(tab + 1);
  // The line's newline goes with it; a tagged line ending the text without a newline is removed up
  // to the end.
  texteErreur.erase(debut, fin < texteErreur.size() ? fin + 1 - debut : fin - debut);
  return b;
}
