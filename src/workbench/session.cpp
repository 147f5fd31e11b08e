#include "workbench/session.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "workbench/filtre_cb_lecture.h"
#include "workbench/lecture_wave.h"
#include "workbench/spectre.h"
#include "workbench/spectre_retour.h"

std::optional<ErreurLecture> Session::ChargeTexte(const std::string& chemin,
                                                  const CompteTexte& compte) {
  ResultatLecture<SignalTexte> lu = LireFichierTexte(chemin, compte);
  if (auto* erreur = std::get_if<ErreurLecture>(&lu)) return *erreur;
  InstallerSignalTexte(etat_, std::move(std::get<SignalTexte>(lu)), chemin);
  return std::nullopt;
}

std::optional<ErreurLecture> Session::ChargeTexte(const std::string& chemin) {
  ResultatLecture<SignalTexte> lu = ChargerFichierTexte(chemin);
  if (auto* erreur = std::get_if<ErreurLecture>(&lu)) return *erreur;
  InstallerSignalTexte(etat_, std::move(std::get<SignalTexte>(lu)), chemin);
  return std::nullopt;
}

std::optional<ErreurWave> Session::ChargeWave(const std::string& chemin, const FichierWave& fichier,
                                              ChoixCanal canal) {
  ResultatWave<SignalWave> lu = LireSignalWave(chemin, canal);
  if (!lu.ok()) return lu.erreur();
  return InstallerSignalWave(etat_, std::move(lu.valeur()), fichier, chemin);
}

void Session::Vide() {
  etat_ = WorkbenchState{};
}

void Session::SelectionneTout() {
  SelectionTotale(etat_);
}

void Session::Selectionne(int32_t i1, int32_t i2) {
  etat_.I1 = std::min(i1, i2);
  etat_.I2 = std::max(i1, i2);
}

bool Session::Reechantillonne(const ModeReechantillonnage& mode, int32_t k,
                              FenetreSpectrale fenetre) {
  return Reechantillonner(etat_, mode, k, fenetre);
}

bool Session::Decime(int16_t pas, bool moyenne, FenetreSpectrale fenetre) {
  etat_.Pas = pas;
  etat_.Moyenne = moyenne;
  return Reechantillonne(ModeReechantillonnage{false, pas, 1.0}, pas, fenetre);
}

std::optional<MessageSpectre> Session::Spectre() {
  // The Fourier mode takes the selection as it is: one sample in 1.
  etat_.Pas = 1;
  etat_.Moyenne = false;
  return SpectreSelection(etat_);
}

std::optional<MessageSpectre> Session::AppliqueFiltre(const std::string& chemin, float dt) {
  return LireFiltre(etat_, chemin, dt);
}

bool Session::RetourTemps(double d, FenetreSpectrale fenetre) {
  BackFft(etat_, d);
  return Finish(etat_, ModeReechantillonnage{true, 1, d}, fenetre);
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
