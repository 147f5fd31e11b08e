// Any typed text either reads as one whole number or as nothing: checked on
// random texts against an independent reading (a regular expression for
// the number and the C library's conversions for its value).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "engine/number_text.h"

namespace {

const std::regex kNombre(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([EeDd][+-]?[0-9]+)?)");

std::string AvecE(std::string s) {
  for (char& c : s) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  return s;
}

// Texts made of the pieces numbers are made of, and of others.
std::string TexteAleatoire(std::mt19937& alea) {
  static const char* const kMorceaux[] = {"0", "7", "42",   "3.25",  ".", "+",  "-", "E", "e", "D",
                                          "d", "5", "1e39", "1e-60", " ", "\t", "x", ",", "9"};
  std::string s;
  const int n = std::uniform_int_distribution<int>(0, 8)(alea);
  for (int i = 0; i < n; ++i) s += kMorceaux[alea() % std::size(kMorceaux)];
  return s;
}

TEST(LectureNombresPropriete, ATextIsOneWholeNumberOrNothing) {
  std::mt19937 alea(1213);
  for (int essai = 0; essai < 20000; ++essai) {
    const std::string texte = TexteAleatoire(alea);
    SCOPED_TRACE("\"" + texte + "\"");
    // The typed reading: the leading number after blanks, else 0.
    const size_t debut = texte.find_first_not_of(" \t");
    const std::string reste = debut == std::string::npos ? "" : texte.substr(debut);
    std::smatch m;
    const bool trouve = std::regex_search(reste, m, kNombre);
    const double attendu = trouve ? std::strtod(AvecE(m.str()).c_str(), nullptr) : 0.0;
    ASSERT_EQ(LitNombre(texte), attendu);

    // A number of a file: the whole text or nothing.
    const std::optional<float> v = LitSingle(texte);
    const bool entier = !texte.empty() && std::regex_search(texte, m, kNombre) &&
                        m.length() == static_cast<long>(texte.size());
    const float f = entier ? std::strtof(AvecE(texte).c_str(), nullptr) : 0.0f;
    if (!entier || std::isinf(f)) {
      ASSERT_FALSE(v.has_value());
    } else {
      ASSERT_TRUE(v.has_value());
      ASSERT_EQ(*v, f);
    }
  }
}

}  // namespace
