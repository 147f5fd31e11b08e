/*
 * Counts the files done and failed; when ligne is set, one status line is redrawn after each file,
 * with "\r\033[K" returning to the line's start and erasing it, so failure messages and the line
 * share the terminal.
 */
#include "progression_lot.h"

#include <iostream>

ProgressionLot::ProgressionLot(size_t total, bool ligne) : total_(total), ligne_(ligne) {
  Dessine();
}

void ProgressionLot::Fin(const std::string& fichier, bool ok, const std::string& message) {
  ++faits_;
  if (!ok) {
    ++echecs_;
    // The failure takes the progress line's place; the line follows it.
    std::cerr << (ligne_ ? "\r\033[K" : "") << fichier << " : " << message << "\n";
  }
  Dessine();
}

void ProgressionLot::Termine() {
  if (ligne_) std::cerr << "\n";
}

void ProgressionLot::Dessine() {
  if (!ligne_) return;
  // 0 and 1 take the singular, 2 and more the plural.
  std::cerr << "\r\033[K" << faits_ << "/" << total_ << " fichiers, " << echecs_
            << (echecs_ > 1 ? " échecs" : " échec") << std::flush;
}
