#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/analyse.h"
#include "foundation/message.h"
#include "wav/caract_wave.h"
#include "workbench/coupure.h"
#include "workbench/fenetres.h"
#include "workbench/filtre_cb_ecriture.h"
#include "workbench/lecture_texte.h"
#include "workbench/parcours.h"
#include "workbench/reechantillonnage.h"
#include "workbench/selection.h"
#include "workbench/spectre_message.h"
#include "workbench/workbench_state.h"

// One workbench session: the signal from its loading to its wavelet
// analysis, as typed operations. The main window and marvillons-batch both
// run the same pipeline through it:
//   1. load a file of numbers, or a WAV file with a channel choice;
//   2. select all of it, or I1..I2;
//   3. resample (one sample in k, or the mean of each k), or in the Fourier
//      mode take the spectrum of the selection, cut bands from it and bring
//      it back to time with the number of points divided by d;
//   4. the spectral window over the working signal;
//   5. the analysis run, whose grid, names and spectrum the plot shows.
// Texts are read at the edge (textes_analyse.h, reechantillonnage.h); the
// session takes numbers and enums only.
class Session {
 public:
  WorkbenchState& Etat() { return etat_; }
  const WorkbenchState& Etat() const { return etat_; }
  // What the last analysis left: run parameters, grid, variable names and
  // spectrum; the next run starts from it.
  const EtatAnalyse& DerniereAnalyse() const { return analyse_; }

  // 1. Loading. A load ends as Reset does; a failure leaves the session as
  // it was, and the caller decides what to show. The storing pass of a text
  // file whose count is known, or both passes.
  std::optional<Message> ChargeTexte(const std::string& chemin, const CompteTexte& compte);
  std::optional<Message> ChargeTexte(const std::string& chemin);
  // The samples of a WAV file whose header was read, on the chosen channel.
  std::optional<Message> ChargeWave(const std::string& chemin, const FichierWave& fichier,
                                    ChoixCanal canal);
  // Back to no signal at all.
  void Vide();
  // Back to the signal as loaded, with no selection: the thinning mode with
  // a step of 1, no spectrum shown, no click pending.
  void Reset();

  // 2. Selection: the whole signal, or the samples i1..i2 in either order,
  // or the two clicks at x (picture units) after CommenceSelection.
  void SelectionneTout();
  void Selectionne(int32_t i1, int32_t i2);
  void CommenceSelection();
  EtapeSelection ClicSelection(double x);

  // 3. Resampling of the selection with the step and mode, k being the step
  // the samples are grouped by (1 in the Fourier mode), then the window.
  // False when no sample is left: there is no working signal.
  bool Reechantillonne(const ModeReechantillonnage& mode, int32_t k, FenetreSpectrale fenetre);
  // The same with one step for both: thinning, or the mean of each pas.
  bool Decime(int16_t pas, bool moyenne, FenetreSpectrale fenetre);
  // A new step, or the other of thinning and averaging: the working signal
  // is gone until it is resampled again.
  void ChoisitPas(int16_t pas);
  void BasculeMoyenne();
  // The Fourier mode, whose step is 1, without averaging.
  void ChoisitFourier();
  // The Fourier mode: the spectrum of the whole selection at full rate; the
  // bands of a filter file cut from it, dt being the file's interval; the
  // way back to time with d, then the window. A spectrum refused (the
  // selection is too long for the transform) changes nothing but the
  // commands offered.
  [[nodiscard]] std::optional<Message> Spectre();
  [[nodiscard]] std::optional<Message> AppliqueFiltre(const std::string& chemin, float dt);
  bool RetourTemps(double d, FenetreSpectrale fenetre);
  // Bands cut by pairs of clicks at x (log2 Hz) on the spectrum, dt being
  // the file's interval; while a filter file is recorded each band is also
  // written to it. A failed write ends the recording.
  void CommenceCoupure();
  ResultatClicCoupure ClicCoupure(double x, float dt);
  // The recording of a filter file: opened (the message when it cannot
  // be), ended by "Fin Enregistre", or closed alone whenever the Fourier
  // mode is left or the session ends.
  [[nodiscard]] std::optional<Message> EnregistreFiltre(const std::string& chemin);
  void FinEnregistrement();
  void FermeFiltre();

  // 4. The spectral window over the working signal as it was last built.
  void Fenetre(FenetreSpectrale fenetre);

  // 5. The analysis run on the working signal. Once the run has reached the
  // transform, its interval and spectrum replace the workbench's.
  struct Run {
    int threads = 1;
    int32_t pas = 0;  // the hop of a decimated grid; 0: every sample
    Avancement* avancement = nullptr;
  };
  struct IssueAnalyse {
    std::vector<Message> messages;  // in the order they were raised
    bool erreur = false;
  };
  IssueAnalyse Analyse(const ParametresAnalyse& parametres, const Run& run);

  // The commands the main window offers at this point of the workflow.
  Parcours& ParcoursFenetre() { return parcours_; }
  const Commandes& Offertes() const { return parcours_.Offertes(); }

 private:
  WorkbenchState etat_;
  EtatAnalyse analyse_;
  Parcours parcours_;
  // The filter file being recorded, from "1) Enregistrer Filtre" to
  // "Fin Enregistre".
  EnregistreurFiltre enregistreur_;
};
