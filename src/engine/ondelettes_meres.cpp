#include "engine/ondelettes_meres.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/complexes_et_divers.h"
#include "engine/morlet.h"
#include "engine/run_error.h"

// Every intermediate that the formulas name (the common factor, the norm, the
// product x = scale k, the exponent) is stored as a Single, checked; the
// exponentials, powers and roots are evaluated in double and the daughter
// value is rounded to Single when stored.

namespace {

// Fix(): truncation toward zero into a Long.
int32_t FixLong(float value) {
  double t = std::trunc(static_cast<double>(value));
  if (!(t >= std::numeric_limits<int32_t>::min() && t <= std::numeric_limits<int32_t>::max())) {
    Depassement();
  }
  return static_cast<int32_t>(t);
}

int32_t MulLong(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) Depassement();
  return r;
}

int32_t SubLong(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) Depassement();
  return r;
}

float Verifie(float value) {
  if (!std::isfinite(value)) Depassement();
  return value;
}

// The product x = scale k(i), stored as a Single.
float Produit(float scale, float k) {
  return Verifie(scale * k);
}

}  // namespace

void DaughterWavelet(int32_t n, float dt, int32_t mother, float& param, float scale,
                     std::span<const float> k, float& period, float& coi,
                     std::span<Complexe> daughter) {
  const int32_t last =
      DaughterWaveletEtendue(n, dt, mother, param, scale, k, period, coi, daughter);
  std::fill(daughter.begin() + last + 1, daughter.begin() + n + 1, Complexe{});
}

int32_t DaughterWaveletEtendue(int32_t n, float dt, int32_t mother, float& param, float scale,
                               std::span<const float> k, float& period, float& coi,
                               std::span<Complexe> daughter) {
  if (mother < 0 || mother > 2) {
    throw RunError(RunErrorKind::InvalidArgument, "Invalid procedure call");
  }
  if (n < 2 || k.size() < static_cast<size_t>(n) + 1 ||
      daughter.size() < static_cast<size_t>(n) + 1) {
    throw RunError(RunErrorKind::BadIndex, "Subscript out of range");
  }
  const FilleEchelle f = PrepareFille(dt, mother, param, scale);
  // The DOG daughter covers both halves.
  const int32_t count = mother == 2 ? n : n / 2 + 1;
  const int32_t last = ValeursFille(f, k, count, daughter, false);
  period = f.period;
  coi = f.coi;
  return last;
}

FilleEchelle PrepareFille(float dt, int32_t mother, float& param, float scale) {
  if (mother < 0 || mother > 2) {
    throw RunError(RunErrorKind::InvalidArgument, "Invalid procedure call");
  }
  if (param < 0.0f) param = kOndelettes[static_cast<size_t>(mother)].parametreDefaut;
  if (dt == 0.0f) throw RunError(RunErrorKind::DivisionByZero, "Division by zero");

  FilleEchelle f;
  f.mother = mother;
  f.scale = scale;
  const float A = VersSingle(std::sqrt(2.0 * kPi * scale / dt));
  float F;
  if (mother == 0) {
    f.k0 = param;
    f.norm = VersSingle(std::pow(static_cast<double>(kPi), -0.25) * A);
    // Past the peak (x > k0) the exponent only decreases; once it is so low
    // that norm exp(e) rounds to 0 in Single, every later value is 0.
    f.zero = -std::numeric_limits<double>::infinity();
    if (f.norm > 0.0f) {
      f.zero = -150.0 * std::log(2.0) - std::log(static_cast<double>(f.norm)) - 1.0;
    }
    F = VersSingle(4.0 * kPi / (f.k0 + std::sqrt(2.0 + static_cast<double>(f.k0) * f.k0)));
    f.coi = VersSingle(F / std::sqrt(2.0));
  } else if (mother == 1) {
    f.m = FixLong(param);
    const int32_t produit = MulLong(f.m, Factorielle(SubLong(MulLong(2, f.m), 1)));
    if (produit == 0) throw RunError(RunErrorKind::DivisionByZero, "Division by zero");
    f.norm = VersSingle(A * std::pow(2.0, f.m) / std::sqrt(static_cast<double>(produit)));
    F = VersSingle(4.0 * kPi / (2.0 * f.m + 1.0));
    f.coi = VersSingle(F * std::sqrt(2.0));
  } else {
    f.m = FixLong(param);
    const float g = FGamma(static_cast<float>(f.m) + 0.5f);
    if (g == 0.0f) throw RunError(RunErrorKind::DivisionByZero, "Division by zero");
    f.norm = VersSingle(A * std::sqrt(1.0 / g));
    f.norm =
        VersSingle(-static_cast<double>(f.norm) * CReel(CPuissance(Complexe{0.0f, 1.0f}, f.m)));
    F = VersSingle(2.0 * kPi * std::sqrt(2.0 / (2.0 * f.m + 1.0)));
    f.coi = VersSingle(F / std::sqrt(2.0));
  }
  f.period = VersSingle(static_cast<double>(F) * scale);
  return f;
}

int32_t ValeursFille(const FilleEchelle& f, std::span<const float> k, int32_t count,
                     std::span<Complexe> daughter, bool coupe) {
  if (k.size() < static_cast<size_t>(count) + 1 ||
      daughter.size() < static_cast<size_t>(count) + 1) {
    throw RunError(RunErrorKind::BadIndex, "Subscript out of range");
  }
  if (f.mother == 0) return MorletDemi(f.norm, f.k0, f.scale, k, count, f.zero, daughter);
  // Paul peaks at x = m, the DOG at |x| = sqrt(m): past it |x| only grows
  // along the run and the value only shrinks.
  const double pic = f.mother == 1 ? f.m : std::sqrt(static_cast<double>(std::max(f.m, 0)));
  for (int32_t i = 1; i <= count; ++i) {
    const float x = Produit(f.scale, k[i]);
    double v;
    if (f.mother == 1) {
      const float e = Verifie(-x);
      v = f.norm * std::pow(static_cast<double>(x), f.m) * std::exp(static_cast<double>(e));
    } else {
      const float e = VersSingle(-(static_cast<double>(x) * x) / 2.0);
      v = f.norm * std::pow(static_cast<double>(x), f.m) * std::exp(static_cast<double>(e));
    }
    daughter[i] = Complexe{VersSingle(v), 0.0f};
    if (coupe && daughter[i].Re == 0.0f && std::fabs(static_cast<double>(x)) > pic) return i - 1;
  }
  return count;
}
