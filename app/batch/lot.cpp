/*
 * Runs the batch over many inputs: builds one command line per input from the common arguments
 * filled with its path and rank, parses it to learn its outputs, and refuses the whole batch on
 * any parse error, shared output, or output that is another input. It then keeps this part's
 * inputs, runs them as separate processes, and for each end fills a summary line from the run's
 * stderr, its announcement line and the outputs whose write time changed. A refusal exits with 2,
 * a failed run or unwritten summary with 1.
 */
#include "lot.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

#include "bilan_entree.h"
#include "execution_lot.h"
#include "liste_entrees.h"
#include "modele_nom.h"
#include "options.h"
#include "progression.h"
#include "progression_lot.h"
#include "resume_lot.h"
#include "sorties.h"

namespace fs = std::filesystem;

namespace {

// One input's run.
struct Plan {
  std::string entree;
  std::vector<std::string> arguments;
  OptionsBatch options;
  std::vector<std::string> sorties;
  // Empty when the file did not exist; compared after the run to tell which outputs it wrote.
  std::vector<std::optional<fs::file_time_type>> avant;  // each output's time before the run
};

// Exit code 2 marks a refusal before any run.
int Refuse(const std::string& message) {
  std::cerr << "marvillons-batch: " << message << " (voir --help)\n";
  return 2;
}

// The paths of --inputs, from a file or stdin.
std::optional<std::vector<std::string>> LitListe(const std::string& chemin) {
  std::ifstream fichier;
  // "-" reads the list from stdin.
  if (chemin != "-") {
    fichier.open(chemin);
    if (!fichier) return std::nullopt;
  }
  std::istream& in = chemin == "-" ? std::cin : fichier;
  std::vector<std::string> lignes = LitListeEntrees(in);
  // Only a read error fails; reaching the end sets eof and fail, which is the normal end.
  if (in.bad()) return std::nullopt;
  return lignes;
}

std::vector<std::string> CheminsSortie(const OptionsBatch& o) {
  std::vector<std::string> r;
  for (const Sortie& s : Sorties(o)) r.push_back(s.chemin);
  return r;
}

// The comparison key: absolute and lexically normal, so "d/../out.csv" and "out.csv" match; the
// path as typed when it cannot be made absolute. Links are not resolved.
std::string Cle(const std::string& chemin) {
  std::error_code e;
  const fs::path absolu = fs::absolute(chemin, e);
  return (e ? fs::path(chemin) : absolu).lexically_normal().string();
}

// Each input's command line, or the message of the first refusal.
std::string Planifie(const std::vector<std::string>& entrees, const OptionsLot& o,
                     std::vector<Plan>& plans) {
  for (size_t i = 0; i < entrees.size(); ++i) {
    Plan p;
    p.entree = entrees[i];
    for (const std::string& a : o.communs) {
      // The rank given to the pattern counts from 1.
      ModeleRempli m = RemplitModele(a, p.entree, i + 1);
      if (!m.erreur.empty()) return m.erreur;
      p.arguments.push_back(std::move(m.texte));
    }
    // The input path is always the last argument; the --threads insertion below relies on that.
    p.arguments.push_back(p.entree);
    LectureOptions l = LitOptions(p.arguments);
    if (!l.erreur.empty()) return l.erreur;
    p.options = std::move(l.options);
    p.sorties = CheminsSortie(p.options);
    plans.push_back(std::move(p));
  }
  // A shared output would be written by two runs at once; an output over an
  // input would destroy what another run reads.
  std::map<std::string, size_t> entreesVues;
  // For an input listed twice, the first index is kept.
  for (size_t i = 0; i < plans.size(); ++i) entreesVues.emplace(Cle(plans[i].entree), i);
  std::map<std::string, size_t> sortiesVues;
  for (size_t i = 0; i < plans.size(); ++i) {
    for (const std::string& s : plans[i].sorties) {
      const std::string cle = Cle(s);
      auto [vue, nouvelle] = sortiesVues.emplace(cle, i);
      // One plan naming the same output twice is not refused.
      if (!nouvelle && vue->second != i) {
        return plans[vue->second].entree + " et " + plans[i].entree +
               " donneraient la même sortie " + s + " : le modèle doit les distinguer";
      }
      // An output over its own run's input is left to that run's stage 0 check.
      if (auto e = entreesVues.find(cle); e != entreesVues.end() && e->second != i) {
        return "la sortie " + s + " de " + plans[i].entree + " est le fichier d'entrée " +
               plans[e->second].entree;
      }
    }
  }
  return {};
}

// The lines of a run's stderr as one message.
std::string MessageDe(const FinExecution& f) {
  std::string m;
  size_t debut = 0;
  while (debut < f.texte.size()) {
    size_t fin = f.texte.find('\n', debut);
    if (fin == std::string::npos) fin = f.texte.size();
    const std::string ligne = f.texte.substr(debut, fin - debut);
    // Blank lines are dropped and the rest joined: "a\n\nb\n" gives "a ; b".
    if (!ligne.empty()) m += (m.empty() ? "" : " ; ") + ligne;
    debut = fin + 1;
  }
  // A failed run that wrote nothing still gets a message.
  if (m.empty() && f.code != 0) m = "code de sortie " + std::to_string(f.code);
  return m;
}

std::optional<fs::file_time_type> Date(const std::string& chemin) {
  std::error_code e;
  const fs::file_time_type t = fs::last_write_time(chemin, e);
  if (e) return std::nullopt;
  return t;
}

// The outputs that a run made or replaced.
std::vector<std::string> SortiesEcrites(const Plan& p) {
  std::vector<std::string> r;
  for (size_t k = 0; k < p.sorties.size(); ++k) {
    const std::optional<fs::file_time_type> t = Date(p.sorties[k]);
    // A file counts when it exists and its time differs from before, which includes one that did
    // not exist.
    if (t && t != p.avant[k]) r.push_back(p.sorties[k]);
  }
  return r;
}

}  // namespace

