/*
 * Each operation hands etat_, the shared WorkbenchState, to a free function of the workbench and
 * then tells parcours_ which step was reached, so that Offertes() follows the workflow. The usual
 * order is a load, then a selection, then either Reechantillonne or Decime, or in the Fourier mode
 * Fourrier, band clicks, AccepteFiltre and RetourTemps, then Fenetre and Analyse. enregistreur_
 * holds the filter file being recorded, and etat_.EnregFiltre says whether it is open. analyse_
 * carries one run's result into the next.
 */
#include "workbench/session.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/number_format.h"
#include "engine/number_text.h"
#include "workbench/filtre_cb_lecture.h"
#include "workbench/lecture_wave.h"
#include "workbench/plage.h"
#include "workbench/spectre.h"
#include "workbench/spectre_retour.h"

std::optional<Message> Session::ChargeTexte(const std::string& chemin, const CompteTexte& compte) {
  Resultat<SignalTexte> lu = LitFichierTexte(chemin, compte);
  // A failed read returns before InstalleSignalTexte, so the previous signal, selection and counts
  // all stay.
  if (!lu.ok()) return lu.erreur();
  InstalleSignalTexte(etat_, std::move(lu.valeur()), chemin);
  Reset();
  return std::nullopt;
}

std::optional<Message> Session::ChargeTexte(const std::string& chemin) {
  Resultat<SignalTexte> lu = ChargeFichierTexte(chemin);
  if (!lu.ok()) return lu.erreur();
  // Reset runs after the install so that Nmax takes the Nreel of the new signal.
  InstalleSignalTexte(etat_, std::move(lu.valeur()), chemin);
  Reset();
  return std::nullopt;
}

std::optional<Message> Session::ChargeWave(const std::string& chemin, const FichierWave& fichier,
                                           ChoixCanal canal) {
  Resultat<SignalWave> lu = LitSignalWave(chemin, canal);
  if (!lu.ok()) return lu.erreur();
  // InstalleSignalWave can still refuse the samples once they are read; Reset is then skipped.
  if (std::optional<Message> e =
          InstalleSignalWave(etat_, std::move(lu.valeur()), fichier, chemin)) {
    return e;
  }
  Reset();
  return std::nullopt;
}

void Session::Vide() {
  // The recording is ended while etat_ still says it is open; the fresh state below would forget
  // it.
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
  // The working length goes back to the whole signal read. I1 and I2 are left as they were.
  etat_.Nmax = etat_.Nreel;
  parcours_.EnregistrementFerme();
  parcours_.Mode(false);
  parcours_.RetourSansSelection();
}

void Session::Rien() {
  etat_.Moyenne = false;
  etat_.Pas = 1;
  etat_.Nmax = etat_.Nreel;
  etat_.SpectreAffiche = false;
  FermeFiltre();
  parcours_.AucunSignal();
}

void Session::ImageEffacee() {
  parcours_.ImageEffacee();
}

void Session::SignalDessine() {
  parcours_.SignalDessine();
}

void Session::SelectionneTout() {
  SelectionTotale(etat_);
  parcours_.SelectionFaite();
}

void Session::Selectionne(int32_t i1, int32_t i2) {
  // The ends are put in order: Selectionne(50, 10) gives I1 = 10 and I2 = 50.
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
  // The qualified name calls the free function that this member hides. Only the second click of
  // the pair moves the workflow on.
  const EtapeSelection etape = ::ClicSelection(etat_, x);
  if (etape == EtapeSelection::SelectionFaite) parcours_.SelectionFaite();
  return etape;
}

Session::Clic Session::ClicImage(double x, float dt, bool surSpectre) {
  Clic c;
  // A band being cut takes the click before a selection does. A click off the spectrum during a
  // cut, or with neither under way, leaves cible as Aucune.
  if (etat_.CoupureActive) {
    if (!surSpectre) return c;
    c.cible = CibleClic::Coupure;
    c.coupure = ClicCoupure(x, dt);
  } else if (etat_.SelectionActive) {
    c.cible = CibleClic::Selection;
    c.selection = ClicSelection(x);
  }
  return c;
}

