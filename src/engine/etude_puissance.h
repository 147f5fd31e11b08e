#pragma once

#include <optional>
#include <vector>

#include "engine/bruit_fond.h"
#include "engine/moyenne_echelles.h"
#include "engine/run_complet.h"
#include "engine/spectre_global.h"
#include "foundation/message.h"

// The noise tests of a run's power that are asked for, as both the plot
// window and marvillons-batch make them: the local thresholds, the global
// spectrum, the power averaged over a band of periods.
struct DemandeEtude {
  FondBruit fond;
  double niveau = 0.95;  // 0 < niveau < 1
  bool seuils = false;
  bool global = false;
  bool moyenne = false;
  double periodeMin = 0.0;  // the band of the average, seconds
  double periodeMax = 0.0;
};

// What could be computed; what could not is left out or empty, with a
// message that says why.
struct EtudePuissance {
  std::vector<double> seuils;  // [1..J]
  std::optional<SpectreGlobal> global;
  std::optional<MoyenneEchelles> moyenne;
  std::vector<Message> messages;
};

EtudePuissance EtudieRun(const RunComplet& run, const DemandeEtude& d);
