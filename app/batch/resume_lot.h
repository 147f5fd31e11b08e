#pragma once

#include <string>
#include <vector>

// One input of a run over several files, as its summary tells it.
struct LigneResume {
  std::string chemin;
  std::string echantillons;          // the samples read, empty when unread
  std::string dt;                    // the sampling interval field, as read
  std::vector<std::string> sorties;  // the outputs written
  bool ok = false;
  std::string message;  // the French message of a failure, its lines joined by " ; "
  double secondes = 0.0;
};

// The CSV of --summary: a header "path,samples,dt,outputs,status,message,
// seconds", then one row per input; the outputs are joined by ";", status
// is "ok" or "échec", and a field with a comma, a quote or a line break is
// quoted. Written aside and put in place once complete; false on failure.
bool EcritResume(const std::string& chemin, const std::vector<LigneResume>& lignes);

// A field of a CSV row, quoted when it must be.
std::string ChampCsv(const std::string& texte);
