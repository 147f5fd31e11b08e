#include "lancement.h"

#include <iostream>
#include <memory>

#include "analyse_batch.h"
#include "bilan_entree.h"
#include "csv.h"
#include "entree.h"
#include "foundation/fichier_atomique.h"
#include "image.h"
#include "platform/enregistre_image.h"
#include "platform/export_vectoriel.h"
#include "plot/valeurs_niveaux.h"
#include "progression.h"
#include "signal_travail.h"
#include "sorties.h"
#include "statistiques_batch.h"
#include "workbench/courbes_analyse.h"
#include "workbench/workbench_state.h"

namespace {

void Signale(const Message& m) {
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
    fichiers_.push_back({chemin, std::make_unique<FichierAtomique>(chemin)});
    return *fichiers_.back().fichier;
  }
  // Every output in place, or none when one of them is incomplete; the
  // failures are reported.
  bool Remplace() {
    bool complets = true;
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

int Lance(const OptionsBatch& o) {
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
  AnnonceEntree(session.Etat().Nreel, entree.Text5);
  const SignalTravail travail = ConstruitSignalTravail(o, entree.Text5, session);
  if (travail.echec) {
    Signale(*travail.echec);
    return 1;
  }
  Avancement avancement;
  const Session::IssueAnalyse r = [&] {
    const BarreProgression barre(avancement, o.Decime() && !o.silencieux && ErreurEstTerminal());
    return LanceAnalyse(o, entree.Text5, session, &avancement);
  }();
  for (const Message& m : r.messages) Signale(m);
  if (r.erreur) return 1;
  const WorkbenchState& etat = session.Etat();
  const EtatAnalyse& run = session.DerniereAnalyse();

  PlotModel modele;
  if (o.Image()) {
    if (std::optional<Message> m = PrepareModele(modele, run, o.contours)) {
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
  if (!o.significance.empty() && !s.seuils.empty())
    EcritSeuils(ecritures.Ouvre(o.significance), run, s.seuils);
  if (s.global) EcritGlobal(ecritures.Ouvre(o.global), run, *s.global);
  if (s.moyenne) EcritMoyenneEchelles(ecritures.Ouvre(o.moyenneEchelles), run, *s.moyenne);
  if (o.Image()) {
    ImageSurface image(o.largeur, o.hauteur);
    const CurveInputs courbes = CourbesAnalyse(etat, run);
    const ColourScale echelle = EchelleDemandee(o, VarianceCourbes(courbes));
    EtudeTrace etude;
    etude.cone = o.coneSurImage;
    etude.coi = run.coi;
    etude.contour = o.contourSignificatif;
    etude.seuils = s.seuils;
    if (!o.png.empty() || !o.bmp.empty()) DessineImage(modele, echelle, courbes, etude, image);
    if (!o.png.empty()) EcritImage(image.image(), "PNG", ecritures.Ouvre(o.png));
    if (!o.bmp.empty()) EcritImage(image.image(), "BMP", ecritures.Ouvre(o.bmp));
    const DessinPage page = [&](QPainter& p) {
      DessineVectoriel(modele, echelle, courbes, etude, p, o.largeur, o.hauteur);
    };
    if (!o.svg.empty()) EcritSvg(o.largeur, o.hauteur, page, ecritures.Ouvre(o.svg));
    if (!o.pdf.empty()) EcritPdf(o.largeur, o.hauteur, page, ecritures.Ouvre(o.pdf));
  }
  const bool ecrites = ecritures.Remplace();
  return ecrites && r.messages.empty() && s.messages.empty() ? 0 : 1;
}
