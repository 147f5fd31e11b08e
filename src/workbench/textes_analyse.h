#pragma once

#include <cstdint>
#include <string>

#include "engine/analyse.h"

// The wavelet fields of the main window and its sampling interval, as texts:
// what the window's controls hold and what marvillons-batch is given. They
// are read once, here, into the run's parameters; the run never sees a text.
struct TextesAnalyse {
  int32_t ondelette = 0;  // position in the list of wavelets; -1 when none is chosen
  std::string parametre = "6";
  std::string echelleDepart = "2";  // in sampling intervals
  std::string sousEchelles = "4";
  std::string octaves = "11";
  std::string dt = "5.E-6";  // sampling interval of the file, seconds
  // The resampling: the step k, or in the Fourier mode the divisor d.
  bool fourier = false;
  std::string pas = " 1";
  std::string diviseur = "1";
};

// The wavelet at a position of the list; a position outside it (nothing
// chosen) gives Morlet, as the transform takes it.
Ondelette OndeletteALaPosition(int32_t position);

// Every number is the leading number of its text (number_text.h); the
// interval of the working signal is the file's interval times the number of
// the step, or of the divisor in the Fourier mode, in double. The roundings
// and range checks are the run's own steps.
ParametresAnalyse LitParametresAnalyse(const TextesAnalyse& textes);
