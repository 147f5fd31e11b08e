#include "engine/constantes_ondelette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
const double kLn2 = std::log(2.0);

// The impulse rebuilt from all scales, in the limit of a continuous set of
// scales: Cdelta = sqrt(2 pi) / (2 ln 2 psi0(0)) times the integral of
// psi0^(u) / u over both half-lines, which the wavelets' forms give in
// closed form: pi / (m ln 2) for Paul of order m, and for Gauss of even
// order m, sqrt(2 pi) 2^(m/2 - 1) Gamma(m/2) / ((m - 1)!! ln 2). The
// Morlet integral is taken by Simpson's rule in double.
double CdeltaPaul(int m) {
  return kPi / (m * kLn2);
}
double CdeltaGauss(int m) {
  double doubleFactorielle = 1;
  for (int k = m - 1; k > 1; k -= 2) doubleFactorielle *= k;
  return std::sqrt(2 * kPi) * std::pow(2.0, m / 2.0 - 1) * std::tgamma(m / 2.0) /
         (doubleFactorielle * kLn2);
}
double CdeltaMorlet(double k0) {
  const double a = 1e-3, b = k0 + 12;
  const int n = 200000;
  const double h = (b - a) / n;
  auto f = [k0](double u) { return std::exp(-(u - k0) * (u - k0) / 2) / u; };
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += (i % 2 ? 4 : 2) * f(a + i * h);
  return std::sqrt(2 * kPi) * (s * h / 3) / (2 * kLn2);
}

// The reference set of scales is fine enough that the sum is within 0.1 %
// of the continuous limit, for any parameter.
TEST(CdeltaCalcule, ApproachesTheContinuousLimitOfEachWavelet) {
  struct Cas {
    Ondelette mother;
    float param;
    double limite;
  };
  const Cas cas[] = {
      {Ondelette::Morlet, 6, CdeltaMorlet(6)},   {Ondelette::Morlet, 5, CdeltaMorlet(5)},
      {Ondelette::Morlet, 10, CdeltaMorlet(10)}, {Ondelette::Paul, 1, CdeltaPaul(1)},
      {Ondelette::Paul, 4, CdeltaPaul(4)},       {Ondelette::Paul, 6, CdeltaPaul(6)},
      {Ondelette::Gauss, 2, CdeltaGauss(2)},     {Ondelette::Gauss, 4, CdeltaGauss(4)},
      {Ondelette::Gauss, 6, CdeltaGauss(6)},     {Ondelette::Gauss, 10, CdeltaGauss(10)},
  };
  for (const Cas& c : cas) {
    const std::optional<double> cd = CdeltaCalcule(c.mother, c.param);
    ASSERT_TRUE(cd.has_value()) << static_cast<int>(c.mother) << " " << c.param;
    EXPECT_NEAR(*cd, c.limite, 1e-3 * c.limite) << static_cast<int>(c.mother) << " " << c.param;
  }
}

// Against the published table: Morlet 6 and Paul 4 agree within 0.5 %. The
// Gauss entries do not follow from the same impulse reconstruction to
// their digits: order 2 comes out 2 % above its entry, and order 6 2 %
// below, its entry being (within a unit of its last digit) what the
// reconstruction gives when divided by the order-2 wavelet's value at the
// origin instead of its own.
TEST(CdeltaCalcule, AgreesWithThePublishedTable) {
  EXPECT_NEAR(*CdeltaCalcule(Ondelette::Morlet, 6), 0.776, 0.005 * 0.776);
  EXPECT_NEAR(*CdeltaCalcule(Ondelette::Paul, 4), 1.132, 0.005 * 1.132);
  EXPECT_NEAR(*CdeltaCalcule(Ondelette::Gauss, 2), 3.541, 0.025 * 3.541);
  // psi0(0) = (m - 1)!! / sqrt(Gamma(m + 1/2)) for an even Gauss order m.
  const double psi2 = 1 / std::sqrt(std::tgamma(2.5)), psi6 = 15 / std::sqrt(std::tgamma(6.5));
  EXPECT_NEAR(*CdeltaCalcule(Ondelette::Gauss, 6) * psi6 / psi2, 1.966, 1e-3);
}

TEST(CdeltaCalcule, IsUndefinedWhereTheWaveletCannotRebuildAnImpulse) {
  EXPECT_FALSE(CdeltaCalcule(Ondelette::Gauss, 1));  // odd: 0 at the origin
  EXPECT_FALSE(CdeltaCalcule(Ondelette::Gauss, 3));
  EXPECT_FALSE(CdeltaCalcule(Ondelette::Paul, 0));  // no such wavelet
  EXPECT_FALSE(CdeltaCalcule(Ondelette::Paul, 7));  // its norm overflows
}

// The published factors are offered for the parameters they belong to,
// read as the transform reads them; other parameters get a computed Cdelta
// and no decorrelation factors.
TEST(ConstantesDe, PublishedFactorsOnlyForTheirParameters) {
  struct Cas {
    Ondelette mother;
    float param;
    double Cdelta, gamma, dj0;
  };
  const Cas publies[] = {
      {Ondelette::Morlet, 6, 0.776, 2.32, 0.60}, {Ondelette::Morlet, -1, 0.776, 2.32, 0.60},
      {Ondelette::Paul, 4.9f, 1.132, 1.17, 1.5}, {Ondelette::Gauss, 2.7f, 3.541, 1.43, 1.4},
      {Ondelette::Gauss, 6, 1.966, 1.37, 0.97},
  };
  for (const Cas& c : publies) {
    const ConstantesOndelette k = ConstantesDe(c.mother, c.param);
    EXPECT_TRUE(k.tabulees);
    EXPECT_EQ(k.Cdelta, c.Cdelta);
    EXPECT_EQ(k.gamma, c.gamma);
    EXPECT_EQ(k.dj0, c.dj0);
  }
  for (auto [mother, param] : {std::pair{Ondelette::Morlet, 6.5f}, std::pair{Ondelette::Paul, 2.0f},
                               std::pair{Ondelette::Gauss, 4.0f}}) {
    const ConstantesOndelette k = ConstantesDe(mother, param);
    EXPECT_FALSE(k.tabulees);
    EXPECT_EQ(k.Cdelta, CdeltaCalcule(mother, param));
    EXPECT_TRUE(k.Cdelta.has_value());
    EXPECT_FALSE(k.gamma.has_value());
    EXPECT_FALSE(k.dj0.has_value());
  }
}

}  // namespace
