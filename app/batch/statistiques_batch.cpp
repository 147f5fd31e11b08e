#include "statistiques_batch.h"

#include "engine/bruit_fond.h"
#include "engine/constantes_ondelette.h"
#include "engine/run_complet.h"
#include "engine/seuil_local.h"

StatistiquesBatch CalculeStatistiques(const OptionsBatch& o, std::span<const float> signal,
                                      const EtatAnalyse& e) {
  StatistiquesBatch s;
  const std::optional<RunComplet> run = RunDe(e);
  if (!run || (o.significance.empty() && o.global.empty() && o.moyenneEchelles.empty())) return s;
  const FondBruit fond{VarianceSignal(signal), o.alpha ? *o.alpha : AlphaEstime(signal)};
  const ConstantesOndelette c = ConstantesDe(run->ondelette, run->param);
  if (!o.significance.empty()) s.seuils = SeuilsLocaux(*run, fond, o.niveau);
  if (!o.global.empty()) {
    s.global = CalculeSpectreGlobal(*run, c, fond, o.niveau);
    if (s.global->seuil.empty()) {
      s.messages.push_back(
          {"seuil du spectre global non défini : le facteur de décorrélation "
           "n'est connu que pour Morlet 6, Paul 4 et Gauss 2 ou 6",
           ""});
    }
  }
  if (!o.moyenneEchelles.empty()) {
    s.moyenne = CalculeMoyenneEchelles(*run, c, fond, o.niveau, o.periodeMin, o.periodeMax);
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
