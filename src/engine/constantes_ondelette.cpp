#include "engine/constantes_ondelette.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/complexes_et_divers.h"
#include "engine/run_error.h"

namespace {

// The published factors, for the parameter as the transform reads it.
struct FacteursPublies {
  Ondelette mother;
  float param;
  double Cdelta, gamma, dj0;
};
constexpr std::array<FacteursPublies, 4> kPublies = {{
    {Ondelette::Morlet, 6.0f, 0.776, 2.32, 0.60},
    {Ondelette::Paul, 4.0f, 1.132, 1.17, 1.5},
    {Ondelette::Gauss, 2.0f, 3.541, 1.43, 1.4},
    {Ondelette::Gauss, 6.0f, 1.966, 1.37, 0.97},
}};

// The parameter the transform works with: the default for a negative one,
// the order truncated for Paul and Gauss.
float ParametreLu(Ondelette mother, float param) {
  if (param < 0.0f) return kOndelettes[static_cast<size_t>(mother)].parametreDefaut;
  return mother == Ondelette::Morlet ? param : std::trunc(param);
}

// The reference set: unit sampling interval, 4096 points, scales from
// 2^-12 to 8 times the length, four per octave: the highest and lowest
// wavenumbers of the grid still see the whole wavelet.
constexpr int32_t kPoints = 4096;
constexpr double kEchelleMin = 1.0 / 4096;
constexpr double kPas = 0.25;
constexpr int32_t kEchelles = 108;  // log2(8 kPoints / kEchelleMin) / kPas
// The scale where the wavelet's value at the origin is read: well resolved
// on the grid and far from its ends.
constexpr float kEchelleOrigine = kPoints / 64.0f;

}  // namespace

std::optional<double> CdeltaCalcule(Ondelette mother, float param) {
  // Wavenumbers of the grid, as the transform forms them.
  std::vector<float> k(kPoints + 1);
  const float f1 = static_cast<float>(2.0 * kPi / kPoints);
  for (int32_t i = 2; i <= kPoints / 2 + 1; ++i) k[i] = static_cast<float>((i - 1) * double{f1});
  for (int32_t i = kPoints / 2 + 2; i <= kPoints; ++i) k[i] = -k[kPoints - i + 2];

  std::vector<Complexe> daughter(kPoints + 1);
  // The transform of a unit impulse at time 0, at scale s: the daughter's
  // inverse transform at time 0, (1/N) sum of the daughter. It also gives
  // the wavelet's value at the origin, psi0(0) = sqrt(s) times it.
  auto impulsion = [&](float s) {
    float p = param, period = 0.0f, coi = 0.0f;
    DaughterWavelet(kPoints, 1.0f, static_cast<int32_t>(mother), p, s, k, period, coi, daughter);
    double somme = 0.0, absolue = 0.0;
    for (int32_t i = 1; i <= kPoints; ++i) {
      somme += daughter[i].Re;
      absolue += std::fabs(daughter[i].Re);
    }
    return std::array<double, 2>{somme / kPoints, absolue / kPoints};
  };
  try {
    const auto [w0, a0] = impulsion(kEchelleOrigine);
    // An odd Gauss wavelet sums to 0 up to rounding: it vanishes at the origin.
    if (!(std::fabs(w0) > 1e-6 * a0)) return std::nullopt;
    const double psi0 = std::sqrt(double{kEchelleOrigine}) * w0;
    double somme = 0.0;
    for (int32_t j = 0; j <= kEchelles; ++j) {
      const float s = static_cast<float>(kEchelleMin * std::exp2(j * kPas));
      somme += impulsion(s)[0] / std::sqrt(double{s});
    }
    const double c = kPas * somme / psi0;
    if (!std::isfinite(c)) return std::nullopt;
    return c;
  } catch (const RunError&) {
    return std::nullopt;
  }
}

ConstantesOndelette ConstantesDe(Ondelette mother, float param) {
  const float lu = ParametreLu(mother, param);
  for (const FacteursPublies& f : kPublies) {
    if (f.mother == mother && f.param == lu) return {f.Cdelta, f.gamma, f.dj0, true};
  }
  return {CdeltaCalcule(mother, param), std::nullopt, std::nullopt, false};
}
