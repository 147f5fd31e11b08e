#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/analyse.h"
#include "fft/fft_cache.h"
#include "foundation/message.h"
#include "foundation/resultat.h"
#include "foundation/surface.h"
#include "wav/caract_wave.h"
#include "workbench/coupure.h"
#include "workbench/fenetres.h"
#include "workbench/filtre_cb_ecriture.h"
#include "workbench/lecture_texte.h"
#include "workbench/parcours.h"
#include "workbench/reechantillonnage.h"
#include "workbench/selection.h"
#include "workbench/spectre_dessin.h"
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
// session takes numbers and enums only. Its state changes only through
// these operations: the window and the tool read it, and draw from it.
class Session {
 public:
  // A session with no signal, or over a workbench state built elsewhere.
  Session() = default;
  explicit Session(WorkbenchState etat) : etat_(std::move(etat)) {}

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
  // The No signal state of the window: the step back to one sample in 1
  // without averaging, the working signal as long as the signal read, no
  // spectrum shown, the recording of a filter file closed, menus only.
  void Rien();
  // The picture emptied, and the signal read drawn: the commands that
  // depend on what the picture shows.
  void ImageEffacee();
  void SignalDessine();

  // 2. Selection: the whole signal, or the samples i1..i2 in either order,
  // or the two clicks at x (picture units) after CommenceSelection.
  void SelectionneTout();
  void Selectionne(int32_t i1, int32_t i2);
  void CommenceSelection();
  EtapeSelection ClicSelection(double x);

  // A click at x on the picture: the next end of the selection being made,
  // or of the band being cut (dt the value of Text5), bands being cut on
  // the spectrum only (surSpectre: the picture shows it).
  enum class CibleClic { Aucune, Selection, Coupure };
  struct Clic {
    CibleClic cible = CibleClic::Aucune;
    EtapeSelection selection = EtapeSelection::PremierPointPris;
    ResultatClicCoupure coupure;
  };
  Clic ClicImage(double x, float dt, bool surSpectre);

  // The pointer at (x, y) on the picture: the interval dt x facteur becomes
  // the workbench's; the read-out under the picture (the frequency on the
  // spectrum, otherwise the sample, its time and value) and the markers
  // that follow the pointer while a selection or a band is being made,
  // across the picture's height.
  struct Marqueur {
    int ligne = 1;
    double bas = 0.0;
    double haut = 0.0;
  };
  struct Survol {
    std::string lecture;
    std::vector<Marqueur> marqueurs;
  };
  Survol Survole(double x, double y, double dt, double facteur);

  // 3. The counts of the selection under the mode: NSecond set, and the
  // count Label13 shows; empty (both stay) when it cannot be computed.
  std::optional<int32_t> CompteSecond(const ModeReechantillonnage& mode);
  // Resampling of the selection with the step and mode, k being the step
  // the samples are grouped by (1 in the Fourier mode), then the window.
  // construit false when no sample is left: there is no working signal.
  // compte: the count Label13 shows (CombienN), when it can be computed.
  struct SignalConstruit {
    bool construit = false;
    std::optional<int32_t> compte;
  };
  SignalConstruit Reechantillonne(const ModeReechantillonnage& mode, int32_t k,
                                  FenetreSpectrale fenetre);
  // "Draw" done: the windows usable, no spectrum shown, no band pending.
  void Redessine();
  // The same with one step for both: thinning, or the mean of each pas.
  bool Decime(int16_t pas, bool moyenne, FenetreSpectrale fenetre);
  // A new step, or the other of thinning and averaging: the working signal
  // is gone until it is resampled again.
  void ChoisitPas(int16_t pas);
  void BasculeMoyenne();
  // Text7 losing the focus with the step read from it (kept when accepted):
  // a step below 1 becomes PasApresPerteFocus's; true when it was so
  // corrected, and Text7 shows it.
  bool FixePas(const LecturePas& lu);
  // The Fourier mode, whose step is 1, without averaging.
  void ChoisitFourier();
  // The thinning mode (fourier false) or the Fourier mode offered, or its
  // divisor edited.
  void Mode(bool fourier);
  // The Fourier mode: the spectrum of the whole selection at full rate; the
  // bands of a filter file cut from it, dt being the file's interval; the
  // way back to time with d, then the window. A spectrum refused (the
  // selection is too long for the transform) changes nothing but the
  // commands offered.
  [[nodiscard]] std::optional<Message> Spectre();
  [[nodiscard]] std::optional<Message> AppliqueFiltre(const std::string& chemin, float dt);
  SignalConstruit RetourTemps(double d, FenetreSpectrale fenetre);
  // "Fourier" with dt the value of Text5: an invalid dt is refused before
  // anything changes; otherwise the spectrum is shown and no band is
  // pending, demande runs (the window shows the commands before the
  // transform), then the spectrum of the selection is taken and drawn
  // through DessineSpectre. A selection too long for the transform is
  // refused with the commands offered again. Refuse carries the message.
  ResultatSpectre Fourrier(float dt, Surface& image, const std::function<void()>& demande = {});
  // DessineFFT, a flat spectrum drawn along the middle (DessineFFTPlat);
  // false, with nothing drawn, when dt is refused.
  bool DessineSpectre(Surface& image, float dt);
  // "Ok": the cut spectrum accepted (no spectrum shown, no band pending),
  // demande run, then brought back to time with the divisor d.
  SignalConstruit AccepteFiltre(double d, FenetreSpectrale fenetre,
                                const std::function<void()>& demande = {});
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

  // 4. The spectral window over the working signal as it was last built;
  // false, with nothing changed, when no working signal was built in full
  // (an edited step changes NSecond to the count it would give, not the
  // array).
  bool Fenetre(FenetreSpectrale fenetre);

  // 5. The analysis run on the working signal. Once the run has reached the
  // transform, its interval and spectrum replace the workbench's; the
  // spectrum is no longer shown and no band is pending.
  struct Run {
    int threads = 1;
    int32_t pas = 0;  // the hop of a decimated grid; 0: every sample
    Avancement* avancement = nullptr;
  };
  // What the run says: the warnings it raised, in order, then its end:
  // the run's state (DerniereAnalyse), or the message it failed with.
  struct IssueAnalyse {
    std::vector<Message> avertissements;
    Resultat<std::reference_wrapper<const EtatAnalyse>> fin;
  };
  IssueAnalyse Analyse(const ParametresAnalyse& parametres, const Run& run);

  // The commands the main window offers at this point of the workflow.
  const Commandes& Offertes() const { return parcours_.Offertes(); }

 private:
  WorkbenchState etat_;
  EtatAnalyse analyse_;
  Parcours parcours_;
  // The filter file being recorded, from "1) Enregistrer Filtre" to
  // "Fin Enregistre".
  EnregistreurFiltre enregistreur_;
  // The plans of the spectrum and of its way back, whose lengths differ
  // when d is not 1, kept so that their twiddles are computed once per
  // length.
  FftCache planSpectre_;
  FftCache planRetour_;
};
