// libFuzzer target: number-format patterns, which the user may type. The
// first eight bytes are the value, the rest the pattern. Besides the
// sanitizers' checks it asserts what the formatting promises: the text
// stays within the length the pattern and the value need, and where the
// pattern is plain digit places (with an optional point and exponent) the
// text reads back as the value rounded to the pattern's places.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/number_format.h"
#include "engine/number_text.h"

namespace {

void Verifie(bool condition) {
  if (!condition) std::abort();
}

bool EstPlace(char c) {
  return c == '0' || c == '#';
}

// A pattern of digit places, at least one before an optional point followed
// by places, then optionally "E+" or "E-" and places. Gives the number of
// places after the point, or -1 for any other pattern.
int PlacesDecimales(std::string_view p, bool& scientifique) {
  size_t i = 0;
  while (i < p.size() && EstPlace(p[i])) ++i;
  if (i == 0) return -1;
  int decimales = 0;
  if (i < p.size() && p[i] == '.') {
    ++i;
    while (i < p.size() && EstPlace(p[i])) ++i, ++decimales;
  }
  scientifique = false;
  if (i + 2 < p.size() && p[i] == 'E' && (p[i + 1] == '+' || p[i + 1] == '-') &&
      EstPlace(p[i + 2])) {
    scientifique = true;
    i += 2;
    while (i < p.size() && EstPlace(p[i])) ++i;
  }
  return i == p.size() ? decimales : -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < sizeof(double)) return 0;
  double valeur;
  std::memcpy(&valeur, data, sizeof valeur);
  const std::string_view motif(reinterpret_cast<const char*>(data) + sizeof valeur,
                               size - sizeof valeur);
  const std::string texte = FormatNombre(valeur, motif);
  // Every character of the pattern gives at most one of the text, besides
  // the integer digits of the value (at most 309), its sign and an exponent.
  Verifie(texte.size() <= motif.size() + 320);

  bool scientifique = false;
  const int decimales = PlacesDecimales(motif, scientifique);
  if (decimales < 0 || decimales > 12 || !std::isfinite(valeur)) return 0;
  const double relu = LitNombre(texte);
  // Rounding the mantissa may carry a value of the last decade of the range
  // past the largest double ("-002E+308" for -1.6E+308): that text reads
  // back as an infinity and is still the right rounding.
  if (std::isinf(relu)) {
    Verifie(std::fabs(valeur) >= 1e308);
    return 0;
  }
  if (scientifique) {
    // The mantissa rounded to its places: within half a unit of its last.
    Verifie(std::fabs(relu - valeur) <=
            (0.5 * std::pow(10.0, -decimales) + 1e-12) * std::fabs(valeur));
  } else if (std::fabs(valeur) < 1e15) {
    Verifie(std::fabs(relu - valeur) <=
            0.5 * std::pow(10.0, -decimales) * (1 + 1e-9) + std::fabs(valeur) * 1e-15);
  }
  return 0;
}
