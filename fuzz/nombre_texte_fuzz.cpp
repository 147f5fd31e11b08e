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

void Verifier(bool condition) {
  if (!condition) std::abort();
}

bool Identiques(double a, double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

template <class Conversion>
void VerifierConversion(double valeur, Conversion conversion) {
  try {
    const double entier = static_cast<double>(conversion(valeur));
    Verifier(std::fabs(entier - valeur) <= 0.5);
  } catch (const RunError& e) {
    Verifier(e.kind() == RunErrorKind::Overflow);
  }
}

void VerifierStr(const std::string& str, double valeur, double precision) {
  Verifier(!str.empty() && (str[0] == ' ' || str[0] == '-'));
  if (!std::isfinite(valeur)) return;
  const double relu = LireNombre(str);
  Verifier(std::fabs(relu - valeur) <= precision * std::fabs(valeur) + 1e-300);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texte(reinterpret_cast<const char*>(data), size);
  const double d = LireNombre(texte);
  Verifier(!std::isnan(d));
  Verifier(Identiques(LireNombre(" \t " + texte), d));
  Verifier(Identiques(LireNombre(texte + "#x"), d));

  if (const std::optional<float> v = LireSingle(texte)) {
    Verifier(std::isfinite(*v));
    // Rounding the double reading again may land one step off.
    const float f = static_cast<float>(d);
    Verifier(f == *v || std::nextafter(f, std::numeric_limits<float>::infinity()) == *v ||
             std::nextafter(f, -std::numeric_limits<float>::infinity()) == *v);
    VerifierStr(StrSingle(*v), *v, 6e-7);
  }
  VerifierConversion(d, VersInteger);
  VerifierConversion(d, VersLong);
  VerifierStr(StrDouble(d), d, 6e-15);
  return 0;
}
