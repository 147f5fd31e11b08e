/*
 * Checks the loader of number files, which puts samples 1..Nreel into SignalLu with the file's own
 * LuMin and LuMax, widens the range of a constant signal around its value, and fails on any bad
 * token with one fixed read-error message. The file loaders run on real files in a temporary
 * folder made for each test: very long lines, ten million lines, unreadable paths, a file changed
 * between the counting pass (CompteDeFichierTexte) and the reading pass (LitFichierTexte), and a
 * named pipe. InstalleSignalTexte is checked for what it sets in a WorkbenchState.
 */
#include "workbench/lecture_texte.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file in a fresh temporary directory, removed with the fixture.
class FichierTemporaire : public ::testing::Test {
 protected:
  // The folder name joins the run's random seed and the test's name, so each test of a run, and
  // each run with another seed, writes into a folder of its own.
  void SetUp() override {
    dossier_ =
        fs::temp_directory_path() /
        ("marv_lecture_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dossier_);
  }
  // remove_all takes the folder together with every file Ecrit put in it.
  void TearDown() override { fs::remove_all(dossier_); }

  // Binary mode writes the bytes exactly as given, including \r\n and NUL. The stream closes when
  // the function returns, so the file is complete before any loader opens it.
  std::string Ecrit(const std::string& nom, const std::string& contenu) {
    const std::string chemin = (dossier_ / nom).string();
    std::ofstream f(chemin, std::ios::binary);
    f << contenu;
    return chemin;
  }

  fs::path dossier_;
};

// One text that must load, with its expected samples in order.
struct CasValide {
  const char* nom;
  std::string texte;
  std::vector<float> attendu;  // SignalLu(1..Nreel)
};

// Each case pins one rule. Spaces, commas, tabs and line ends separate tokens in runs of any
// length, and empty fields count for nothing. D marks an exponent as E does, and a leading
// byte-order mark is skipped. A value below the Single range reads as 0 instead of failing.
TEST(ChargeTexteEnMemoire, ValidFiles) {
  const CasValide cas[] = {
      {"commas and lines", "1.5, -2\n3\n", {1.5f, -2.0f, 3.0f}},
      {"crlf and tabs", "1\t2\r\n3\r\n", {1.0f, 2.0f, 3.0f}},
      {"blank lines do not count", "\n\n4\n\n\n5\n\n", {4.0f, 5.0f}},
      {"empty fields do not count", "1,,2, ,3", {1.0f, 2.0f, 3.0f}},
      {"no final line break", "7 8", {7.0f, 8.0f}},
      {"exponents", "5.E-6 1e3 -2.5E+2 1D2 .5 7.", {5e-6f, 1000.0f, -250.0f, 100.0f, 0.5f, 7.0f}},
      {"signs", "+1 -0 -.25", {1.0f, -0.0f, -0.25f}},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "1 2",
       {1.0f, 2.0f}},
      {"below the Single range reads as 0", "1e-60 2", {0.0f, 2.0f}},
      {"largest Single", "3.4028234e38", {3.4028234e38f}},
  };
  for (const CasValide& c : cas) {
    Resultat<SignalTexte> r = ChargeTexteEnMemoire(c.texte);
    ASSERT_TRUE(r.ok()) << c.nom;
    const SignalTexte& s = r.valeur();
    EXPECT_EQ(s.Nreel, static_cast<int32_t>(c.attendu.size())) << c.nom;
    // SignalLu keeps an unused slot 0, so it has one element more than there are samples.
    ASSERT_EQ(s.SignalLu.size(), c.attendu.size() + 1) << c.nom;
    for (size_t i = 0; i < c.attendu.size(); ++i) {
      EXPECT_EQ(s.SignalLu[i + 1], c.attendu[i]) << c.nom << " sample " << i + 1;
    }
  }
}

TEST(ChargeTexteEnMemoire, RangeIsTheFilesOwn) {
  Resultat<SignalTexte> r = ChargeTexteEnMemoire("1.5, -2\n3\n");
  const SignalTexte& s = r.valeur();
  EXPECT_EQ(s.LuMin, -2.0f);
  EXPECT_EQ(s.LuMax, 3.0f);
  Resultat<SignalTexte> positif = ChargeTexteEnMemoire("10 12 11");
  EXPECT_EQ(positif.valeur().LuMin, 10.0f);  // zero is not forced in
  EXPECT_EQ(positif.valeur().LuMax, 12.0f);
}

