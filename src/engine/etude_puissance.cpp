/*
 * Runs the noise tests that a DemandeEtude asks for on one run. The wavelet's constants are looked
 * up once and shared by the global spectrum and the scale average. Each part that cannot be
 * computed is left empty or unset, with a message that says why.
 */
#include "engine/etude_puissance.h"

#include "engine/constantes_ondelette.h"
#include "engine/seuil_local.h"

EtudePuissance EtudieRun(const RunComplet& run, const DemandeEtude& d) {
  EtudePuissance s;
  const ConstantesOndelette c = ConstantesDe(run.ondelette, run.param);
  if (d.seuils) s.seuils = SeuilsLocaux(run, d.fond, d.niveau);
  if (d.global) {
    s.global = CalculeSpectreGlobal(run, c, d.fond, d.niveau);
    if (s.global->seuil.empty()) {
      s.messages.push_back(
          {"seuil du spectre global non défini : le facteur de décorrélation "
           "n'est connu que pour Morlet 6, Paul 4 et Gauss 2 ou 6",
           ""});
    }
  }
  if (d.moyenne) {
    s.moyenne = CalculeMoyenneEchelles(run, c, d.fond, d.niveau, d.periodeMin, d.periodeMax);
    // Cdelta is tested before the empty result because a missing Cdelta also leaves the average
    // empty, and the message would otherwise blame the band.
    if (!c.Cdelta) {
      s.messages.push_back(
          {"moyenne sur les échelles impossible : Cdelta n'est pas défini pour "
           "cette ondelette",
           ""});
    } else if (!s.moyenne) {
      s.messages.push_back({"aucune échelle dont la période est dans la bande demandée", ""});
    } else if (!s.moyenne->seuil) {
      s.messages.push_back(
          {"seuil de la moyenne sur les échelles non défini : le facteur dj0 "
           "n'est connu que pour Morlet 6, Paul 4 et Gauss 2 ou 6",
           ""});
    }
  }
  return s;
}
