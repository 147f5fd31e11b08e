// Runs over several files: the command line split into the run's options,
// the inputs and what each input's run gets; the templates of the output
// names; then the built tool over several files, against one run per file.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "batch/outil_batch.h"
#include "lot_options.h"
#include "modele_nom.h"

namespace {

TEST(BatchLot, SplitsTheCommandLine) {
  // Each case gives a command line, whether it must be read as a run over several files, the
  // inputs, the options that every input's run shares, and the start of the expected error, where
  // an empty text marks a line that is accepted.
  struct Cas {
    const char* ligne;
    bool lot;
    std::vector<std::string> entrees;
    std::vector<std::string> communs;
    const char* erreur;
  };
  // The cases show what turns one file into a run over several: a placeholder such as {stem} or
  // {index} in an output name, --inputs, or --jobs, even with one input. --jobs, --part, --inputs
  // and --summary, with their values, never reach the shared options. A list named by --inputs
  // adds nothing to the inputs here, so its file need not exist at this stage.
  const Cas cas[] = {
      // One file stays the run of one file, whatever its options.
      {"a.txt --dt 5 --png p.png", false, {"a.txt"}, {"--dt", "5", "--png", "p.png"}, ""},
      // Option values are not inputs.
      {"--dt 5 a.txt --png p{index}.png --quiet b.wav",
       true,
       {"a.txt", "b.wav"},
       {"--dt", "5", "--png", "p{index}.png", "--quiet"},
       ""},
      {"a.txt --png {stem}.png", true, {"a.txt"}, {"--png", "{stem}.png"}, ""},
      {"--inputs l.txt --grid g{index}.csv", true, {}, {"--grid", "g{index}.csv"}, ""},
      {"a.txt --jobs 2", true, {"a.txt"}, {}, ""},
      {"--png p.png --part 1/2", true, {}, {"--png", "p.png"}, "aucun fichier d'entrée"},
      {"a.txt b.txt --jobs 0", true, {"a.txt", "b.txt"}, {}, "--jobs attend"},
      {"a.txt b.txt --part 3/2", true, {"a.txt", "b.txt"}, {}, "--part attend"},
      {"a.txt b.txt --part 0/2", true, {"a.txt", "b.txt"}, {}, "--part attend"},
      {"a.txt b.txt --summary", true, {"a.txt", "b.txt"}, {}, "valeur manquante après --summary"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    const LectureLot l = LitLot(Mots(c.ligne));
    EXPECT_EQ(l.lot, c.lot);
    // Only the start of the message is compared, so each case quotes just the part of the error
    // that names the option.
    EXPECT_EQ(l.erreur.substr(0, std::string(c.erreur).size()), c.erreur);
    // The inputs and shared options are compared only for lines meant to be accepted, since a
    // refused line has no split to check.
    if (!*c.erreur) {
      EXPECT_EQ(l.options.entrees, c.entrees);
      EXPECT_EQ(l.options.communs, c.communs);
    }
  }
  // One line with every run-wide option: --part 2/5 splits into part 2 of 5 parts, --summary keeps
  // its file name, and --quiet sets silencieux.
  const LectureLot l = LitLot(Mots("a b --jobs 3 --part 2/5 --summary s.csv --quiet"));
  EXPECT_EQ(l.options.jobs, 3);
  EXPECT_EQ(l.options.part, 2);
  EXPECT_EQ(l.options.parts, 5);
  EXPECT_EQ(l.options.resume, "s.csv");
  EXPECT_TRUE(l.options.silencieux);
}

TEST(BatchLot, FillsEachPlaceholder) {
  struct Cas {
    const char* modele;
    const char* entree;
    const char* attendu;
  };
  // Worked cases: {stem} drops only the last extension, so data/run.2.wav gives run.2, while
  // {name} keeps run.2.wav whole. {dir} of a bare name is ".", and a name that starts with a dot
  // keeps its whole name as stem. A stray brace and a placeholder in the wrong case must both be
  // refused.
  const Cas cas[] = {
      {"out/{stem}.png", "data/run.2.wav", "out/run.2.png"},
      {"{name}.csv", "data/run.2.wav", "run.2.wav.csv"},
      {"{dir}/g.csv", "/data/x/run.txt", "/data/x/g.csv"},
      {"{dir}/g.csv", "run.txt", "./g.csv"},
      {"{index}-{stem}{index}", "a", "7-a7"},
      {"{stem}", ".hidden", ".hidden"},
      {"plain} and {", "a.txt", ""},  // a brace that opens no placeholder
      {"{Stem}.png", "a.txt", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.modele);
    // Index 7 is passed for every case, so {index} always fills as 7.
    const ModeleRempli r = RemplitModele(c.modele, c.entree, 7);
    if (*c.attendu) {
      EXPECT_EQ(r.texte, c.attendu);
      EXPECT_EQ(r.erreur, "");
    } else {
      EXPECT_NE(r.erreur.find("espace réservé inconnu"), std::string::npos) << r.erreur;
    }
  }
}

class Lot : public OutilBatch {
 protected:
  // A signal file of n samples, of a shape set by `graine`.
  std::string Signal(const std::string& nom, int n, int graine) {
    // Each sample is a sine whose phase grows with i squared, offset by graine, so files made with
    // different graine values hold different samples. std::to_string writes each value with six
    // decimals.
    std::string texte;
    for (int i = 1; i <= n; ++i) {
      texte += std::to_string(std::sin(0.01 * graine * i + 0.0005 * i * i)) + "\n";
    }
    // Folders in the name, as in a/s.txt, are created first, so two inputs can share a file name
    // in different folders.
    std::filesystem::create_directories((dossier_ / nom).parent_path());
    Ecrit(nom, texte);
    return Chemin(nom);
  }
  // Every file under a folder of the test's, by its path there.
  std::map<std::string, std::string> Contenus(const std::string& sous) const {
    std::map<std::string, std::string> r;
    // A folder that was never made gives an empty map, so comparing it against a folder that holds
    // files fails.
    if (!std::filesystem::is_directory(dossier_ / sous)) return r;
    for (const auto& f : std::filesystem::recursive_directory_iterator(dossier_ / sous)) {
      if (f.is_regular_file()) {
        // Keys are relative to the folder asked for, so two folders with the same files compare
        // equal. Lit reads paths relative to the test folder, hence the second relative call.
        r[std::filesystem::relative(f.path(), dossier_ / sous).string()] =
            Lit(std::filesystem::relative(f.path(), dossier_).string());
      }
    }
    return r;
  }
};

TEST_F(Lot, RefusesSharedOutputsAndUnreadableListsBeforeAnyRun) {
  const std::string a = Signal("a/s.txt", 64, 1), b = Signal("b/s.txt", 64, 2);
  const std::string c = Signal("c.txt", 64, 3);
  // Each case must exit with code 2, give its reason and leave no out folder, so every check
  // happens before any input is analysed. Worked collisions: a/s.txt and b/s.txt share the stem s.
  // For input a/s.txt, {dir}/../c.txt resolves to the test folder's c.txt, which is an input
  // itself.
  const struct {
    std::string arguments;
    const char* message;
  } cas[] = {
      {a + " " + c + " --grid " + Chemin("out/g.csv"), "donneraient la même sortie"},
      {a + " " + b + " --grid " + Chemin("out/{stem}.csv"), "donneraient la même sortie"},
      // Two options of two inputs naming one file, under two spellings.
      {a + " " + c + " --grid " + Chemin("out/{stem}.csv") + " --spectrum " + Chemin("out/./c.csv"),
       "donneraient la même sortie"},
      {a + " " + c + " --grid {dir}/../c.txt", "est le fichier d'entrée"},
      {a + " " + c + " --grid " + Chemin("out/{stm}.csv"), "espace réservé inconnu"},
      {a + " --inputs " + Chemin("absente.txt") + " --grid " + Chemin("out/{stem}.csv"),
       "ne peut lire la liste"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.arguments);
    EXPECT_EQ(Lance(k.arguments), 2);
    EXPECT_NE(Stderr().find(k.message), std::string::npos) << Stderr();
    EXPECT_FALSE(Existe("out"));
  }
}

TEST_F(Lot, AFailureLeavesTheOthersAndIsSummarised) {
  const std::string bon1 = Signal("bon1.txt", 200, 1), bon2 = Signal("bon2.txt", 300, 2);
  // Text that is not a number gives a file that exists but cannot be read as a signal, unlike
  // manquant, which is never created.
  Ecrit("mauvais.txt", "pas un nombre\n");
  const std::string manquant = Chemin("manquant.txt");
  // The list has a CRLF line end and a blank line, and the summary must still show exactly four
  // inputs, so neither becomes an input of its own.
  Ecrit("liste.txt", Chemin("mauvais.txt") + "\r\n\n" + bon2 + "\n");
  // The run ends with 1, against 2 for the refusals made before any run, and the two good files
  // are still written.
  EXPECT_EQ(Lance(bon1 + " " + manquant + " --inputs " + Chemin("liste.txt") + " --jobs 2 --grid " +
                  Chemin("g/{stem}.csv") + " --summary " + Chemin("resume.csv")),
            1);
  EXPECT_TRUE(Existe("g/bon1.csv"));
  EXPECT_TRUE(Existe("g/bon2.csv"));
  EXPECT_FALSE(Existe("g/mauvais.csv"));
  // Each failure on stderr with its file.
  EXPECT_NE(Stderr().find(manquant + " : "), std::string::npos) << Stderr();
  EXPECT_NE(Stderr().find(Chemin("mauvais.txt") + " : "), std::string::npos) << Stderr();

  const auto lignes = Csv(Lit("resume.csv"));
  // A header plus one row per input: bon1 and manquant from the command line first, then mauvais
  // and bon2 from the list.
  ASSERT_EQ(lignes.size(), 5u);
  EXPECT_EQ(lignes[0], (std::vector<std::string>{"path", "samples", "dt", "outputs", "status",
                                                 "message", "seconds"}));
  // In the order of the inputs, whatever the order they ended in.
  const struct {
    std::string chemin, echantillons, sortie, statut;
  } attendus[] = {{bon1, "200", Chemin("g/bon1.csv"), "ok"},
                  {manquant, "", "", "échec"},
                  {Chemin("mauvais.txt"), "", "", "échec"},
                  {bon2, "300", Chemin("g/bon2.csv"), "ok"}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(attendus[i].chemin);
    const auto& l = lignes[i + 1];
    ASSERT_GE(l.size(), 7u);
    EXPECT_EQ(l[0], attendus[i].chemin);
    EXPECT_EQ(l[1], attendus[i].echantillons);
    EXPECT_EQ(l[3], attendus[i].sortie);
    EXPECT_EQ(l[4], attendus[i].statut);
    if (attendus[i].statut == "ok") {
      // Rows that succeed carry the sampling interval in the tool's notation. Failed rows carry a
      // non-empty message instead.
      EXPECT_EQ(l[2], "5.E-6");
    } else {
      EXPECT_NE(l[5], "");
    }
    EXPECT_GE(std::stod(l.back()), 0.0);
  }
  // The third row is mauvais.txt, which fails as a read error rather than as a missing file.
  EXPECT_NE(lignes[3][5].find("Erreur de lecture"), std::string::npos) << lignes[3][5];
}

// Side by side or one at a time, the files are those of one run per file.
TEST_F(Lot, JobsGiveTheOutputsOfOneRunPerFile) {
  std::vector<std::string> entrees;
  for (int k = 1; k <= 4; ++k) entrees.push_back(Signal("s" + std::to_string(k) + ".txt", 256, k));
  std::string tous;
  for (const std::string& e : entrees) tous += e + " ";
  // Both output names hold {}, which the lambda below replaces with a folder name, so that each
  // way of running writes to a folder of its own.
  const std::string options =
      " --size 160x120 --png " + Chemin("{}/{stem}.png") + " --grid " + Chemin("{}/{index}.csv");
  auto dans = [&](const std::string& sous) {
    std::string o = options;
    // Every {} is replaced, not just the first, since the options name two outputs.
    for (size_t p; (p = o.find("{}")) != std::string::npos;) o.replace(p, 2, sous);
    return o;
  };
  ASSERT_EQ(Lance(tous + "--jobs 1" + dans("j1")), 0) << Stderr();
  ASSERT_EQ(Lance(tous + "--jobs 2 --quiet" + dans("j2")), 0) << Stderr();
  std::filesystem::create_directories(dossier_ / "un");
  for (size_t k = 0; k < entrees.size(); ++k) {
    const std::string stem = "s" + std::to_string(k + 1);
    // Each reference run names its outputs as the batch templates would: for the first input,
    // {stem} gives s1 and {index} gives 1.
    ASSERT_EQ(Lance(entrees[k] + " --size 160x120 --png " + Chemin("un/" + stem + ".png") +
                    " --grid " + Chemin("un/" + std::to_string(k + 1) + ".csv")),
              0);
    // What a run tells the run over several files stays between them.
    EXPECT_EQ(Stderr().find("marvillons-entree"), std::string::npos) << Stderr();
  }
  const auto un = Contenus("un");
  // Four inputs with one PNG and one grid each give eight files. Both the one-job and the two-job
  // runs must match them byte for byte.
  EXPECT_EQ(un.size(), 8u);
  EXPECT_EQ(Contenus("j1"), un);
  EXPECT_EQ(Contenus("j2"), un);
}

TEST_F(Lot, PartsCoverEveryInputOnce) {
  std::string liste;
  const int n = 7;
  for (int k = 1; k <= n; ++k) liste += Signal("s" + std::to_string(k) + ".txt", 32, k) + "\n";
  Ecrit("liste.txt", liste);
  // Eight parts for seven inputs leave at least one part without an input, and that part must
  // still exit 0.
  for (int parts : {1, 2, 3, 8}) {
    SCOPED_TRACE(parts);
    std::multiset<std::string> vus;
    for (int part = 1; part <= parts; ++part) {
      const std::string sous = "p" + std::to_string(parts) + "/";
      // Every part writes the same summary file, so r.csv is read right after each run, before the
      // next part replaces it.
      ASSERT_EQ(Lance("--inputs " + Chemin("liste.txt") + " --part " + std::to_string(part) + "/" +
                      std::to_string(parts) + " --grid " + Chemin(sous + "{index}-{stem}.csv") +
                      " --summary " + Chemin("r.csv")),
                0)
          << Stderr();
      const auto lignes = Csv(Lit("r.csv"));
      for (size_t i = 1; i < lignes.size(); ++i) vus.insert(lignes[i][0]);
    }
    // A multiset keeps duplicates, so an input run by two parts would be seen twice and fail the
    // comparison.
    std::multiset<std::string> tous;
    for (int k = 1; k <= n; ++k) tous.insert(Chemin("s" + std::to_string(k) + ".txt"));
    EXPECT_EQ(vus, tous);
    // {index} is the rank in the whole list, whatever the part.
    for (int k = 1; k <= n; ++k) {
      EXPECT_TRUE(Existe("p" + std::to_string(parts) + "/" + std::to_string(k) + "-s" +
                         std::to_string(k) + ".csv"));
    }
  }
}

// The cluster recipes of the README, run here over the examples: GNU
// parallel with this machine as its only host, and each task of a Slurm
// job array in turn; both give the files of one call.
TEST_F(Lot, ClusterRecipesGiveTheFilesOfOneCall) {
  std::string liste, tous;
  for (const char* nom : {"chirp.txt", "step.txt", "two_tones.txt", "tone_mono16.wav"}) {
    liste += Exemple(nom) + "\n";
    tous += Exemple(nom) + " ";
  }
  Ecrit("list.txt", liste);
  // The reference: one call over all four examples, with its PNGs in un/png.
  ASSERT_EQ(Lance(tous + "--png " + Chemin("un/png/{stem}.png")), 0) << Stderr();
  const std::string dossierOutil = std::filesystem::path(MARV_BATCH_TOOL).parent_path().string();
  const std::string recettes = std::string(MARV_SOURCE_DIR) + "/examples/cluster/";
  // Prefix for each recipe: the built tool's folder goes first on PATH so a recipe can call the
  // tool by name, and the shell starts in the test folder, which Chemin("") gives.
  const std::string dans = "export PATH=" + dossierOutil + ":$PATH && cd " + Chemin("") + " && ";

  // command -v exits 0 only when parallel is on PATH. Its absence is reported as a failure, not as
  // a skip.
  if (std::system("command -v parallel > /dev/null") == 0) {
    std::filesystem::create_directories(dossier_ / "gnu");
    // The quotes keep the shell from reading the braces of the template. The recipe runs from gnu,
    // so the list lies one level up and the PNGs go to gnu/png.
    ASSERT_EQ(std::system((dans + "cd gnu && sh " + recettes +
                           "parallel.sh : 3 ../list.txt --png 'png/{stem}.png' 2> /dev/null")
                              .c_str()),
              0);
    EXPECT_EQ(Contenus("gnu/png"), Contenus("un/png"));
    EXPECT_TRUE(Existe("gnu/summary-3.csv"));
  } else {
    ADD_FAILURE() << "GNU parallel is missing (scripts/install-deps.sh installs it)";
  }

  std::filesystem::create_directories(dossier_ / "slurm");
  // The Slurm recipe gets no list on its command line, so a copy of list.txt is placed in the
  // folder it runs from.
  std::filesystem::copy_file(dossier_ / "list.txt", dossier_ / "slurm/list.txt");
  // Three tasks of a three-task array are run one after another, each given only by the Slurm
  // variables. Together they must cover every example once.
  for (int tache = 1; tache <= 3; ++tache) {
    ASSERT_EQ(std::system((dans + "cd slurm && SLURM_ARRAY_TASK_ID=" + std::to_string(tache) +
                           " SLURM_ARRAY_TASK_COUNT=3 SLURM_CPUS_PER_TASK=2 sh " + recettes +
                           "slurm.sh 2> /dev/null")
                              .c_str()),
              0);
  }
  EXPECT_EQ(Contenus("slurm/png"), Contenus("un/png"));
}

}  // namespace
