/*
 * Runs one analysis end to end, reporting every failure through Signale and returning 1 at the
 * first one that stops the run. Outputs are opened through Ecritures, which keeps each
 * FichierAtomique alive until Remplace, so the CSV writers and the picture writer only fill files
 * aside and the targets are replaced only once all are complete. Analysis warnings and statistics
 * messages do not stop the writing but make the exit code 1.
 */
#include "lancement.h"

#include <iostream>
#include <memory>

#include "analyse_batch.h"
#include "bilan_entree.h"
#include "csv.h"
#include "entree.h"
#include "foundation/fichier_atomique.h"
#include "plot/valeurs_niveaux.h"
#include "progression.h"
#include "signal_travail.h"
#include "sorties.h"
#include "statistiques_batch.h"
#include "workbench/workbench_state.h"

namespace {

void Signale(const Message& m) {
  // Without a title the program's name leads the line.
  if (m.titre.empty()) {
    std::cerr << "marvillons-batch: " << m.texte << "\n";
  } else {
    std::cerr << m.titre << ": " << m.texte << "\n";
  }
}

// The outputs, each written aside in turn; none replaces its target before
// all are complete.
class Ecritures {
 public:
  FichierAtomique& Ouvre(const std::string& chemin) {
    // Each file sits behind a unique_ptr, so the reference returned stays valid as the vector
    // grows.
    fichiers_.push_back({chemin, std::make_unique<FichierAtomique>(chemin)});
    return *fichiers_.back().fichier;
  }
  // Every output in place, or none when one of them is incomplete; the
  // failures are reported.
  bool Remplace() {
    bool complets = true;
    // Verifie comes before the && so that every file is checked and each failure reported, not
    // only the first.
    for (Fichier& f : fichiers_) complets = Verifie(f, f.fichier->Acheve()) && complets;
    if (!complets) return false;
    bool ok = true;
    for (Fichier& f : fichiers_) ok = Verifie(f, f.fichier->Remplace()) && ok;
    return ok;
  }

 private:
  struct Fichier {
    std::string chemin;
    std::unique_ptr<FichierAtomique> fichier;
  };
  static bool Verifie(const Fichier& f, bool ok) {
    if (!ok) Signale({"impossible d'écrire " + f.chemin + " : " + f.fichier->raison(), ""});
    return ok;
  }
  std::vector<Fichier> fichiers_;
};

}  // namespace

int Lance(const OptionsBatch& o, ImagesDemandees& images) {
  if (std::optional<Message> m = SortieSurEntree(o)) {
    Signale(*m);
    return 1;
  }
  Session session;
  const Entree entree = ChargeEntree(o, session);
  if (entree.echec) {
    Signale(*entree.echec);
    return 1;
  }
  // Writes only when the batch parent has set its variable.
  AnnonceEntree(session.Etat().Nreel, entree.Text5);
  const SignalTravail travail = ConstruitSignalTravail(o, entree.Text5, session);
  if (travail.echec) {
    Signale(*travail.echec);
    return 1;
  }
  Avancement avancement;
  const Session::IssueAnalyse r = [&] {
    // The bar exists only while the analysis runs, and is shown only for a decimated run that is
    // not silent with stderr on a terminal; the lambda's scope ends it before any warning is
    // printed.
    const BarreProgression barre(avancement, o.Decime() && !o.silencieux && ErreurEstTerminal());
    return LanceAnalyse(o, entree.Text5, session, &avancement);
  }();
  for (const Message& m : r.avertissements) Signale(m);
  if (!r.fin.ok()) {
    Signale(r.fin.erreur());
    return 1;
  }
  const WorkbenchState& etat = session.Etat();
  const EtatAnalyse& run = r.fin.valeur();

  PlotModel modele;
  if (o.Image()) {
    // Prepared before any file is opened, so a refused contour leaves none behind.
    if (std::optional<Message> m = images.Prepare(modele, run, o.contours)) {
      Signale(*m);
      return 1;
    }
  }

  Ecritures ecritures;
  if (!o.grille.empty()) EcritGrille(ecritures.Ouvre(o.grille), run);
  if (!o.spectre.empty()) EcritSpectre(ecritures.Ouvre(o.spectre), run);
  if (!o.coi.empty()) EcritCoi(ecritures.Ouvre(o.coi), run);
  if (travail.fourier) EcritFourier(ecritures.Ouvre(o.fourier), *travail.fourier);
  const EtudePuissance s = CalculeStatistiques(
      o, std::span<const float>(etat.Signal).first(static_cast<size_t>(etat.Nmax) + 1), run);
  for (const Message& m : s.messages) Signale(m);
  // Thresholds are written only when a file is asked for and they were computed.
  if (!o.significance.empty() && !s.seuils.empty())
    EcritSeuils(ecritures.Ouvre(o.significance), run, s.seuils);
  if (s.global) EcritGlobal(ecritures.Ouvre(o.global), run, *s.global);
  if (s.moyenne) EcritMoyenneEchelles(ecritures.Ouvre(o.moyenneEchelles), run, *s.moyenne);
  if (o.Image()) {
    images.Ecrit(
        modele, o, etat, run, s.seuils,
        [&](const std::string& chemin) -> FichierAtomique& { return ecritures.Ouvre(chemin); });
  }
  const bool ecrites = ecritures.Remplace();
  // All files written but one warning printed still gives 1.
  return ecrites && r.avertissements.empty() && s.messages.empty() ? 0 : 1;
}