TEST(ChargeTexteEnMemoire, ConstantSignalGetsARangeCentredOnIt) {
  struct Cas {
    const char* texte;
    float min, max;
  };
  const Cas cas[] = {
      {"4 4 4", 2.0f, 6.0f},
      {"0", -1.0f, 1.0f},
      {"-0.5 -0.5", -1.5f, 0.5f},
      {"3e38 3e38", 1.5e38f, 3.4028235e38f},  // kept within the Single range
  };
  for (const Cas& c : cas) {
    const SignalTexte s = ChargeTexteEnMemoire(c.texte).valeur();
    EXPECT_EQ(s.LuMin, c.min) << c.texte;
    EXPECT_EQ(s.LuMax, c.max) << c.texte;
  }
}

// Every refusal carries the same text and title, whatever its cause. The cases can therefore only
// check that each cause is refused, not tell the causes apart.
TEST(ChargeTexteEnMemoire, BadFilesFailWithTheReadError) {
  struct Cas {
    const char* nom;
    std::string texte;
  };
  const Cas cas[] = {
      {"empty", ""},
      {"only separators", " ,\n\n\t"},
      {"only text", "bonjour"},
      {"a word among numbers", "1 2 trois 4"},
      {"binary garbage", std::string("\x00\x01\xff\xfe\x7f", 5)},
      {"NUL after a number", std::string("1\0", 2)},
      {"too large for a Single", "1 1e39"},
      {"too large for a Double", "1e400"},
      {"semicolon", "1;5"},
      {"infinity spelled", "inf"},
      {"nan spelled", "nan"},
      {"hexadecimal", "0x10"},
      {"exponent without digits", "1E"},
      {"two points", "1.2.3"},
      {"sign alone", "-"},
      {"number glued to text", "12abc"},
      {"token too long", std::string(kLongueurMaxJeton + 1, '1')},
  };
  for (const Cas& c : cas) {
    Resultat<SignalTexte> r = ChargeTexteEnMemoire(c.texte);
    ASSERT_FALSE(r.ok()) << c.nom;
    EXPECT_EQ(r.erreur().texte, " Erreur de lecture ") << c.nom;
    EXPECT_EQ(r.erreur().titre, "Lecture Tableau") << c.nom;
  }
}

// Counting a text without numbers gives 0 and succeeds, while loading the same kind of text is
// refused.
TEST(CompteDeTexte, EmptyCountsZeroWithoutFailing) {
  Resultat<CompteTexte> r = CompteDeTexte("\n\n");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.valeur().Nreel, 0);
}

TEST_F(FichierTemporaire, FileLoadsLikeItsText) {
  const std::string chemin = Ecrit("signal.txt", "1.5, -2\n3\n");
  Resultat<SignalTexte> r = ChargeFichierTexte(chemin);
  ASSERT_TRUE(r.ok());
  const SignalTexte& s = r.valeur();
  EXPECT_EQ(s.Nreel, 3);
  EXPECT_EQ(s.SignalLu, std::vector<float>({0.0f, 1.5f, -2.0f, 3.0f}));
}

// Each value is (i % 1000) × 0.125 − 60, which a float holds exactly. std::to_string writes it
// with six decimals, so the value read back must equal it exactly; for i = 1 that is -59.875.
TEST_F(FichierTemporaire, TokensCutByBlockEndsAndVeryLongLines) {
  // Over two megabytes on one line: tokens straddle the block ends.
  std::string texte;
  std::vector<float> attendu;
  for (int i = 0; i < 300000; ++i) {
    const float v = static_cast<float>(i % 1000) * 0.125f - 60.0f;
    // Two of every three numbers are followed by a comma and the third by a space, so both
    // separators are read in one file.
    texte += std::to_string(v) + (i % 3 ? "," : " ");
    attendu.push_back(v);
  }
  const std::string chemin = Ecrit("long.dat", texte);
  Resultat<SignalTexte> r = ChargeFichierTexte(chemin);
  ASSERT_TRUE(r.ok());
  const SignalTexte& s = r.valeur();
  ASSERT_EQ(s.Nreel, 300000);
  for (int i = 0; i < 300000; ++i) ASSERT_EQ(s.SignalLu[i + 1], attendu[i]) << i;
}

TEST_F(FichierTemporaire, TenMillionLines) {
  std::string texte;
  texte.reserve(40000000);
  // Each line is one digit and a line break, 20 million bytes in all. The last line, i = 9999999,
  // holds 9.
  for (int i = 0; i < 10000000; ++i) {
    texte += static_cast<char>('0' + i % 10);
    texte += '\n';
  }
  const std::string chemin = Ecrit("dix_millions.txt", texte);
  texte.clear();
  Resultat<SignalTexte> r = ChargeFichierTexte(chemin);
  ASSERT_TRUE(r.ok());
  const SignalTexte& s = r.valeur();
  EXPECT_EQ(s.Nreel, 10000000);
  EXPECT_EQ(s.SignalLu[10000000], 9.0f);
  EXPECT_EQ(s.LuMin, 0.0f);
  EXPECT_EQ(s.LuMax, 9.0f);
}

