#pragma once

#include <vector>

#include "engine/analyse.h"
#include "engine/moyenne_echelles.h"
#include "engine/spectre_global.h"
#include "foundation/fichier_atomique.h"
#include "signal_travail.h"

// The CSV files, each written into a file written aside (fichier_atomique.h),
// in large blocks; the caller puts it in place once complete. Every number
// reads back as the value written: Singles with 9 significant digits, the
// Fourier frequencies (Doubles) in the fewest digits that do.

// "i,j" and the six variables, one row per node, i outer and j inner; i is
// the node's sample (1, 1 + H, ... on a grid decimated by a hop H).
void EcritGrille(FichierAtomique& f, const EtatAnalyse& e);
// "i,Time,Coi": the cone of influence at the grid's samples i, time Dt i.
void EcritCoi(FichierAtomique& f, const EtatAnalyse& e);
// "k,Re,Im,modulus" of the run's spectrum of the padded signal, k = 1..NFFT.
void EcritSpectre(FichierAtomique& f, const EtatAnalyse& e);
// "frequency,amplitude" of the Fourier display, j = 1..NFFT / 2.
void EcritFourier(FichierAtomique& f, const SpectreFourier& s);

// The noise tests of a complete run, their values rounded to Singles like
// the grid's; a threshold that is not defined is an empty field.
// "j,Period,Threshold": the local power thresholds, j = 1..NbEchelles.
void EcritSeuils(FichierAtomique& f, const EtatAnalyse& e, const std::vector<double>& seuils);
// "j,Period,Frequency,Global power,Threshold".
void EcritGlobal(FichierAtomique& f, const EtatAnalyse& e, const SpectreGlobal& g);
// "i,Time,Scale-averaged power,Threshold", i the grid's samples as in the
// grid's file.
void EcritMoyenneEchelles(FichierAtomique& f, const EtatAnalyse& e, const MoyenneEchelles& m);
