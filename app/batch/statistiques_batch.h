#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/analyse.h"
#include "engine/message_moteur.h"
#include "engine/moyenne_echelles.h"
#include "engine/spectre_global.h"
#include "options.h"

// The noise tests of the run's power that the options ask for, against the
// noise of --noise (a red noise whose alpha is estimated from the working
// signal by default) at the level of --level. What cannot be computed is
// left out or empty, with a message.
struct StatistiquesBatch {
  std::vector<double> seuils;  // [1..J], --significance
  std::optional<SpectreGlobal> global;
  std::optional<MoyenneEchelles> moyenne;
  std::vector<Message> messages;
};

// signal[1..n] is the working signal the run analysed.
StatistiquesBatch CalculeStatistiques(const OptionsBatch& o, std::span<const float> signal,
                                      const EtatAnalyse& run);
