#pragma once

#include <string>

#include "engine/analyse.h"
#include "engine/moyenne_echelles.h"
#include "engine/spectre_global.h"
#include "signal_travail.h"

// The CSV files, each written through a temporary file renamed over the
// target once complete; false when the file could not be written (the
// target is then as it was). Every number reads back as the value written:
// Singles with 9 significant digits, the Fourier frequencies (Doubles) in
// the fewest digits that do.

// "i,j" and the six variables, one row per node, i outer and j inner; i is
// the node's sample (1, 1 + H, ... on a grid decimated by a hop H).
bool EcritGrille(const std::string& chemin, const EtatAnalyse& e);
// "i,Time,Coi": the cone of influence at the grid's samples i, time Dt i.
bool EcritCoi(const std::string& chemin, const EtatAnalyse& e);
// "k,Re,Im,modulus" of the run's spectrum of the padded signal, k = 1..NFFT.
bool EcritSpectre(const std::string& chemin, const EtatAnalyse& e);
// "frequency,amplitude" of the Fourier display, j = 1..NFFT / 2.
bool EcritFourier(const std::string& chemin, const SpectreFourier& s);

// The noise tests of a complete run, their values rounded to Singles like
// the grid's; a threshold that is not defined is an empty field.
// "j,Period,Threshold": the local power thresholds, j = 1..NbEchelles.
bool EcritSeuils(const std::string& chemin, const EtatAnalyse& e,
                 const std::vector<double>& seuils);
// "j,Period,Frequency,Global power,Threshold".
bool EcritGlobal(const std::string& chemin, const EtatAnalyse& e, const SpectreGlobal& g);
// "i,Time,Scale-averaged power,Threshold", i the grid's samples as in the
// grid's file.
bool EcritMoyenneEchelles(const std::string& chemin, const EtatAnalyse& e,
                          const MoyenneEchelles& m);
