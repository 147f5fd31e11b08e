// Any file of numbers either loads completely or changes nothing: checked
// on random files against an independent reading (a regular expression for
// a number and the C library's conversion for its value). A load gives
// every number of the file, never the ones before a bad token; the state
// takes a load only when it succeeded.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "workbench/lecture_texte.h"

namespace {

const std::regex kNombre(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([EeDd][+-]?[0-9]+)?)");

// The numbers of the file, or nothing when one of its tokens is not a
// number of the Single range.
std::optional<std::vector<float>> LectureDeReference(const std::string& texte) {
  std::vector<float> valeurs;
  std::string jeton;
  for (size_t i = 0; i <= texte.size(); ++i) {
    const char c = i < texte.size() ? texte[i] : ' ';
    if (c != ' ' && c != ',' && c != '\t' && c != '\r' && c != '\n') {
      jeton += c;
      continue;
    }
    if (jeton.empty()) continue;
    if (!std::regex_match(jeton, kNombre)) return std::nullopt;
    for (char& d : jeton) {
      if (d == 'D' || d == 'd') d = 'E';
    }
    const float v = std::strtof(jeton.c_str(), nullptr);
    if (std::isinf(v)) return std::nullopt;
    valeurs.push_back(v);
    jeton.clear();
  }
  return valeurs;
}

std::string FichierAleatoire(std::mt19937& alea) {
  static const char* const kJetons[] = {"1",    "-2.5", "3e2",   ".5",  "7.", "1D-3", "+4",   "0",
                                        "1e39", "x",    "1.2.3", "--1", "e5", "2e",   "65535"};
  static const char* const kSeparateurs[] = {" ", ",", "\n", "\r\n", "\t", ", ", ",,"};
  std::string s;
  const int n = std::uniform_int_distribution<int>(0, 12)(alea);
  // Mostly good files, so that both outcomes are common.
  const size_t choix = alea() % 4 == 0 ? std::size(kJetons) : 9;
  for (int i = 0; i < n; ++i) {
    s += kJetons[alea() % choix];
    s += kSeparateurs[alea() % std::size(kSeparateurs)];
  }
  return s;
}

TEST(LectureTextePropriete, AFileLoadsCompletelyOrChangesNothing) {
  std::mt19937 alea(2026);
  int charges = 0, refuses = 0;
  for (int essai = 0; essai < 3000; ++essai) {
    const std::string texte = FichierAleatoire(alea);
    SCOPED_TRACE("\"" + texte + "\"");
    WorkbenchState etat;
    etat.SignalLu = {0.0f, 9.0f, 8.0f};
    etat.Nreel = 2;
    etat.NomFichier = "avant.txt";
    Resultat<SignalTexte> lu = ChargeTexteEnMemoire(texte);
    if (lu.ok()) InstalleSignalTexte(etat, std::move(lu.valeur()), "apres.txt");
    const std::optional<std::vector<float>> attendu = LectureDeReference(texte);
    if (attendu && !attendu->empty()) {
      ++charges;
      ASSERT_EQ(etat.Nreel, static_cast<int32_t>(attendu->size()));
      ASSERT_EQ(etat.SignalLu.size(), attendu->size() + 1);
      for (size_t i = 0; i < attendu->size(); ++i) ASSERT_EQ(etat.SignalLu[i + 1], (*attendu)[i]);
      ASSERT_EQ(etat.NomFichier, "apres.txt");
    } else {
      ++refuses;
      ASSERT_FALSE(lu.ok());
      ASSERT_EQ(etat.SignalLu, (std::vector<float>{0.0f, 9.0f, 8.0f}));
      ASSERT_EQ(etat.Nreel, 2);
      ASSERT_EQ(etat.NomFichier, "avant.txt");
    }
  }
  EXPECT_GT(charges, 500);
  EXPECT_GT(refuses, 500);
}

}  // namespace
