#pragma once

#include <cstddef>
#include <string>

// What a run over several files tells on stderr as it goes: each failure
// (the file, its message), and on a terminal one line of progress, files
// done over the total and the failures so far, redrawn in place.
class ProgressionLot {
 public:
  ProgressionLot(size_t total, bool ligne);
  // One more file done; its failure message when it failed.
  void Fin(const std::string& fichier, bool ok, const std::string& message);
  // Ends the line of progress.
  void Termine();

 private:
  void Dessine();

  size_t total_;
  size_t faits_ = 0;
  size_t echecs_ = 0;
  bool ligne_;
};
