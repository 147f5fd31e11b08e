#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/message_moteur.h"
#include "options.h"

// The output files a command line names, with their options, in the order
// they are written.
struct Sortie {
  const char* option;
  std::string chemin;
};
std::vector<Sortie> Sorties(const OptionsBatch& o);

// The message for an output that is one of the files the run reads (the
// input, the filter file), under any name or link: writing it would destroy
// what is read.
std::optional<Message> SortieSurEntree(const OptionsBatch& o);
