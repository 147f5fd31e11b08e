#pragma once

// The workflow of the main window: which commands it offers after each
// command. A command that is not valid in the current state is not offered
// (hidden, or its frame or field unusable) rather than refused with a
// message. The window maps these flags onto its controls and nothing else
// decides what it shows.
struct Commandes {
  // Buttons shown.
  bool Selection = false;
  bool Tout = false;
  bool Reset = false;
  bool Draw = false;
  bool Fourrier = false;
  bool Coupure = false;
  bool EnregistrerFiltre = false;
  bool FinEnreg = false;
  bool LireFiltre = false;
  bool OK = false;
  bool Wavelet = false;
  // Frames and fields usable.
  bool DataFiltres = false;
  bool Windows = false;
  bool Un_sur_ou_Moyenne = true;
  bool Text7 = true;
  bool Text6 = false;

  bool operator==(const Commandes&) const = default;
};

// The transitions, one per step of the window's commands, in the terms of
// the workflow; each changes only what its step changes, so the state after
// a command is the one its steps leave in their order.
class Parcours {
 public:
  const Commandes& Offertes() const { return c_; }

  // No signal (start-up, a failed or cancelled load): menus only.
  void AucunSignal();
  // The picture is emptied: there is no working signal to analyse.
  void ImageEffacee();
  // A loaded signal drawn: no selection offered until the load ends.
  void SignalDessine();
  // Reset's own steps once the thinning mode is back: the selection offered
  // again, the resampling and the windows unusable.
  void RetourSansSelection();
  // The thinning mode (fourier false) or the Fourier mode chosen, or its
  // divisor edited.
  void Mode(bool fourier);
  // A selection made ("Totalité" or the second click).
  void SelectionFaite();
  // The resampled selection built (Tout, the second click, Draw): with a
  // working signal, it can be analysed and windowed.
  void SignalTravail(bool construit);
  // "Draw" ends with the windows usable, whatever it built.
  void Redessine();
  // The step or the averaging edited: the picture is gone until Draw.
  void PasEdite();
  // "Fourier": the spectrum asked for; refused (the selection is too long),
  // or shown, with the recording of a filter file still open or not.
  void SpectreDemande();
  void SpectreRefuse();
  void SpectreMontre(bool enregistre);
  // The recording of a filter file opened or closed ("Fin Enregistre"); a
  // recording also ends, closed alone, whenever the Fourier mode is left.
  void EnregistrementOuvert();
  void EnregistrementFerme();
  void FinEnregistrement();
  // "Ok": the cut spectrum accepted, then brought back to time, with a
  // working signal or none.
  void FiltreAccepte();
  void RetourTemps(bool construit);

 private:
  Commandes c_;
};
