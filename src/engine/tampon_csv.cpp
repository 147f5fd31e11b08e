/*
 * Gathers CSV rows in one block and sends the block out when the next row may not fit, and again
 * at destruction.
 */
#include "engine/tampon_csv.h"

#include <utility>

TamponCsv::TamponCsv(SortieCsv sortie)
    : sortie_(std::move(sortie)), bloc_(std::make_unique<char[]>(kBloc)) {}

TamponCsv::~TamponCsv() {
  Vide();
}

char* TamponCsv::Ligne(size_t longueur) {
  if (fin_ > kBloc - longueur) Vide();
  return bloc_.get() + fin_;
}

void TamponCsv::Texte(std::string_view s) {
  for (size_t k = 0; k < s.size(); k += kLigneMax) {
    const std::string_view morceau = s.substr(k, kLigneMax);
    char* p = Ligne();
    morceau.copy(p, morceau.size());
    Fin(p + morceau.size());
  }
}

void TamponCsv::Vide() {
  // Once a write fails, ok_ stays false, so every later block is dropped.
  if (ok_ && fin_ > 0) ok_ = sortie_(std::string_view(bloc_.get(), fin_));
  fin_ = 0;
}
