#pragma once

#include <span>

#include "engine/analyse.h"
#include "engine/etude_puissance.h"
#include "options.h"

// The noise tests of the run's power that the options ask for (the files
// of --significance, --global and --scale-average, and the contour of
// --significance-contour), against the noise of --noise (a red noise whose
// alpha is estimated from the working signal by default) at the level of
// --level. What cannot be computed is left out or empty, with a message.
// signal[1..n] is the working signal the run analysed.
EtudePuissance CalculeStatistiques(const OptionsBatch& o, std::span<const float> signal,
                                   const EtatAnalyse& run);
