/*
 * Boost's chi-squared quantile, with nu taken as any real.
 */
#include "engine/chi_deux.h"

#include <boost/math/distributions/chi_squared.hpp>

double QuantileChiDeux(double nu, double p) {
  return boost::math::quantile(boost::math::chi_squared_distribution<double>(nu), p);
}
