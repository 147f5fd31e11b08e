#pragma once

#include <cstdint>
#include <string>

// A run over several files learns what each file's run read (its samples
// and its sampling interval field) from one line of that run's stderr,
// written only when the environment variable below is set: the parent then
// never reads a file again, and a one-file run writes what it always did.
inline constexpr const char* kVariableBilan = "MARVILLONS_BILAN_ENTREE";

// In the run of one file, once its input is loaded.
void AnnonceEntree(int32_t echantillons, const std::string& text5);

// In the run over several files: the line taken out of a run's stderr.
struct BilanEntree {
  std::string echantillons;  // empty when the run read nothing
  std::string dt;
};
BilanEntree RetireBilan(std::string& texteErreur);