int LanceLot(const OptionsLot& o, const std::string& programme) {
  std::vector<std::string> entrees = o.entrees;
  if (!o.listeEntrees.empty()) {
    const std::optional<std::vector<std::string>> liste = LitListe(o.listeEntrees);
    if (!liste) {
      std::cerr << "marvillons-batch: ne peut lire la liste " << o.listeEntrees << "\n";
      return 2;
    }
    entrees.insert(entrees.end(), liste->begin(), liste->end());
  }
  if (entrees.empty()) return Refuse("aucun fichier d'entrée");
  std::vector<Plan> plans;
  if (std::string refus = Planifie(entrees, o, plans); !refus.empty()) return Refuse(refus);

  std::vector<size_t> choisis;
  // Parts count from 1: part 2 of 3 takes indices 1, 4, 7 and so on.
  for (size_t i = static_cast<size_t>(o.part - 1); i < plans.size();
       i += static_cast<size_t>(o.parts)) {
    choisis.push_back(i);
  }
  // Each run tells what it read, for the summary.
  setenv(kVariableBilan, "1", 1);
  // The files side by side share the cores out, unless told otherwise.
  const int jobs = o.jobs > 0 ? o.jobs : CoeursDisponibles();
  // With 16 cores and 4 jobs each run gets 4 threads; more jobs than cores still gives 1.
  const std::string threads = std::to_string(std::max(1, CoeursDisponibles() / jobs));
  std::vector<std::vector<std::string>> taches;
  for (size_t i : choisis) {
    // Only when the options did not set --threads; inserted before the input path, which stays
    // last.
    if (plans[i].options.threads == 0) {
      plans[i].arguments.insert(plans[i].arguments.end() - 1, {"--threads", threads});
    }
    for (const std::string& s : plans[i].sorties) {
      std::error_code e;
      // Parent directories are made before the run; an error is left for the run to report when it
      // cannot write.
      if (fs::path(s).has_parent_path()) fs::create_directories(fs::path(s).parent_path(), e);
      // Taken after the directories exist, in the order of `sorties`, which SortiesEcrites relies
      // on.
      plans[i].avant.push_back(Date(s));
    }
    taches.push_back(plans[i].arguments);
  }

  // Indexed by task, so the summary follows the input order and not the order runs end in.
  std::vector<LigneResume> lignes(choisis.size());
  ProgressionLot progression(choisis.size(), !o.silencieux && ErreurEstTerminal());
  bool echec = false;
  ExecuteTaches(programme, taches, jobs, [&](FinExecution f) {
    const Plan& p = plans[choisis[f.tache]];
    LigneResume& l = lignes[f.tache];
    // Taken out first, so the announcement line does not reach the message.
    const BilanEntree bilan = RetireBilan(f.texte);
    l.chemin = p.entree;
    l.echantillons = bilan.echantillons;
    l.dt = bilan.dt;
    l.ok = f.code == 0;
    l.message = MessageDe(f);
    l.secondes = f.secondes;
    l.sorties = SortiesEcrites(p);
    echec = echec || !l.ok;
    progression.Fin(p.entree, l.ok, l.message);
  });
  progression.Termine();
  if (!o.resume.empty() && !EcritResume(o.resume, lignes)) {
    std::cerr << "marvillons-batch: ne peut écrire " << o.resume << "\n";
    return 1;
  }
  return echec ? 1 : 0;
}