Session::Survol Session::Survole(double x, double y, double dt, double facteur) {
  // Hovering also sets the workbench's interval, so later read-outs and spectra use dt times
  // facteur.
  etat_.Dt = static_cast<float>(dt * facteur);
  Survol s;
  if (etat_.SpectreAffiche || etat_.CoupureActive) {
    // On the spectrum x is log2 Hz, so x = 10 reads "1024 Hz".
    s.lecture = FormatNombre(std::pow(2.0, x), "########") + " Hz";
  } else {
    s.lecture = "N=" + FormatNombre(x, "#######") +
                "  Time=" + FormatNombre(etat_.Dt * x, "###.####") +
                "s    Signal=" + StrSingle(static_cast<float>(y));
  }
  const int ligne = etat_.PremierPoint ? 1 : 2;
  if (etat_.SelectionActive) s.marqueurs.push_back({ligne, etat_.LuMin, etat_.LuMax});
  if (etat_.CoupureActive) {
    // The height of the picture of a flat spectrum, which has no extent.
    const Plage p = PlageNonVide({etat_.SpectreMin, etat_.SpectreMax});
    s.marqueurs.push_back({ligne, p.min, p.max});
  }
  return s;
}

std::optional<int32_t> Session::CompteSecond(const ModeReechantillonnage& mode) {
  const std::optional<::CompteSecond> compte = CombienNSECOND(etat_.I1, etat_.I2, mode);
  if (!compte) return std::nullopt;
  // NSecond is stored, but the count returned is the one Label13 shows. In the Fourier mode with L
  // = 1000 and d = 4, NSecond is 1000 and the count shown is 250.
  etat_.NSecond = compte->NSecond;
  return compte->affiche;
}

Session::SignalConstruit Session::Reechantillonne(const ModeReechantillonnage& mode, int32_t k,
                                                  FenetreSpectrale fenetre) {
  SignalConstruit r;
  r.construit = ::Reechantillonne(etat_, mode, k, fenetre);
  // The count is computed even when no working signal was built, so that Label13 can still show
  // it.
  r.compte = CombienN(etat_.I1, etat_.I2, mode);
  parcours_.SignalTravail(r.construit);
  return r;
}

void Session::Redessine() {
  parcours_.Redessine();
  etat_.SpectreAffiche = false;
  etat_.CoupureActive = false;
}

bool Session::Decime(int16_t pas, bool moyenne, FenetreSpectrale fenetre) {
  etat_.Pas = pas;
  etat_.Moyenne = moyenne;
  // pas serves as both the mode's step and the grouping k, with a divisor of 1. A pas of 4 over
  // 1000 selected samples gives Nmax = 250.
  return Reechantillonne(ModeReechantillonnage{false, pas, 1.0}, pas, fenetre).construit;
}

void Session::ChoisitPas(int16_t pas) {
  etat_.Pas = pas;
  parcours_.PasEdite();
}

void Session::BasculeMoyenne() {
  etat_.Moyenne = !etat_.Moyenne;
  parcours_.PasEdite();
}

bool Session::FixePas(const LecturePas& lu) {
  // A refused reading, above 32767, keeps the previous step. A step typed as 0, or read as 0 from
  // below -32768, becomes 2 and the method returns true.
  if (lu.accepte) etat_.Pas = lu.pas;
  if (etat_.Pas >= 1) return false;
  etat_.Pas = PasApresPerteFocus(etat_.Pas);
  return true;
}

void Session::ChoisitFourier() {
  etat_.Moyenne = false;
  etat_.Pas = 1;
  parcours_.Mode(true);
}

void Session::Mode(bool fourier) {
  parcours_.Mode(fourier);
}

std::optional<Message> Session::Spectre() {
  parcours_.SpectreDemande();
  // The Fourier mode takes the selection as it is: one sample in 1.
  etat_.Pas = 1;
  etat_.Moyenne = false;
  std::optional<Message> refus = SpectreSelection(etat_, planSpectre_);
  if (refus) {
    parcours_.SpectreRefuse();
  } else {
    // The workflow is told whether a filter file is open, so that the recording commands stay on
    // offer.
    parcours_.SpectreMontre(etat_.EnregFiltre);
  }
  return refus;
}

std::optional<Message> Session::AppliqueFiltre(const std::string& chemin, float dt) {
  return LireFiltre(etat_, chemin, dt);
}

Session::SignalConstruit Session::RetourTemps(double d, FenetreSpectrale fenetre) {
  // BackFft leaves L / d samples in SignalSecond. Finish then takes Nmax from the same Fourier
  // mode with divisor d, for example L = 1000 and d = 2 give 500.
  BackFft(etat_, d, planRetour_);
  const ModeReechantillonnage mode{true, 1, d};
  SignalConstruit r;
  r.construit = Finish(etat_, mode, fenetre);
  r.compte = CombienN(etat_.I1, etat_.I2, mode);
  parcours_.RetourTemps(r.construit);
  return r;
}