TEST_F(FichierTemporaire, UnreadableFilesFail) {
  const std::string absent = (dossier_ / "absent.txt").string();
  EXPECT_FALSE(ChargeFichierTexte(absent).ok());
  EXPECT_FALSE(CompteDeFichierTexte(absent).ok());
  // A directory is not a readable file of numbers.
  EXPECT_FALSE(ChargeFichierTexte(dossier_.string()).ok());
  // A long run without any separator, longer than a block.
  const std::string sansFin = Ecrit("sans_fin.txt", std::string(3 << 20, '7'));
  EXPECT_FALSE(ChargeFichierTexte(sansFin).ok());
}

// The count from the first pass must still hold at the second pass. A removed file, fewer or more
// numbers, the same count with another maximum, or a word where a number was must each fail the
// read.
TEST_F(FichierTemporaire, FileChangedBetweenThePassesFails) {
  struct Cas {
    const char* nom;
    const char* avant;
    const char* apres;  // nullptr: removed
  };
  const Cas cas[] = {
      {"removed", "1 2 3", nullptr},       {"shorter", "1 2 3", "1 2"},
      {"longer", "1 2 3", "1 2 3 4"},      {"other extremes", "1 2 3", "1 2 9"},
      {"now a word", "1 2 3", "1 deux 3"},
  };
  for (const Cas& c : cas) {
    const std::string chemin = Ecrit("change.txt", c.avant);
    Resultat<CompteTexte> compte = CompteDeFichierTexte(chemin);
    ASSERT_TRUE(compte.ok()) << c.nom;
    if (c.apres) {
      Ecrit("change.txt", c.apres);
    } else {
      fs::remove(chemin);
    }
    Resultat<SignalTexte> r = LitFichierTexte(chemin, compte.valeur());
    EXPECT_FALSE(r.ok()) << c.nom;
  }
}

// A named pipe fed by a writer that comes back every time a reader opens
// it: a loader that opened it once per pass would read the numbers twice.
// The loader must refuse it, without waiting for the writer either.
TEST_F(FichierTemporaire, NamedPipeFailsWithoutWaiting) {
  const std::string chemin = (dossier_ / "tube").string();
  ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0);
  // With SIGPIPE ignored, a write into a pipe whose reader has gone returns an error instead of
  // ending the test process.
  std::signal(SIGPIPE, SIG_IGN);  // the loader may close before the writer writes
  std::atomic<bool> fini = false;
  std::thread ecrivain([&] {
    while (!fini) {
      // A non-blocking open for writing fails while no reader holds the pipe, so the writer
      // retries every millisecond and writes again each time a reader opens it.
      const int fd = ::open(chemin.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd < 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      [[maybe_unused]] const ssize_t n = ::write(fd, "1 2 3\n", 6);
      ::close(fd);
    }
  });
  const Resultat<CompteTexte> compte = CompteDeFichierTexte(chemin);
  const Resultat<SignalTexte> charge = ChargeFichierTexte(chemin);
  // The writer stops only after both loader calls have returned.
  fini = true;
  ecrivain.join();
  EXPECT_FALSE(compte.ok());
  ASSERT_FALSE(charge.ok());
  EXPECT_EQ(charge.erreur(), (Message{" Erreur de lecture ", "Lecture Tableau"}));
}

// Besides taking the signal, its range and the file name, installing sets ModeWave to false and
// PasCanal back to 1.
TEST(InstalleSignalTexte, ReplacesTheSignalOnlyWhenTaken) {
  WorkbenchState e;
  e.ModeWave = true;
  e.PasCanal = 2;
  Resultat<SignalTexte> r = ChargeTexteEnMemoire("1 2 3");
  InstalleSignalTexte(e, std::move(r.valeur()), "/tmp/a.txt");
  EXPECT_EQ(e.Nreel, 3);
  EXPECT_EQ(e.SignalLu, std::vector<float>({0.0f, 1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(e.LuMin, 1.0f);
  EXPECT_EQ(e.LuMax, 3.0f);
  EXPECT_EQ(e.NomFichier, "/tmp/a.txt");
  EXPECT_FALSE(e.ModeWave);
  EXPECT_EQ(e.PasCanal, 1);
}

}  // namespace
