/*
 * Copies a loaded WAV series and its header into the workbench state.
 */
#include "workbench/lecture_wave.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

std::optional<Message> InstalleSignalWave(WorkbenchState& etat, SignalWave signal,
                                          const FichierWave& fichier, const std::string& chemin) {
  // Checked before any assignment, so a refused series leaves every field untouched.
  if (signal.Nreel == 0) return ErreurLectureWave();
  etat.SignalLu = std::move(signal.SignalLu);
  etat.Nreel = signal.Nreel;
  etat.LuMax = signal.plage.LuMax;
  etat.LuMin = signal.plage.LuMin;
  etat.ModeWave = true;
  etat.PasCanal = static_cast<int16_t>(signal.PasCanal);
  etat.NomWave = chemin;
  etat.NomFichier = chemin;
  etat.Entete = fichier.entete;
  // Clamped to fit an int32; for example, 3,000,000,000 bytes are stored as 2147483647.
  etat.OctetsApresEntete = static_cast<int32_t>(
      std::min<int64_t>(fichier.OctetsApresEntete, std::numeric_limits<int32_t>::max()));
  return std::nullopt;
}
