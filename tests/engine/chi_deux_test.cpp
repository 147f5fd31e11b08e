#include "engine/chi_deux.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Printed chi-square tables give three decimals.
TEST(QuantileChiDeux, MatchesThePrintedTable) {
  struct Cas {
    double nu, p, table;
  };
  const Cas cas[] = {
      {1, 0.95, 3.841},   {1, 0.99, 6.635},   {2, 0.95, 5.991},     {2, 0.99, 9.210},
      {10, 0.95, 18.307}, {10, 0.99, 23.209}, {100, 0.95, 124.342}, {100, 0.99, 135.807},
  };
  for (const Cas& c : cas) {
    EXPECT_NEAR(QuantileChiDeux(c.nu, c.p), c.table, 5e-4) << "nu " << c.nu << " p " << c.p;
  }
}

// Closed forms: with 2 degrees of freedom the quantile is -2 ln(1 - p);
// with 1 it is the square of the normal quantile of (1 + p) / 2. A real nu
// lies between its integer neighbours.
TEST(QuantileChiDeux, FollowsClosedFormsAndRealDegrees) {
  for (double p : {0.5, 0.9, 0.95, 0.999}) {
    EXPECT_NEAR(QuantileChiDeux(2, p), -2 * std::log(1 - p), 1e-9 * (1 - 2 * std::log(1 - p)));
  }
  EXPECT_NEAR(QuantileChiDeux(1, 0.95), 1.959963984540054 * 1.959963984540054, 1e-9);
  const double q = QuantileChiDeux(2.5, 0.95);
  EXPECT_GT(q, QuantileChiDeux(2, 0.95));
  EXPECT_LT(q, QuantileChiDeux(3, 0.95));
}

TEST(QuantileChiDeux, RefusesLevelsAndDegreesOutsideTheirRange) {
  EXPECT_THROW(QuantileChiDeux(0, 0.95), std::domain_error);
  EXPECT_THROW(QuantileChiDeux(2, 1.5), std::domain_error);
}

}  // namespace
