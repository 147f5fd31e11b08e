// libFuzzer target: the reading of the leading number of a typed text, the
// reading of a number of a file, the conversions to Integer and Long and the
// Str form. Besides the sanitizers' checks it asserts what the reading
// promises: never NaN, leading blanks skipped, the reading stops where the
// number does, a number of a file is the typed reading rounded to a Single,
// a conversion is within a half of its value or fails, and a Str form reads
// back as the value to its digits.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "engine/run_error.h"

namespace {

void Verifie(bool condition) {
  if (!condition) std::abort();
}

bool Identiques(double a, double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

template <class Conversion>
void VerifieConversion(double valeur, Conversion conversion) {
  try {
    const double entier = static_cast<double>(conversion(valeur));
    Verifie(std::fabs(entier - valeur) <= 0.5);
  } catch (const RunError& e) {
    Verifie(e.kind() == RunErrorKind::Overflow);
  }
}

void VerifieStr(const std::string& str, double valeur, double precision) {
  Verifie(!str.empty() && (str[0] == ' ' || str[0] == '-'));
  if (!std::isfinite(valeur)) return;
  const double relu = LitNombre(str);
  Verifie(std::fabs(relu - valeur) <= precision * std::fabs(valeur) + 1e-300);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texte(reinterpret_cast<const char*>(data), size);
  const double d = LitNombre(texte);
  Verifie(!std::isnan(d));
  Verifie(Identiques(LitNombre(" \t " + texte), d));
  Verifie(Identiques(LitNombre(texte + "#x"), d));

  if (const std::optional<float> v = LitSingle(texte)) {
    Verifie(std::isfinite(*v));
    // Rounding the double reading again may land one step off.
    const float f = static_cast<float>(d);
    Verifie(f == *v || std::nextafter(f, std::numeric_limits<float>::infinity()) == *v ||
            std::nextafter(f, -std::numeric_limits<float>::infinity()) == *v);
    VerifieStr(StrSingle(*v), *v, 6e-7);
  }
  VerifieConversion(d, VersInteger);
  VerifieConversion(d, VersLong);
  VerifieStr(StrDouble(d), d, 6e-15);
  return 0;
}
