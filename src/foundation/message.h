#pragma once

#include <string>

// The icon a message box shows beside its text.
enum class Icone { Aucune, Critique, Question, Exclamation, Information };

// Title used where a message names none.
inline constexpr const char* kTitreParDefaut = "Marvillons";

// A message box that a command asks its window (or marvillons-batch) to
// show, with the OK button only: its French text, its title and its icon.
// Computation returns messages instead of showing them.
struct Message {
  std::string texte;
  std::string titre;
  Icone icone = Icone::Aucune;

  bool operator==(const Message&) const = default;
};
