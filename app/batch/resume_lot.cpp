/*
 * Builds the whole --summary CSV in memory, one row per input, then hands it to FichierAtomique in
 * a single write and returns whether Termine succeeded.
 */
#include "resume_lot.h"

#include <cstdio>

#include "foundation/fichier_atomique.h"

std::string ChampCsv(const std::string& texte) {
  // Only fields holding a comma, quote or line break are quoted, and inner quotes are doubled: a"b
  // becomes "a""b".
  if (texte.find_first_of(",\"\r\n") == std::string::npos) return texte;
  std::string r = "\"";
  for (char c : texte) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

bool EcritResume(const std::string& chemin, const std::vector<LigneResume>& lignes) {
  FichierAtomique f(chemin);
  std::string texte = "path,samples,dt,outputs,status,message,seconds\n";
  for (const LigneResume& l : lignes) {
    std::string sorties;
    for (const std::string& s : l.sorties) sorties += (sorties.empty() ? "" : ";") + s;
    char secondes[32];
    std::snprintf(secondes, sizeof secondes, "%.3f", l.secondes);
    texte += ChampCsv(l.chemin) + "," + l.echantillons + "," + ChampCsv(l.dt) + "," +
             ChampCsv(sorties) + "," + (l.ok ? "ok" : "échec") + "," + ChampCsv(l.message) + "," +
             secondes + "\n";
  }
  f.Ecrit(texte);
  return f.Termine();
}
