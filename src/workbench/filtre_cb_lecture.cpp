/*
 * Checks whether a filter file exists, reads one, and applies its bands to the spectrum.
 * LitFichierFiltre reads the file in 64 KiB chunks and feeds them to LecteurBandes. LecteurBandes
 * gathers bytes up to each LF, skips blank lines, parses every other line into a Bande and stops
 * at the first bad line or the first limit passed. LireFiltre checks dt, reads the whole file, and
 * only then sets Dt and cuts the bands.
 */
#include "workbench/filtre_cb_lecture.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "workbench/coupure.h"

bool FichierExiste(const std::string& chemin) {
  std::error_code erreur;
  if (std::filesystem::is_directory(chemin, erreur)) return false;
  std::ifstream fichier(chemin, std::ios::binary);
  return fichier.is_open();
}

namespace {

Message ErreurLectureFiltre() {
  return {kErreurLectureFiltre, kTitreLectureFiltre};
}

// The bands of a file given piece by piece; false as soon as it is not a
// filter file.
class LecteurBandes {
 public:
  bool Ajoute(std::string_view morceau) {
    for (char c : morceau) {
      if (c == '\n') {
        if (!FinDeLigne()) return false;
      } else {
        // A line of exactly kLongueurMaxLigneFiltre bytes is kept; one more byte refuses the file.
        // A CR before the LF stays in the line, and LitLigneFiltre skips it as a blank.
        if (ligne_.size() == kLongueurMaxLigneFiltre) return false;
        ligne_.push_back(c);
      }
    }
    return true;
  }

  // The last line, which may have no line end.
  bool Termine() { return ligne_.empty() || FinDeLigne(); }

  std::vector<Bande>& bandes() { return bandes_; }

 private:
  bool FinDeLigne() {
    // Blank lines count toward kLignesMaxFiltre too, so a 100001st line of any kind refuses the
    // file.
    if (++lignes_ > kLignesMaxFiltre) return false;
    std::string_view ligne(ligne_);
    // The byte order mark is stripped only from the first line.
    if (lignes_ == 1 && ligne.starts_with("\xEF\xBB\xBF")) ligne.remove_prefix(3);
    if (!LigneVide(ligne)) {
      const std::optional<Bande> bande = LitLigneFiltre(ligne);
      if (!bande) return false;
      bandes_.push_back(*bande);
    }
    ligne_.clear();
    return true;
  }

  std::string ligne_;
  size_t lignes_ = 0;
  std::vector<Bande> bandes_;
};

}  // namespace

Resultat<std::vector<Bande>> LitFichierFiltre(const std::string& chemin) {
  std::error_code erreur;
  if (std::filesystem::is_directory(chemin, erreur)) return ErreurLectureFiltre();
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier.is_open()) return ErreurLectureFiltre();
  LecteurBandes lecteur;
  std::array<char, 65536> tampon;
  // A short final read sets eof and fail, yet gcount still gives the bytes it got, so they are fed
  // before the loop ends.
  while (fichier) {
    fichier.read(tampon.data(), tampon.size());
    const std::streamsize lus = fichier.gcount();
    if (!lecteur.Ajoute(std::string_view(tampon.data(), static_cast<size_t>(lus)))) {
      return ErreurLectureFiltre();
    }
  }
  // bad() separates a read error from the normal end of file. Termine parses a last line that has
  // no LF.
  if (fichier.bad() || !lecteur.Termine()) return ErreurLectureFiltre();
  return std::move(lecteur.bandes());
}

std::optional<Message> LireFiltre(WorkbenchState& etat, const std::string& chemin, float dt) {
  // dt is checked before the file is read, so a bad dt leaves both Dt and the spectrum unchanged.
  if (!DtValide(dt)) return MessageDtIncorrect();
  auto lu = LitFichierFiltre(chemin);
  if (!lu.ok()) return lu.erreur();
  etat.Dt = dt;
  const std::vector<Bande>& bandes = lu.valeur();
  // A file with no bands still sets Dt, but nothing is cut.
  if (bandes.empty()) return std::nullopt;
  CoupeBandes(etat.Spectre, etat.NFFT, AbscissesCoupure(etat.NFFT, dt), bandes);
  return std::nullopt;
}
