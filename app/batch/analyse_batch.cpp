#include "analyse_batch.h"

#include <algorithm>
#include <thread>

#include "engine/ondelettes.h"
#include "workbench/reechantillonnage.h"
#include "workbench/textes_analyse.h"

ResultatAnalyse LanceAnalyse(const OptionsBatch& o, const std::string& text5,
                             const WorkbenchState& etat, Avancement* avancement) {
  TextesAnalyse textes;
  textes.ondelette = o.ondelette;
  textes.parametre =
      o.parametre.value_or(kOndelettes[static_cast<size_t>(o.ondelette)].texteParametre);
  textes.echelleDepart = o.echelleDepart;
  textes.sousEchelles = o.sousEchelles;
  textes.octaves = o.octaves;
  textes.dt = text5;
  textes.fourier = o.ModeFourier();
  // The step field shows the step the window kept.
  textes.pas = etat.Pas == LirePas(o.pas).pas ? o.pas : std::to_string(etat.Pas);
  textes.diviseur = o.diviseur.value_or("1");
  EntreesAnalyse in;
  in.parametres = LireParametresAnalyse(textes);
  in.Signal = etat.Signal;
  in.Nmax = etat.Nmax;
  in.threads = o.threads > 0 ? o.threads : static_cast<int>(std::thread::hardware_concurrency());
  in.threads = std::max(in.threads, 1);
  if (o.hop > 0) in.pas = static_cast<int32_t>(o.hop);
  if (o.colonnes > 0) in.pas = PasPourColonnes(etat.Nmax, static_cast<int32_t>(o.colonnes));
  in.avancement = avancement;
  return Analyse(in, EtatAnalyse{});
}
