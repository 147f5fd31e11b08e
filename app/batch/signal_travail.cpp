#include "signal_travail.h"

#include <algorithm>

#include "engine/number_text.h"
#include "workbench/filtre_cb_lecture.h"
#include "workbench/reechantillonnage.h"
#include "workbench/selection.h"
#include "workbench/spectre.h"
#include "workbench/spectre_message.h"
#include "workbench/spectre_retour.h"

namespace {

constexpr const char* kAucunEchantillon = "aucun échantillon à analyser";

std::optional<Message> Selectionne(const OptionsBatch& o, WorkbenchState& etat) {
  if (!o.selection) {
    SelectionTotale(etat);
    return std::nullopt;
  }
  const long i1 = std::min(o.i1, o.i2), i2 = std::max(o.i1, o.i2);
  if (i2 > etat.Nreel) {
    return Message{"le fichier n'a que " + std::to_string(etat.Nreel) + " échantillons", ""};
  }
  etat.I1 = static_cast<int32_t>(i1);
  etat.I2 = static_cast<int32_t>(i2);
  return std::nullopt;
}

std::optional<Message> Decime(const OptionsBatch& o, WorkbenchState& etat) {
  const LecturePas lecture = LirePas(o.pas);
  if (!lecture.accepte) return Message{kMessagePasTropGrand, kTitrePas};
  const int16_t pas = PasApresPerteFocus(lecture.pas);
  etat.Pas = pas;
  etat.Moyenne = o.moyenne;
  const ModeReechantillonnage mode{false, pas, 1.0};
  if (!Reechantillonner(etat, mode, pas, o.fenetre)) {
    return Message{kAucunEchantillon, ""};
  }
  return std::nullopt;
}

}  // namespace

SignalTravail ConstruitSignalTravail(const OptionsBatch& o, const std::string& text5,
                                     WorkbenchState& etat) {
  SignalTravail r;
  if ((r.echec = Selectionne(o, etat))) return r;
  if (!o.ModeFourier() && o.fourier.empty()) {
    r.echec = Decime(o, etat);
    return r;
  }

  const float dt = static_cast<float>(LireNombre(text5));
  if (!DtValide(dt)) {
    r.echec = MessageDtIncorrect();
    return r;
  }
  // The Fourier mode takes the selection as it is: one sample in 1.
  etat.Pas = 1;
  etat.Moyenne = false;
  if (std::optional<Message> refus = SpectreSelection(etat)) {
    r.echec = *refus;
    return r;
  }
  if (!o.filtre.empty()) {
    if (std::optional<Message> m = LireFiltre(etat, o.filtre, dt)) {
      r.echec = *m;
      return r;
    }
  }
  if (!o.fourier.empty()) r.fourier = SpectreFourier{etat.Spectre, etat.NFFT, dt};
  if (!o.ModeFourier()) {
    r.echec = Decime(o, etat);
    return r;
  }

  const double d = o.diviseur ? LireNombre(*o.diviseur) : 1.0;
  BackFft(etat, d);
  const ModeReechantillonnage mode{true, 1, d};
  if (!Finish(etat, mode, o.fenetre)) r.echec = Message{kAucunEchantillon, ""};
  return r;
}