ResultatSpectre Session::Fourrier(float dt, Surface& image, const std::function<void()>& demande) {
  ResultatSpectre r;
  // r starts as Refuse so that each early return carries the refusal.
  r.issue = IssueSpectre::Refuse;
  // Without a valid interval there is no frequency axis: nothing changes.
  if (!DtValide(dt)) {
    r.message = MessageDtIncorrect();
    return r;
  }
  etat_.SpectreAffiche = true;
  // A band half clicked on an earlier spectrum does not carry over.
  etat_.CoupureActive = false;
  parcours_.SpectreDemande();
  // demande runs before the transform, so the window can show the new commands while a long
  // spectrum is computed.
  if (demande) demande();
  // A recording still open (the divisor was changed meanwhile) goes on.
  if (std::optional<Message> refus = Spectre()) {
    // A refused spectrum hides the spectrum again; the rest of the state is left as it was.
    etat_.SpectreAffiche = false;
    r.message = std::move(*refus);
    return r;
  }
  r = ::DessineFFT(image, etat_, dt);
  // A flat spectrum is drawn anyway, and its axes replace those DessineFFT left.
  if (r.issue == IssueSpectre::Plat) r.axes = DessineFFTPlat(image, etat_, dt);
  return r;
}

bool Session::DessineSpectre(Surface& image, float dt) {
  const ResultatSpectre r = ::DessineFFT(image, etat_, dt);
  // Only Refuse means nothing was drawn; Plat is still a drawn spectrum.
  if (r.issue == IssueSpectre::Refuse) return false;
  if (r.issue == IssueSpectre::Plat) DessineFFTPlat(image, etat_, dt);
  return true;
}

Session::SignalConstruit Session::AccepteFiltre(double d, FenetreSpectrale fenetre,
                                                const std::function<void()>& demande) {
  etat_.CoupureActive = false;
  etat_.SpectreAffiche = false;
  parcours_.FiltreAccepte();
  if (demande) demande();
  return RetourTemps(d, fenetre);
}

void Session::CommenceCoupure() {
  ::CommenceCoupure(etat_);
}

ResultatClicCoupure Session::ClicCoupure(double x, float dt) {
  // A failed write during a cut ends the recording inside ::ClicCoupure. Comparing the flag before
  // and after the call is how the workflow learns of it.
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

bool Session::Fenetre(FenetreSpectrale fenetre) {
  // SignalSecond is 1-based and its element 0 is unused, so size - 1 is the number of samples
  // built. The window needs at least Nmax of them.
  const auto construits = static_cast<int64_t>(etat_.SignalSecond.size()) - 1;
  if (etat_.Nmax < 1 || construits < etat_.Nmax) return false;
  DiversFiltres(etat_, fenetre);
  return true;
}

Session::IssueAnalyse Session::Analyse(const ParametresAnalyse& parametres, const Run& run) {
  EntreesAnalyse in;
  in.parametres = parametres;
  in.Signal = etat_.Signal;
  in.Nmax = etat_.Nmax;
  in.threads = run.threads;
  in.pas = run.pas;
  in.avancement = run.avancement;
  // analyse_ is moved in and taken back from r.etat, so the next run starts from this one.
  ResultatAnalyse r = ::Analyse(in, std::move(analyse_));
  analyse_ = std::move(r.etat);
  // Dt, NFFT and the spectrum are replaced only once the run has reached its transform. An earlier
  // failure leaves the workbench's own values.
  if (r.transformeAppelee) {
    etat_.Dt = analyse_.Dt;
    etat_.NFFT = analyse_.NFFT;
    etat_.Spectre = analyse_.spectre.Spectre;
    etat_.SpectreMin = analyse_.spectre.SpectreMin;
    etat_.SpectreMax = analyse_.spectre.SpectreMax;
  }
  etat_.SpectreAffiche = false;
  etat_.CoupureActive = false;
  // fin refers to analyse_ itself, so it is valid only until the next Analyse or the end of the
  // session.
  IssueAnalyse issue{std::move(r.messages), std::cref(analyse_)};
  // A failed run's last message is its failure.
  if (r.erreur) {
    issue.fin = std::move(issue.avertissements.back());
    issue.avertissements.pop_back();
  }
  return issue;
}
