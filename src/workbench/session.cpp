#include "workbench/session.h"

#include <algorithm>
#include <utility>

#include "workbench/filtre_cb_lecture.h"
#include "workbench/lecture_wave.h"
#include "workbench/spectre.h"
#include "workbench/spectre_retour.h"

std::optional<Message> Session::ChargeTexte(const std::string& chemin, const CompteTexte& compte) {
  Resultat<SignalTexte> lu = LireFichierTexte(chemin, compte);
  if (!lu.ok()) return lu.erreur();
  InstallerSignalTexte(etat_, std::move(lu.valeur()), chemin);
  Reset();
  return std::nullopt;
}

std::optional<Message> Session::ChargeTexte(const std::string& chemin) {
  Resultat<SignalTexte> lu = ChargerFichierTexte(chemin);
  if (!lu.ok()) return lu.erreur();
  InstallerSignalTexte(etat_, std::move(lu.valeur()), chemin);
  Reset();
  return std::nullopt;
}

std::optional<Message> Session::ChargeWave(const std::string& chemin, const FichierWave& fichier,
                                           ChoixCanal canal) {
  Resultat<SignalWave> lu = LireSignalWave(chemin, canal);
  if (!lu.ok()) return lu.erreur();
  if (std::optional<Message> e =
          InstallerSignalWave(etat_, std::move(lu.valeur()), fichier, chemin)) {
    return e;
  }
  Reset();
  return std::nullopt;
}

void Session::Vide() {
  FinEnreg(etat_, enregistreur_);
  etat_ = WorkbenchState{};
  parcours_.AucunSignal();
}

void Session::Reset() {
  etat_.SelectionActive = false;
  etat_.SpectreAffiche = false;
  etat_.CoupureActive = false;
  etat_.Moyenne = false;
  etat_.Pas = 1;
  etat_.Nmax = etat_.Nreel;
  parcours_.EnregistrementFerme();
  parcours_.Mode(false);
  parcours_.RetourSansSelection();
}

void Session::SelectionneTout() {
  SelectionTotale(etat_);
  parcours_.SelectionFaite();
}

void Session::Selectionne(int32_t i1, int32_t i2) {
  etat_.I1 = std::min(i1, i2);
  etat_.I2 = std::max(i1, i2);
  etat_.SelectionActive = false;
  parcours_.SelectionFaite();
}

void Session::CommenceSelection() {
  etat_.SelectionActive = true;
  etat_.PremierPoint = true;
}

EtapeSelection Session::ClicSelection(double x) {
  const EtapeSelection etape = ::ClicSelection(etat_, x);
  if (etape == EtapeSelection::SelectionFaite) parcours_.SelectionFaite();
  return etape;
}

bool Session::Reechantillonne(const ModeReechantillonnage& mode, int32_t k,
                              FenetreSpectrale fenetre) {
  const bool construit = Reechantillonner(etat_, mode, k, fenetre);
  parcours_.SignalTravail(construit);
  return construit;
}

bool Session::Decime(int16_t pas, bool moyenne, FenetreSpectrale fenetre) {
  etat_.Pas = pas;
  etat_.Moyenne = moyenne;
  return Reechantillonne(ModeReechantillonnage{false, pas, 1.0}, pas, fenetre);
}

void Session::ChoisitPas(int16_t pas) {
  etat_.Pas = pas;
  parcours_.PasEdite();
}

void Session::BasculeMoyenne() {
  etat_.Moyenne = !etat_.Moyenne;
  parcours_.PasEdite();
}

void Session::ChoisitFourier() {
  etat_.Moyenne = false;
  etat_.Pas = 1;
  parcours_.Mode(true);
}

std::optional<Message> Session::Spectre() {
  parcours_.SpectreDemande();
  // The Fourier mode takes the selection as it is: one sample in 1.
  etat_.Pas = 1;
  etat_.Moyenne = false;
  std::optional<Message> refus = SpectreSelection(etat_);
  if (refus) {
    parcours_.SpectreRefuse();
  } else {
    parcours_.SpectreMontre(etat_.EnregFiltre);
  }
  return refus;
}

std::optional<Message> Session::AppliqueFiltre(const std::string& chemin, float dt) {
  return LireFiltre(etat_, chemin, dt);
}

bool Session::RetourTemps(double d, FenetreSpectrale fenetre) {
  BackFft(etat_, d);
  const bool construit = Finish(etat_, ModeReechantillonnage{true, 1, d}, fenetre);
  parcours_.RetourTemps(construit);
  return construit;
}

void Session::CommenceCoupure() {
  ::CommenceCoupure(etat_);
}

ResultatClicCoupure Session::ClicCoupure(double x, float dt) {
  const bool enregistrait = etat_.EnregFiltre;
  ResultatClicCoupure r = ::ClicCoupure(etat_, enregistreur_, x, dt);
  if (enregistrait && !etat_.EnregFiltre) parcours_.FinEnregistrement();
  return r;
}

std::optional<Message> Session::EnregistreFiltre(const std::string& chemin) {
  std::optional<Message> refus = EnregistrerFiltre(etat_, enregistreur_, chemin);
  if (!refus) parcours_.EnregistrementOuvert();
  return refus;
}

void Session::FinEnregistrement() {
  FinEnreg(etat_, enregistreur_);
  parcours_.FinEnregistrement();
}

void Session::FermeFiltre() {
  FinEnreg(etat_, enregistreur_);
  parcours_.EnregistrementFerme();
}

void Session::Fenetre(FenetreSpectrale fenetre) {
  DiversFiltres(etat_, fenetre);
}

Session::IssueAnalyse Session::Analyse(const ParametresAnalyse& parametres, const Run& run) {
  EntreesAnalyse in;
  in.parametres = parametres;
  in.Signal = etat_.Signal;
  in.Nmax = etat_.Nmax;
  in.threads = run.threads;
  in.pas = run.pas;
  in.avancement = run.avancement;
  ResultatAnalyse r = ::Analyse(in, std::move(analyse_));
  analyse_ = std::move(r.etat);
  if (r.transformeAppelee) {
    etat_.Dt = analyse_.Dt;
    etat_.NFFT = analyse_.NFFT;
    etat_.Spectre = analyse_.spectre.Spectre;
    etat_.SpectreMin = analyse_.spectre.SpectreMin;
    etat_.SpectreMax = analyse_.spectre.SpectreMax;
  }
  return {std::move(r.messages), r.erreur};
}
