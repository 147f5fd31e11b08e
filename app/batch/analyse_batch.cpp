/*
 * Fills the main window's analysis fields from the batch options and the sampling interval text,
 * then runs the session's analysis with a thread count and an optional decimation step reporting
 * to `avancement`.
 */
#include "analyse_batch.h"

#include <algorithm>
#include <thread>

#include "engine/ondelettes_meres.h"
#include "workbench/reechantillonnage.h"
#include "workbench/textes_analyse.h"

Session::IssueAnalyse LanceAnalyse(const OptionsBatch& o, const std::string& text5,
                                   Session& session, Avancement* avancement) {
  const WorkbenchState& etat = session.Etat();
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
  textes.pas = etat.Pas == LitPas(o.pas).pas ? o.pas : std::to_string(etat.Pas);
  textes.diviseur = o.diviseur.value_or("1");
  Session::Run run;
  run.threads = o.threads > 0 ? o.threads : static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may report 0, so at least one thread is always kept.
  run.threads = std::max(run.threads, 1);
  if (o.hop > 0) run.pas = static_cast<int32_t>(o.hop);
  // Set after the hop, so --columns wins when both are given; the step comes from the signal's
  // Nmax and the wanted column count.
  if (o.colonnes > 0) run.pas = PasPourColonnes(etat.Nmax, static_cast<int32_t>(o.colonnes));
  run.avancement = avancement;
  return session.Analyse(LitParametresAnalyse(textes), run);
}
