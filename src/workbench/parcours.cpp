/*
 * Parcours holds the single Commandes value c_, and each method sets only the flags its workflow
 * step changes. Some steps reuse others: AucunSignal, PasEdite and RetourTemps call ImageEffacee,
 * and FinEnregistrement calls EnregistrementFerme. The flags after a command therefore depend on
 * the order in which the window calls these steps.
 */
#include "workbench/parcours.h"

void Parcours::AucunSignal() {
  c_.Draw = false;
  c_.DataFiltres = false;
  c_.Windows = false;
  c_.Text6 = false;
  c_.Selection = c_.Tout = c_.Reset = c_.Fourrier = c_.Coupure = false;
  c_.EnregistrerFiltre = c_.LireFiltre = c_.OK = false;
  c_.FinEnreg = false;
  // Wavelet is cleared through ImageEffacee. Un_sur_ou_Moyenne and Text7 are left as they were.
  ImageEffacee();
}

void Parcours::ImageEffacee() {
  c_.Wavelet = false;
}

void Parcours::SignalDessine() {
  c_.Selection = false;
  c_.Tout = false;
}

void Parcours::RetourSansSelection() {
  c_.Wavelet = false;
  c_.Selection = true;
  c_.Tout = true;
  c_.Reset = false;
  c_.Draw = false;
  ImageEffacee();
  c_.DataFiltres = false;
  c_.Windows = false;
}

void Parcours::Mode(bool fourier) {
  c_.Coupure = false;
  c_.EnregistrerFiltre = false;
  c_.LireFiltre = false;
  // Mode(true) offers Fourrier and Text6 and withdraws the thinning controls, Reset, Wavelet and
  // Draw; Mode(false) does the reverse. Both hide Coupure, the two filter-file buttons and OK.
  c_.Un_sur_ou_Moyenne = !fourier;
  c_.Text7 = !fourier;
  c_.Text6 = fourier;
  c_.Fourrier = fourier;
  c_.OK = false;
  c_.Reset = !fourier;
  c_.Wavelet = !fourier;
  c_.Draw = !fourier;
}

void Parcours::SelectionFaite() {
  c_.DataFiltres = true;
  c_.Windows = true;
  c_.Selection = false;
  c_.Tout = false;
  c_.Wavelet = true;
  c_.Reset = true;
}

void Parcours::SignalTravail(bool construit) {
  if (!construit) {
    c_.Wavelet = false;
    return;
  }
  c_.Wavelet = true;
  c_.Windows = true;
}

void Parcours::Redessine() {
  c_.Windows = true;
}

void Parcours::PasEdite() {
  ImageEffacee();
  c_.Draw = true;
}

void Parcours::SpectreDemande() {
  c_.Fourrier = false;
  c_.Windows = false;
}

// Gives back exactly the two flags that SpectreDemande withdrew.
void Parcours::SpectreRefuse() {
  c_.Fourrier = true;
  c_.Windows = true;
}

void Parcours::SpectreMontre(bool enregistre) {
  c_.Coupure = true;
  // While a recording is open, FinEnreg is the only recording button shown; otherwise saving,
  // reading and OK are offered instead.
  c_.FinEnreg = enregistre;
  c_.EnregistrerFiltre = !enregistre;
  c_.LireFiltre = !enregistre;
  c_.OK = !enregistre;
}

void Parcours::EnregistrementOuvert() {
  c_.FinEnreg = true;
  c_.OK = false;
  c_.LireFiltre = false;
  c_.EnregistrerFiltre = false;
}

void Parcours::EnregistrementFerme() {
  c_.FinEnreg = false;
}

// Unlike EnregistrementFerme alone, this also offers OK and both filter-file buttons again.
void Parcours::FinEnregistrement() {
  EnregistrementFerme();
  c_.OK = true;
  c_.LireFiltre = true;
  c_.EnregistrerFiltre = true;
}

void Parcours::FiltreAccepte() {
  c_.OK = false;
  c_.Coupure = false;
  c_.EnregistrerFiltre = false;
  c_.LireFiltre = false;
  c_.Reset = true;
  c_.Wavelet = true;
}

// Without a working signal, only Wavelet is cleared; Windows becomes usable in both cases.
void Parcours::RetourTemps(bool construit) {
  if (construit) {
    c_.Wavelet = true;
  } else {
    ImageEffacee();
  }
  c_.Windows = true;
}
