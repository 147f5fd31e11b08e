#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/nombre_csv.h"

// Where the text of a CSV file goes, block by block: true while it takes
// it, false once a write failed (the writers then stop).
using SortieCsv = std::function<bool(std::string_view)>;

// Rows formatted in place into a block that goes out whenever it is nearly
// full, and at the end.
class TamponCsv {
 public:
  static constexpr size_t kBloc = 4 << 20;
  static constexpr size_t kLigneMax = 16 * kLargeurNombreMax;

  explicit TamponCsv(SortieCsv sortie);
  ~TamponCsv();  // sends what is left
  TamponCsv(const TamponCsv&) = delete;
  TamponCsv& operator=(const TamponCsv&) = delete;

  // Where the next row of at most `longueur` (<= kBloc) characters goes.
  char* Ligne(size_t longueur = kLigneMax);
  // The row ends before p.
  void Fin(char* p) { fin_ = static_cast<size_t>(p - bloc_.get()); }
  void Texte(std::string_view s);
  bool ok() const { return ok_; }

 private:
  void Vide();

  SortieCsv sortie_;
  std::unique_ptr<char[]> bloc_;
  size_t fin_ = 0;
  bool ok_ = true;
};
