/*
 * Tests the text files of cut bands: LigneFiltre writes one band, LitLigneFiltre parses one line,
 * and LitFichierFiltre reads a whole file or refuses it. LireFiltre cuts the bands of a file out
 * of a WorkbenchState spectrum and sets its Dt. EnregistrerFiltre opens a recording, which
 * ClicCoupure and AjouteBande add lines to and FinEnreg closes. Every read is all or nothing: a
 * single bad line, or a file over the line or length limits, leaves the spectrum and Dt untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "workbench/coupure.h"
#include "workbench/filtre_cb_ecriture.h"
#include "workbench/filtre_cb_format.h"
#include "workbench/filtre_cb_lecture.h"

namespace {

TEST(LigneFiltre, WritesEachNumberInTheStrFormFollowedByOneBlank) {
  // Each number is written with a leading blank when it is not negative and followed by one blank,
  // so 6 and 7 give " 6 " and " 7 ", then CR LF.
  EXPECT_EQ(LigneFiltre(6.0f, 7.0f), " 6  7 \r\n");
  // A fraction below 1 loses its leading zero, and a small value is written as a two-digit
  // exponent, as in 1.5E-07.
  EXPECT_EQ(LigneFiltre(-0.25f, 12.5f), "-.25  12.5 \r\n");
  EXPECT_EQ(LigneFiltre(1.5e-7f, 6.123457f), " 1.5E-07  6.123457 \r\n");
}

TEST(LitLigneFiltre, ReadsTwoNumbersSeparatedByBlanksOrACommaAndNothingElse) {
  const struct {
    const char* ligne;
    // An empty optional means the line is refused. Blanks, tabs, a single comma and a trailing CR
    // may separate or surround the two numbers, and a D exponent counts like E. Reversed,
    // non-finite, hexadecimal and oversized values are refused, as are values past the accepted
    // frequency range: -160 and 160 pass, 161 and -170 do not.
    std::optional<Bande> bande;
  } cas[] = {
      {" 6  7 ", Bande{6.0f, 7.0f}},
      {" 6            7             ", Bande{6.0f, 7.0f}},  // print zones of 14 columns
      {"6,7", Bande{6.0f, 7.0f}},
      {" 6 , 7 ", Bande{6.0f, 7.0f}},
      {"\t6\t7\t\r", Bande{6.0f, 7.0f}},
      {"-.25  12.5 ", Bande{-0.25f, 12.5f}},
      {" 1.5E-07  6.123457 ", Bande{1.5e-7f, 6.123457f}},
      {"+5. 6e0", Bande{5.0f, 6.0f}},
      {"1D1 1.2d+1", Bande{10.0f, 12.0f}},
      {" 6  6 ", Bande{6.0f, 6.0f}},
      {"-160 160", Bande{-160.0f, 160.0f}},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {" 6 ", std::nullopt},
      {" 6  7  8 ", std::nullopt},
      {"6,,7", std::nullopt},
      {"6 7,", std::nullopt},
      {",6 7", std::nullopt},
      {"6-7", std::nullopt},
      {"6 7x", std::nullopt},
      {"6 . ", std::nullopt},
      {"6 7E", std::nullopt},
      {"6 7E+", std::nullopt},
      {"&H6 7", std::nullopt},
      {" Inf  Inf ", std::nullopt},
      {" NaN  NaN ", std::nullopt},
      {" 7  6 ", std::nullopt},          // reversed
      {" 1E+39  2E+39 ", std::nullopt},  // beyond a Single
      {" 150  161 ", std::nullopt},      // beyond any frequency
      {"-170 0", std::nullopt},
  };
  for (const auto& c : cas) EXPECT_EQ(LitLigneFiltre(c.ligne), c.bande) << '"' << c.ligne << '"';
  // The explicit length keeps the embedded NUL, which makes the line refused.
  EXPECT_EQ(LitLigneFiltre(std::string_view("6\0 7", 4)), std::nullopt);
}

class FichierFiltreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file is named after the current test, so tests never share one; TearDown removes it.
    chemin_ = (std::filesystem::temp_directory_path() /
               (std::string("marv_filtre_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".fcb"))
                  .string();
  }
  void TearDown() override { std::filesystem::remove(chemin_); }

  void Ecrit(const std::string& contenu) const {
    // Binary mode with truncation writes the text byte for byte, CRs included, over anything
    // already in the file.
    std::ofstream(chemin_, std::ios::binary | std::ios::trunc) << contenu;
  }
  std::string Contenu() const {
    std::ifstream f(chemin_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  // A spectrum of 1024 elements at 1 kHz, each element distinct.
  static WorkbenchState EtatSpectre() {
    WorkbenchState etat;
    etat.NFFT = 1024;
    etat.Spectre.resize(1025);
    // Each element holds its own index in Re, so any cut shows; element 0 stays default.
    for (int j = 1; j <= 1024; ++j) etat.Spectre[j] = Complexe{static_cast<float>(j), 1.0f};
    return etat;
  }

  std::string chemin_;
};

// Compares every element exactly, element 0 included.
bool MemesSpectres(const std::vector<Complexe>& a, const std::vector<Complexe>& b) {
  if (a.size() != b.size()) return false;
  for (size_t j = 0; j < a.size(); ++j) {
    if (a[j].Re != b[j].Re || a[j].Im != b[j].Im) return false;
  }
  return true;
}

TEST_F(FichierFiltreTest, AFileRecordedWhileCuttingGivesTheSameCutsWhenReadBack) {
  WorkbenchState coupe = EtatSpectre();
  EnregistreurFiltre enregistreur;
  ASSERT_FALSE(EnregistrerFiltre(coupe, enregistreur, chemin_));
  // The second band is clicked upper end first.
  const double clics[][2] = {{6.0123, 6.9871}, {3.3333333, 2.1111111}, {8.5, 8.75}};
  for (const auto& c : clics) {
    CommenceCoupure(coupe);
    ClicCoupure(coupe, enregistreur, c[0], 0.001f);
    ASSERT_FALSE(ClicCoupure(coupe, enregistreur, c[1], 0.001f).message);
  }
  FinEnreg(coupe, enregistreur);

  const auto lu = LitFichierFiltre(chemin_);
  ASSERT_TRUE(lu.ok());
  const std::vector<Bande>& bandes = lu.valeur();
  ASSERT_EQ(bandes.size(), 3u);
  // Index 1 is the second band, read back with its ends exchanged, as the cut stored them.
  EXPECT_FLOAT_EQ(bandes[1].F1, 2.1111111f);  // in cutting order, ends exchanged
  EXPECT_FLOAT_EQ(bandes[1].F2, 3.3333333f);

  WorkbenchState relu = EtatSpectre();
  // LireFiltre returns an empty optional on success, and sets Dt to the interval given.
  ASSERT_FALSE(LireFiltre(relu, chemin_, 0.001f));
  EXPECT_EQ(relu.Dt, 0.001f);
  EXPECT_TRUE(MemesSpectres(relu.Spectre, coupe.Spectre));
}

TEST_F(FichierFiltreTest, EveryBlankLayoutAndLineEndGivesTheSameCuts) {
  const char* fichiers[] = {
      " 6  7 \r\n 8.5  8.75 \r\n",
      " 6            7             \r\n 8.5           8.75          \r\n",
      "6,7\n8.5 , 8.75",                                      // LF, no line end on the last line
      "\xEF\xBB\xBF 6  7 \r\n\r\n  \r\n 8.5  8.75 \r\n\r\n",  // BOM and blank lines
  };
  WorkbenchState reference = EtatSpectre();
  // The reference cuts the same two bands directly, in file order.
  CoupeBande(reference.Spectre, 1024, 0.001f, 6.0f, 7.0f);
  CoupeBande(reference.Spectre, 1024, 0.001f, 8.5f, 8.75f);
  for (const char* contenu : fichiers) {
    Ecrit(contenu);
    WorkbenchState etat = EtatSpectre();
    ASSERT_FALSE(LireFiltre(etat, chemin_, 0.001f)) << contenu;
    EXPECT_TRUE(MemesSpectres(etat.Spectre, reference.Spectre)) << contenu;
  }
}

TEST_F(FichierFiltreTest, AnEmptyFileCutsNothing) {
  Ecrit("");
  WorkbenchState etat = EtatSpectre();
  EXPECT_FALSE(LireFiltre(etat, chemin_, 0.001f));
  EXPECT_TRUE(MemesSpectres(etat.Spectre, EtatSpectre().Spectre));
}

// A bad file applies none of its bands, not even those before the fault.
TEST_F(FichierFiltreTest, ABadFileIsRefusedWholeAndChangesNothing) {
  std::string tropDeLignes;
  // The loop runs kLignesMaxFiltre + 1 times, one line past the limit.
  for (size_t i = 0; i <= kLignesMaxFiltre; ++i) tropDeLignes += " 6  7 \r\n";
  const struct {
    const char* nom;
    std::string contenu;
  } cas[] = {
      {"text", "Filtre passe-bas\r\n"},
      {"good line then text", " 6  7 \r\nsix sept\r\n"},
      {"good lines then a truncated one", " 6  7 \r\n 8  9 \r\n 10"},
      {"truncated number", " 6  7 \r\n 8  9E"},
      {"reversed band", " 6  7 \r\n 9  8 \r\n"},
      {"beyond any frequency", " 6  7 \r\n 1E+30  1E+31 \r\n"},
      {"beyond a Single", " 6  7 \r\n 1E+300  1E+301 \r\n"},
      {"binary", std::string("\x00\x01\x02\xFF\xFE 6 7\r\n", 11)},
      {"a number in a string", "\"6\" \"7\"\r\n"},
      {"line too long", " 6  7 \r\n" + std::string(kLongueurMaxLigneFiltre + 1, ' ') + "\r\n"},
      {"too many lines", tropDeLignes},
  };
  const WorkbenchState vierge = EtatSpectre();
  for (const auto& c : cas) {
    Ecrit(c.contenu);
    const auto lu = LitFichierFiltre(chemin_);
    ASSERT_FALSE(lu.ok()) << c.nom;
    // Every fault gives the same message text and title.
    EXPECT_EQ(lu.erreur(), (Message{" Erreur de lecture ", "Lecture"})) << c.nom;
    WorkbenchState etat = EtatSpectre();
    EXPECT_EQ(LireFiltre(etat, chemin_, 0.001f), (Message{" Erreur de lecture ", "Lecture"}))
        << c.nom;
    EXPECT_TRUE(MemesSpectres(etat.Spectre, vierge.Spectre)) << c.nom;
    // A refused file does not set Dt.
    EXPECT_EQ(etat.Dt, 0.0f) << c.nom;
  }
}

TEST_F(FichierFiltreTest, AFileOfExactlyTheLineLimitIsRead) {
  std::string contenu;
  // Exactly kLignesMaxFiltre lines are still accepted.
  for (size_t i = 0; i < kLignesMaxFiltre; ++i) contenu += " 6  7 \r\n";
  Ecrit(contenu);
  const auto lu = LitFichierFiltre(chemin_);
  ASSERT_TRUE(lu.ok());
  EXPECT_EQ(lu.valeur().size(), kLignesMaxFiltre);
}

TEST_F(FichierFiltreTest, AMissingFileOrAFolderCannotBeRead) {
  WorkbenchState etat = EtatSpectre();
  EXPECT_FALSE(FichierExiste(chemin_));
  // A missing path and a folder both make LireFiltre return a message and leave the spectrum as it
  // was.
  EXPECT_TRUE(LireFiltre(etat, chemin_, 0.001f));
  const std::string dossier = std::filesystem::temp_directory_path().string();
  EXPECT_FALSE(FichierExiste(dossier));
  EXPECT_TRUE(LireFiltre(etat, dossier, 0.001f));
  EXPECT_TRUE(MemesSpectres(etat.Spectre, EtatSpectre().Spectre));
  Ecrit("");
  EXPECT_TRUE(FichierExiste(chemin_));
}

TEST_F(FichierFiltreTest, AnInvalidIntervalAppliesNothing) {
  Ecrit(" 6  7 \r\n");
  WorkbenchState etat = EtatSpectre();
  // A zero interval is refused with MessageDtIncorrect before any band is applied.
  EXPECT_EQ(LireFiltre(etat, chemin_, 0.0f), MessageDtIncorrect());
  EXPECT_TRUE(MemesSpectres(etat.Spectre, EtatSpectre().Spectre));
}

TEST_F(FichierFiltreTest, RecordingReplacesTheFileAndAFailedOpenLeavesRecordingOff) {
  Ecrit(" 1  2 \r\n 3  4 \r\n");
  WorkbenchState etat;
  EnregistreurFiltre enregistreur;
  ASSERT_FALSE(EnregistrerFiltre(etat, enregistreur, chemin_));
  EXPECT_TRUE(etat.EnregFiltre);
  // Opening a recording empties a file that already holds bands.
  EXPECT_EQ(Contenu(), "");
  etat.F1 = 6.0f;
  etat.F2 = 7.0f;
  ASSERT_FALSE(AjouteBande(etat, enregistreur));
  EXPECT_EQ(Contenu(), " 6  7 \r\n");

  // The folder ".absent" is never created, so opening fails and recording is switched off.
  const std::string impossible = chemin_ + ".absent/filtre.fcb";
  EXPECT_EQ(EnregistrerFiltre(etat, enregistreur, impossible),
            (Message{" Erreur d'ouverture ", "Ouverture"}));
  EXPECT_FALSE(etat.EnregFiltre);
  EXPECT_FALSE(enregistreur.Ouvert());
  // Nothing is open any more, so nothing is written.
  EXPECT_EQ(AjouteBande(etat, enregistreur), (Message{" Erreur d'écriture ", "Ecriture"}));
  EXPECT_EQ(Contenu(), " 6  7 \r\n");
}

TEST_F(FichierFiltreTest, AFailedWriteEndsTheRecording) {
  // /dev/full opens, but every write to it fails, so the first AjouteBande ends the recording.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  WorkbenchState etat;
  EnregistreurFiltre enregistreur;
  ASSERT_FALSE(EnregistrerFiltre(etat, enregistreur, "/dev/full"));
  etat.F1 = 6.0f;
  etat.F2 = 7.0f;
  EXPECT_EQ(AjouteBande(etat, enregistreur), (Message{" Erreur d'écriture ", "Ecriture"}));
  EXPECT_FALSE(etat.EnregFiltre);
  EXPECT_FALSE(enregistreur.Ouvert());
}

// Any filter file either cuts all of its bands or changes nothing: random
// files of good band lines, blank lines and bad lines, against the cut of
// the good lines' bands one by one.
TEST_F(FichierFiltreTest, AFileCutsAllItsBandsOrChangesNothing) {
  struct Ligne {
    const char* texte;
    // The blank-only line "   " also has no band, but a file reader skips it, so it does not make
    // the file bad.
    std::optional<Bande> bande;  // empty: a bad line
  };
  const Ligne lignes[] = {
      {" 6  7 ", Bande{6, 7}},      {"8.5, 8.75", Bande{8.5f, 8.75f}},
      {"-1\t0.5", Bande{-1, 0.5f}}, {" 1E+1  1D1 ", Bande{10, 10}},
      {"   ", std::nullopt},        {" 7  6 ", std::nullopt},
      {" 6 ", std::nullopt},        {" 161  162 ", std::nullopt},
      {"6,,7", std::nullopt},       {" 6  7  8 ", std::nullopt},
      {"six sept", std::nullopt},   {" 1e39  1e40 ", std::nullopt},
  };
  std::mt19937 alea(1402);
  int coupes = 0, refuses = 0;
  for (int essai = 0; essai < 400; ++essai) {
    std::string contenu;
    std::vector<Bande> bandes;
    bool bon = true;
    const int n = std::uniform_int_distribution<int>(0, 6)(alea);
    // Mostly good lines and blank ones, so that both outcomes are common.
    const size_t choix = alea() % 3 == 0 ? std::size(lignes) : 5;
    for (int k = 0; k < n; ++k) {
      const Ligne& l = lignes[alea() % choix];
      contenu += l.texte;
      // CR LF and LF endings are mixed within one file.
      contenu += alea() % 2 ? "\r\n" : "\n";
      if (l.bande) {
        bandes.push_back(*l.bande);
      } else if (std::string(l.texte) != "   ") {
        bon = false;
      }
    }
    SCOPED_TRACE(contenu);
    Ecrit(contenu);
    WorkbenchState etat = EtatSpectre();
    // Dt starts at 0.5 so that the check can tell whether LireFiltre set it.
    etat.Dt = 0.5f;
    const std::optional<Message> message = LireFiltre(etat, chemin_, 0.001f);
    WorkbenchState attendu = EtatSpectre();
    if (bon) {
      ++coupes;
      ASSERT_FALSE(message);
      // The expected spectrum cuts the good lines' bands one by one, in file order.
      for (const Bande& b : bandes) CoupeBande(attendu.Spectre, 1024, 0.001f, b.F1, b.F2);
      ASSERT_EQ(etat.Dt, 0.001f);
    } else {
      ++refuses;
      ASSERT_EQ(message, (Message{" Erreur de lecture ", "Lecture"}));
      ASSERT_EQ(etat.Dt, 0.5f);
    }
    ASSERT_TRUE(MemesSpectres(etat.Spectre, attendu.Spectre));
  }
  // Both outcomes must come up often enough for the property to be exercised.
  EXPECT_GT(coupes, 100);
  EXPECT_GT(refuses, 50);
}

}  // namespace
