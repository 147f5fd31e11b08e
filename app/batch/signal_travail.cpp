/*
 * Turns the session's loaded signal into the working signal: the selection first, then either
 * decimation by the step, or the Fourier path of spectrum, filter cuts, optional amplitude copy
 * and return to time. Each stage yields a Message on failure, and the first one ends the build.
 */
#include "signal_travail.h"

#include <algorithm>

#include "engine/number_text.h"
#include "workbench/reechantillonnage.h"
#include "workbench/spectre_message.h"

namespace {

constexpr const char* kAucunEchantillon = "aucun échantillon à analyser";

std::optional<Message> Selectionne(const OptionsBatch& o, Session& session) {
  if (!o.selection) {
    session.SelectionneTout();
    return std::nullopt;
  }
  const int32_t nreel = session.Etat().Nreel;
  // Only the larger bound is checked against Nreel: with 1000 samples, a selection of 10 to 1200
  // is refused.
  if (std::max(o.i1, o.i2) > nreel) {
    return Message{"le fichier n'a que " + std::to_string(nreel) + " échantillons", ""};
  }
  session.Selectionne(static_cast<int32_t>(o.i1), static_cast<int32_t>(o.i2));
  return std::nullopt;
}

std::optional<Message> Decime(const OptionsBatch& o, Session& session) {
  const LecturePas lecture = LitPas(o.pas);
  if (!lecture.accepte) return Message{kMessagePasTropGrand, kTitrePas};
  if (!session.Decime(PasApresPerteFocus(lecture.pas), o.moyenne, o.fenetre)) {
    return Message{kAucunEchantillon, ""};
  }
  return std::nullopt;
}

}  // namespace

SignalTravail ConstruitSignalTravail(const OptionsBatch& o, const std::string& text5,
                                     Session& session) {
  SignalTravail r;
  if ((r.echec = Selectionne(o, session))) return r;
  // Neither Fourier mode nor --fourier needs dt, so the sampling interval is not checked on this
  // path.
  if (!o.ModeFourier() && o.fourier.empty()) {
    r.echec = Decime(o, session);
    return r;
  }

  const float dt = static_cast<float>(LitNombre(text5));
  if (!DtValide(dt)) {
    r.echec = MessageDtIncorrect();
    return r;
  }
  if (std::optional<Message> refus = session.Spectre()) {
    r.echec = *refus;
    return r;
  }
  if (!o.filtre.empty()) {
    if (std::optional<Message> m = session.AppliqueFiltre(o.filtre, dt)) {
      r.echec = *m;
      return r;
    }
  }
  if (!o.fourier.empty()) {
    // Taken after the filter cuts, so the CSV shows what the filter left.
    r.fourier = SpectreFourier{session.Etat().Spectre, session.Etat().NFFT, dt};
  }
  // --fourier alone still ends with the step's decimation; its spectrum only feeds the CSV.
  if (!o.ModeFourier()) {
    r.echec = Decime(o, session);
    return r;
  }

  const double d = o.diviseur ? LitNombre(*o.diviseur) : 1.0;
  if (!session.RetourTemps(d, o.fenetre).construit) r.echec = Message{kAucunEchantillon, ""};
  return r;
}
