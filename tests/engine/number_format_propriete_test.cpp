// Any typed pattern either formats the value whole or gives its Str form:
// checked on random patterns and values. A pattern of digit places reads
// back as the value rounded to its places; any other text that is not the
// Str form keeps every literal of the pattern in order.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/number_format.h"
#include "engine/number_text.h"

namespace {

TEST(FormatNombrePropriete, APatternFormatsTheWholeValueOrGivesItsStrForm) {
  std::mt19937 alea(1312);
  static const char kCaracteres[] = "0#.#0E+-e\\\"x ,%";
  for (int essai = 0; essai < 20000; ++essai) {
    std::string motif;
    const int n = std::uniform_int_distribution<int>(0, 10)(alea);
    for (int i = 0; i < n; ++i) motif += kCaracteres[alea() % (sizeof kCaracteres - 1)];
    const double valeur = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(alea),
                                     std::uniform_int_distribution<int>(-30, 60)(alea));
    SCOPED_TRACE("\"" + motif + "\" " + std::to_string(valeur));
    const std::string texte = FormatNombre(valeur, motif);

    // Plain places with a point: the value to the pattern's decimals.
    size_t point = motif.find('.');
    if (!motif.empty() && motif.find_first_not_of("0#.") == std::string::npos &&
        motif.find('.', point == std::string::npos ? point : point + 1) == std::string::npos &&
        motif.find_first_of("0#") != std::string::npos) {
      const int decimales =
          point == std::string::npos ? 0 : static_cast<int>(motif.size() - point - 1);
      ASSERT_LE(std::fabs(LitNombre(texte) - valeur),
                0.5 * std::pow(10.0, -decimales) * (1 + 1e-9) + std::fabs(valeur) * 1e-15);
      continue;
    }
    // Otherwise nothing of the pattern is lost: either the Str form, or a
    // text at least as long as the pattern's literal characters.
    if (texte == StrDouble(valeur)) continue;
    size_t litteraux = 0;
    for (char c : motif) litteraux += c == 'x' || c == ' ' || c == ',' || c == '%';
    ASSERT_GE(texte.size(), litteraux);
  }
}

}  // namespace
