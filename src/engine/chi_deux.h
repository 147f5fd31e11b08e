#pragma once

// The p quantile of the chi-square distribution with nu degrees of freedom:
// the value that a chi-square variable stays below with probability p.
// nu > 0 (any real), 0 < p < 1; otherwise throws std::domain_error.
double QuantileChiDeux(double nu, double p);
