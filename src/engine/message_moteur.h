#pragma once

#include "foundation/message.h"

// The texts of the messages that the engine's commands return.
inline constexpr const char* kTitreArret = "ARRET";
// The transform was called with a padded length shorter than the signal.
inline constexpr const char* kMessageNpad =
    "**WAVELET: 'npad' must be greater than or equal to 'n' ";
// A run-time error inside the transform.
inline constexpr const char* kMessageCapacite = "Erreur probable: dépassement de capacité";
// A padded signal too long to be held in memory or transformed.
inline constexpr const char* kMessageMemoire = "Mémoire insuffisante: signal trop long";
// A run-time error inside the analysis run.
inline constexpr const char* kMessageErreurAnalyse = "ERREUR ! ";
