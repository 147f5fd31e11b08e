#include "foundation/fichier_atomique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "foundation/raison_systeme.h"

namespace {

// Writes all of `n` bytes, through interruptions and partial writes; the
// errno of the failure, or 0.
int EcritTout(int fd, const char* donnees, size_t n) {
  while (n > 0) {
    const ssize_t ecrits = ::write(fd, donnees, n);
    if (ecrits < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    donnees += ecrits;
    n -= static_cast<size_t>(ecrits);
  }
  return 0;
}

// A new file of a name no one uses, `prefixe` followed by random letters;
// its mode is the one a new file gets (0666 less the umask). The descriptor,
// or -1 with errno set.
int CreeFichierNeuf(const std::string& prefixe, std::string& nom) {
  static constexpr char kLettres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device graine;
  std::minstd_rand hasard(graine());
  for (int essai = 0; essai < 100; ++essai) {
    nom = prefixe;
    for (int k = 0; k < 8; ++k) nom += kLettres[hasard() % (sizeof kLettres - 1)];
    const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

FichierAtomique::FichierAtomique(const std::string& chemin) : cible_(chemin) {
  struct stat etat {};
  const bool existe = ::stat(chemin.c_str(), &etat) == 0;
  if (existe) {
    if (S_ISDIR(etat.st_mode)) {
      Echoue(EISDIR);
      return;
    }
    // A link is followed: the file it names is the one replaced.
    char reel[PATH_MAX];
    if (::realpath(chemin.c_str(), reel) != nullptr) cible_ = reel;
    direct_ = !S_ISREG(etat.st_mode);
    // A file its owner made read-only is not replaced behind its back.
    if (::access(cible_.c_str(), W_OK) != 0) {
      Echoue(errno);
      return;
    }
  }
  std::string prefixe;
  if (direct_) {
    std::error_code erreur;
    std::filesystem::path dossier = std::filesystem::temp_directory_path(erreur);
    if (erreur) dossier = "/tmp";
    prefixe = (dossier / "marvillons-").string();
  } else {
    const std::filesystem::path p(cible_);
    prefixe = (p.parent_path() / ("." + p.filename().string() + ".")).string();
  }
  fd_ = CreeFichierNeuf(prefixe, aside_);
  if (fd_ < 0) {
    aside_.clear();
    Echoue(errno);
    return;
  }
  // A replaced file keeps its permissions.
  if (existe && !direct_ && ::fchmod(fd_, etat.st_mode & 07777) != 0) {
    Echoue(errno);
  }
}

FichierAtomique::~FichierAtomique() {
  if (fd_ >= 0) ::close(fd_);
  if (!aside_.empty()) ::unlink(aside_.c_str());
}

void FichierAtomique::Echoue(int code) {
  if (raison_.empty()) raison_ = RaisonSysteme(code);
}

void FichierAtomique::Ecrit(std::string_view texte) {
  if (!ok() || acheve_ || texte.empty()) return;
  if (const int code = EcritTout(fd_, texte.data(), texte.size())) Echoue(code);
}

bool FichierAtomique::Acheve() {
  if (acheve_ || !ok()) return acheve_ && ok();
  acheve_ = true;
  // The data on the disk before the rename makes it visible.
  if (!direct_ && ::fsync(fd_) != 0) Echoue(errno);
  if (::close(fd_) != 0) Echoue(errno);
  fd_ = -1;
  return ok();
}

bool FichierAtomique::Remplace() {
  if (!acheve_ || !ok() || aside_.empty()) return false;
  if (!direct_) {
    if (::rename(aside_.c_str(), cible_.c_str()) != 0) {
      Echoue(errno);
      return false;
    }
    aside_.clear();
    return true;
  }
  // Into a device or a FIFO, as it is: no creation, no truncation.
  const int source = ::open(aside_.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) {
    Echoue(errno);
    return false;
  }
  const int cible = ::open(cible_.c_str(), O_WRONLY | O_CLOEXEC);
  if (cible < 0) {
    Echoue(errno);
    ::close(source);
    return false;
  }
  std::vector<char> bloc(1 << 20);
  for (;;) {
    const ssize_t lus = ::read(source, bloc.data(), bloc.size());
    if (lus < 0 && errno == EINTR) continue;
    if (lus < 0) {
      Echoue(errno);
      break;
    }
    if (lus == 0) break;
    if (const int code = EcritTout(cible, bloc.data(), static_cast<size_t>(lus))) {
      Echoue(code);
      break;
    }
  }
  if (::close(cible) != 0) Echoue(errno);
  ::close(source);
  return ok();
}
