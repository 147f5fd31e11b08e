#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/grille.h"
#include "engine/message_moteur.h"
#include "engine/ondelettes_meres.h"
#include "engine/transformee_decimee.h"
#include "engine/transformee_ondelettes.h"

// The wavelet analysis run: derives the scale set and the padded length from
// its parameters, runs the transform on the working signal and turns its
// coefficients into the six plot variables of the grid.

// The wavelet and its scale set, as numbers. The run converts them as its
// steps need, in this order, and a value that does not convert (beyond the
// Single or Long range, a zero number of sub-scales) ends the run there:
//   Dt = dt as a Single; EchelleDepart = Dt x echelleDepart as a Single;
//   SousEchelles = sousEchelles rounded, halves to even; Dj = 1 / SousEchelles;
//   NbEchelles = octaves x SousEchelles rounded; then, once the grid is
//   re-dimensioned, the parameter as a Single.
struct ParametresAnalyse {
  Ondelette ondelette = Ondelette::Morlet;
  double parametre = 6.0;      // Morlet's k0, the order of Paul and of Gauss
  double echelleDepart = 2.0;  // smallest scale s0, in sampling intervals
  double sousEchelles = 4.0;   // sub-scales per octave
  double octaves = 11.0;
  double dt = 5e-6;  // sampling interval of the working signal, seconds
};

// What the run reads: its parameters and the working signal.
struct EntreesAnalyse {
  ParametresAnalyse parametres;
  std::span<const float> Signal;  // Signal[1..Nmax], position 0 unused
  int32_t Nmax = 0;
  // Threads sharing the scales out (the results do not depend on it).
  int threads = 1;
  // 0: every sample, by the window's transform and within its capacity;
  // otherwise the hop H (a power of two) of the decimated transform, which
  // takes a signal of any length and keeps samples 1, 1 + H, ...
  int32_t pas = 0;
  Avancement* avancement = nullptr;  // how far the transform has got, if wanted
};

// The state a run replaces. Where a run fails it keeps what was written so
// far: what it had not reached yet stays as the previous run left it.
struct EtatAnalyse {
  float Dt = 0.0f;
  float EchelleDepart = 0.0f;
  int32_t SousEchelles = 0;
  float Dj = 0.0f;
  int32_t NbEchelles = 0;
  int32_t NFFT = 0;
  // The samples of the grid's nodes i: 1 + (i - 1) Pas.
  int32_t Pas = 1;
  // Variables 1..6 ("Time", "Fréquencies", "Périod", "Power spectrum",
  // "Amplitude", "Phase") over nodes i = 1..NI, j = 1..NbEchelles: NI is
  // Nmax, or the kept samples of the decimated transform. "Time" is the
  // node's own sample times Dt. Shared with the plots that show it: a run
  // writes into a grid nothing else holds, and leaves a shared one as it is.
  GrillePartagee grille;
  std::vector<std::string> NomVar;  // 0..6, element 0 empty
  SpectreWavelet spectre;
  // What a complete run keeps beside the grid for the statistics of its
  // power: scale[1..J] and period[1..J] in seconds, coi[1..NI] (the cone
  // of influence: the period, in seconds, from which the ends of the signal
  // reach node i), and the mother wavelet and parameter the transform
  // used. Empty after a run that did not complete.
  std::vector<float> scale, period, coi;
  Ondelette ondelette = Ondelette::Morlet;
  float param = 0.0f;
};

struct ResultatAnalyse {
  EtatAnalyse etat;
  std::vector<Message> messages;  // in the order they were raised
  bool erreur = false;            // the run ended with kMessageErreurAnalyse
  bool nomVarEcrits = false;      // NomVar was set (only at the very end)
  // The transform was called: Dt, NFFT and the spectrum are this run's.
  bool transformeAppelee = false;
};

// Runs the analysis from the previous state `precedent` (moved in).
ResultatAnalyse Analyse(const EntreesAnalyse& in, EtatAnalyse precedent);
