/*
 * Lists the outputs the options name and refuses a run whose output is the input or the filter
 * file. Files are compared by device and inode from stat, so a link or another spelling of the
 * same path is caught, while an output that does not exist yet never matches.
 */
#include "sorties.h"

#include <sys/stat.h>

namespace {

// Whether both paths name one existing file.
bool MemeFichier(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace

std::vector<Sortie> Sorties(const OptionsBatch& o) {
  std::vector<Sortie> sorties;
  // Empty paths are skipped below, so the result holds only the outputs asked for, in this table's
  // order.
  const Sortie toutes[] = {{"--grid", o.grille},
                           {"--spectrum", o.spectre},
                           {"--fourier", o.fourier},
                           {"--coi", o.coi},
                           {"--significance", o.significance},
                           {"--global", o.global},
                           {"--scale-average", o.moyenneEchelles},
                           {"--png", o.png},
                           {"--bmp", o.bmp},
                           {"--svg", o.svg},
                           {"--pdf", o.pdf}};
  for (const Sortie& s : toutes) {
    if (!s.chemin.empty()) sorties.push_back(s);
  }
  return sorties;
}

std::optional<Message> SortieSurEntree(const OptionsBatch& o) {
  for (const Sortie& s : Sorties(o)) {
    for (const std::string& lu : {o.fichier, o.filtre}) {
      if (!lu.empty() && MemeFichier(s.chemin, lu)) {
        return Message{std::string(s.option) + " " + s.chemin + " est le fichier lu " + lu +
                           " : il serait écrasé",
                       ""};
      }
    }
  }
  return std::nullopt;
}
