/*
 * EnregistreurFiltre keeps one output stream for the filter file being recorded. Ouvre opens it
 * and empties it, Ajoute writes one band line and flushes it, and Ferme closes it. The free
 * functions wrap these calls and copy each outcome into etat.EnregFiltre, so that flag is true
 * only while the stream is open and healthy.
 */
#include "workbench/filtre_cb_ecriture.h"

#include <filesystem>
#include <ios>
#include <system_error>

#include "workbench/filtre_cb_format.h"

std::optional<Message> EnregistreurFiltre::Ouvre(const std::string& chemin) {
  Ferme();
  std::error_code erreur;
  // A directory is never opened, so is_open stays false and the opening message follows. The
  // error_code overload keeps the check from throwing.
  if (!std::filesystem::is_directory(chemin, erreur)) {
    fichier_.open(chemin, std::ios::binary | std::ios::trunc);
  }
  if (!fichier_.is_open()) {
    // Clears the failbit left by the failed open, so the stream is left in the same state Ferme
    // leaves.
    fichier_.clear();
    return Message{kErreurOuverture, kTitreOuverture};
  }
  return std::nullopt;
}

std::optional<Message> EnregistreurFiltre::Ajoute(float f1, float f2) {
  if (fichier_.is_open()) {
    fichier_ << LigneFiltre(f1, f2);
    fichier_.flush();
    if (fichier_.good()) return std::nullopt;
  }
  // Any failed write, or a call with no file open, ends the recording.
  Ferme();
  return Message{kErreurEcriture, kTitreEcriture};
}

void EnregistreurFiltre::Ferme() {
  if (fichier_.is_open()) fichier_.close();
  fichier_.clear();
}

std::optional<Message> EnregistrerFiltre(WorkbenchState& etat, EnregistreurFiltre& enregistreur,
                                         const std::string& chemin) {
  // Ouvre closes any earlier recording even when the new file then fails to open, so the flag is
  // dropped first.
  etat.EnregFiltre = false;
  std::optional<Message> message = enregistreur.Ouvre(chemin);
  etat.EnregFiltre = !message;
  return message;
}

std::optional<Message> AjouteBande(WorkbenchState& etat, EnregistreurFiltre& enregistreur) {
  std::optional<Message> message = enregistreur.Ajoute(etat.F1, etat.F2);
  if (message) etat.EnregFiltre = false;
  return message;
}

void FinEnreg(WorkbenchState& etat, EnregistreurFiltre& enregistreur) {
  enregistreur.Ferme();
  etat.EnregFiltre = false;
}
