/*
 * Splits a command line into the options of a run over several files and the arguments left for
 * each file, and gives the --help text of such runs. LitLot removes --inputs, --jobs, --summary
 * and --part with their values. It then lets the one-file reader LitOptions find which of the
 * remaining arguments are inputs. Every other remaining argument is shared by all inputs.
 */
#include "lot_options.h"

#include "modele_nom.h"
#include "options.h"

namespace {

// "K/N" with 1 <= K <= N.
bool LitPart(const std::string& texte, long* part, long* parts) {
  // "2/5" gives part 2 of 5. "0/5", "6/5" and a text without a slash are refused, and part >= 1
  // together with part <= parts makes parts at least 1 as well.
  const size_t barre = texte.find('/');
  return barre != std::string::npos && LitEntier(texte.substr(0, barre), part) &&
         LitEntier(texte.substr(barre + 1), parts) && *part >= 1 && *part <= *parts;
}

}  // namespace

LectureLot LitLot(const std::vector<std::string>& arguments) {
  LectureLot r;
  OptionsLot& o = r.options;
  bool optionDeLot = false;
  std::vector<std::string> reste;
  for (size_t i = 0; i < arguments.size() && r.erreur.empty(); ++i) {
    const std::string& a = arguments[i];
    // Run options are recognised anywhere on the line. Anything else, including the options of one
    // file, is kept in order in reste.
    if (a != "--inputs" && a != "--jobs" && a != "--summary" && a != "--part") {
      reste.push_back(a);
      continue;
    }
    optionDeLot = true;
    if (i + 1 >= arguments.size()) {
      r.erreur = "valeur manquante après " + a;
      break;
    }
    // The next argument is always taken as the value, even one that starts with "--".
    const std::string& v = arguments[++i];
    long n = 0;
    if (a == "--inputs") {
      o.listeEntrees = v;
    } else if (a == "--summary") {
      o.resume = v;
    } else if (a == "--jobs") {
      if (!LitEntier(v, &n) || n < 1 || n > 1024) {
        r.erreur = "--jobs attend un nombre de 1 à 1024, et non " + v;
      }
      o.jobs = static_cast<int>(n);
    } else if (!LitPart(v, &o.part, &o.parts)) {
      r.erreur = "--part attend K/N, avec 1 <= K <= N, et non " + v;
    }
  }
  // The inputs are the arguments that the options of one file do not take
  // as values; the rest, templates included, goes to every input.
  const LectureOptions uneEntree = LitOptions(reste);
  const std::vector<size_t>& positions = uneEntree.fichiers;
  o.silencieux = uneEntree.options.silencieux;
  bool modele = false;
  // fichiers holds increasing indices into reste, so one cursor p walks them alongside i. For
  // example, reste "a.txt --png {stem}.png b.txt" gives the inputs a.txt and b.txt and the common
  // arguments "--png" and "{stem}.png".
  for (size_t i = 0, p = 0; i < reste.size(); ++i) {
    if (p < positions.size() && positions[p] == i) {
      o.entrees.push_back(reste[i]);
      ++p;
    } else {
      o.communs.push_back(reste[i]);
      modele = modele || ContientModele(reste[i]);
    }
  }
  // A template among the shared arguments makes a run on its own, so "x.txt --png {stem}.png" is a
  // run over one file.
  r.lot = optionDeLot || modele || o.entrees.size() > 1;
  if (r.lot && r.erreur.empty() && o.entrees.empty() && o.listeEntrees.empty()) {
    r.erreur = "aucun fichier d'entrée";
  }
  return r;
}

std::string TexteAideLot() {
  return "\n"
         "Plusieurs fichiers : marvillons-batch FICHIER... [options]\n"
         "Chaque fichier est analysé avec les mêmes options, dans un processus à lui.\n"
         "Les noms des sorties sont alors des modèles : {stem} (nom du fichier sans\n"
         "son extension), {name} (nom du fichier), {dir} (son dossier), {index} (son\n"
         "rang dans la liste, à partir de 1), par exemple --png 'png/{stem}.png' ;\n"
         "les dossiers manquants des sorties sont créés. Un modèle qui donnerait la\n"
         "même sortie à deux fichiers est refusé avant tout calcul. L'échec d'un\n"
         "fichier n'arrête pas les autres ; le code de sortie n'est pas 0 si un\n"
         "fichier a échoué.\n"
         "  --inputs LISTE      les chemins d'un fichier texte, un par ligne (- : l'entrée\n"
         "                      standard), après ceux de la ligne de commande\n"
         "  --jobs N            N fichiers à la fois (par défaut : un par coeur) ;\n"
         "                      sans --threads, chacun a sa part des coeurs\n"
         "  --summary FICHIER   un CSV, une ligne par fichier :\n"
         "                      path,samples,dt,outputs,status,message,seconds\n"
         "  --part K/N          un fichier sur N à partir du K-ième, K de 1 à N (pour\n"
         "                      les tableaux de tâches d'un ordonnanceur) ; {index}\n"
         "                      reste le rang dans la liste entière\n"
         "Sur un terminal, une ligne dit les fichiers faits et les échecs ; --quiet la\n"
         "tait.\n";
}
