// The plan itself: the lengths it accepts, the spans it checks, the cache
// that keeps it, and transforms from several threads at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "fft/fft.h"
#include "fft/fft_cache.h"
#include "fft/fft_factors.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<Complexe> Aleatoire(int32_t n, uint32_t graine) {
  std::mt19937 gen(graine);
  std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
  std::vector<Complexe> x(static_cast<size_t>(n) + 1);
  for (int32_t k = 1; k <= n; ++k) x[k] = {dist(gen), dist(gen)};
  return x;
}

bool MemesBits(const std::vector<Complexe>& a, const std::vector<Complexe>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Complexe)) == 0;
}

// Lengths of 13 factors and more: the factors are all kept, in order, and
// multiply back to the length. Only the factors are computed here: the
// plans of these lengths take gigabytes.
TEST(FftFactorsTest, LongFactorListsAreKeptWhole) {
  struct Cas {
    int32_t n;
    size_t facteurs;
  };
  const Cas cas[] = {
      {int32_t{1} << 26, 13},  // 4^13
      {int32_t{1} << 27, 14},  // 2 4^13
      {int32_t{1} << 28, 14},  // 4^14
      {3188646, 14},           // 2 3^13
      {int32_t{1} << 29, 15},  // 2 4^14, the longest power of two transformed
  };
  for (const Cas& c : cas) {
    const std::vector<int32_t> f = FftFactorize(c.n);
    EXPECT_EQ(f.size(), c.facteurs) << c.n;
    EXPECT_EQ(std::accumulate(f.begin(), f.end(), int64_t{1}, std::multiplies<int64_t>()), c.n)
        << c.n;
  }
}

// 2 3^13 has 14 factors: the length a return to time with the divisor
// 1.3153872 gives from 2^22 points. Its transform checked against the
// direct DFT at a few bins, and the round trip.
TEST(FftLongLengthTest, FourteenFactorsTransformCorrectly) {
  const int32_t n = 3188646;
  const FftPlan plan = FftInit(n);
  EXPECT_EQ(plan.Facteurs().size(), 14u);
  std::vector<float> brouillon(plan.TailleBrouillon());
  const std::vector<Complexe> x = Aleatoire(n, 11);
  std::vector<Complexe> y = x;
  FftForward(plan, y, brouillon);
  double norme = 0.0;
  for (int32_t k = 1; k <= n; ++k) norme += std::norm(std::complex<double>(x[k].Re, x[k].Im));
  // Relative to the RMS of the spectrum; single-precision rounding over
  // 14 passes.
  const double tolerance = 2e-5 * std::sqrt(norme);
  std::vector<std::complex<double>> racine(n);
  for (int32_t r = 0; r < n; ++r) racine[r] = std::polar(1.0, -2.0 * kPi * r / n);
  for (const int32_t j : {1, 2, 1594324, n}) {
    std::complex<double> somme = 0.0;
    for (int32_t k = 1; k <= n; ++k) {
      somme += std::complex<double>(x[k].Re, x[k].Im) * racine[(int64_t{j - 1} * (k - 1)) % n];
    }
    EXPECT_LE(std::abs(std::complex<double>(y[j].Re, y[j].Im) - somme), tolerance) << j;
  }
  FftBackward(plan, y, brouillon);
  double erreur = 0.0;
  for (int32_t k = 1; k <= n; ++k) {
    erreur += std::norm(std::complex<double>(y[k].Re, y[k].Im) / double(n) -
                        std::complex<double>(x[k].Re, x[k].Im));
  }
  EXPECT_LE(std::sqrt(erreur / norme), 1e-5);
}

TEST(FftInitTest, RefusesLengthsOutsideWhatItTransforms) {
  for (const int32_t n : {0, -1, INT32_MIN, kFftLongueurMax + 1, INT32_MAX}) {
    EXPECT_THROW(FftInit(n), std::length_error) << n;
  }
  EXPECT_EQ(kFftLongueurMax, (int32_t{1} << 30) - 1) << "2n float positions fit a Long";
}

// Every span is checked before anything is written: too short by one
// element, in each argument.
TEST(FftSpanTest, ShortSpansAreRefusedUntouched) {
  for (const int32_t n : {1, 6, 64}) {
    const FftPlan plan = FftInit(n);
    const std::vector<Complexe> x = Aleatoire(n, 3);
    const std::vector<float> brouillon(plan.TailleBrouillon());
    struct Cas {
      const char* nom;
      size_t data, scratch, out;
      int32_t m;
    };
    const size_t d = static_cast<size_t>(n) + 1;
    const size_t b = plan.TailleBrouillon();
    const Cas cas[] = {
        {"data", d - 1, b, d, n},          {"scratch", d, b - 1, d, n}, {"out", d, b, d - 1, n},
        {"m above n", d, b, d + 1, n + 1}, {"negative m", d, b, d, -1},
    };
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(c.nom) + " n " + std::to_string(n));
      std::vector<Complexe> data(x.begin(), x.begin() + static_cast<ptrdiff_t>(c.data));
      std::vector<float> scratch(c.scratch, 7.0f);
      std::vector<Complexe> out(c.out, Complexe{9.0f, 9.0f});
      const std::vector<Complexe> data0 = data, out0 = out;
      const bool creuxSeul = c.out != d || c.m != n;
      if (!creuxSeul) {
        EXPECT_THROW(FftForward(plan, data, scratch), std::length_error);
        EXPECT_THROW(FftBackward(plan, data, scratch), std::length_error);
      }
      EXPECT_THROW(FftBackwardCreux(plan, n, data, scratch, out, c.m), std::length_error);
      EXPECT_TRUE(MemesBits(data, data0));
      EXPECT_TRUE(MemesBits(out, out0));
      EXPECT_THAT(scratch, ::testing::Each(7.0f));
    }
  }
}

TEST(FftCacheTest, KeepsThePlanOfTheLastLength) {
  FftCache cache;
  const std::shared_ptr<const FftPlan> a = cache.Plan(1024);
  EXPECT_EQ(a->N(), 1024);
  EXPECT_EQ(cache.Plan(1024), a) << "the same length takes the same plan again";
  const std::shared_ptr<const FftPlan> b = cache.Plan(1000);
  EXPECT_EQ(b->N(), 1000);
  EXPECT_EQ(a->N(), 1024) << "a plan handed out stays whole when the cache moves on";
  EXPECT_TRUE(a->Twiddles() == FftInit(1024).Twiddles());
  FftCache copie = cache;
  EXPECT_EQ(copie.Plan(1000), b) << "copies share the plan";
  EXPECT_THROW(cache.Plan(0), std::length_error);
}

// One plan, several threads at once, each with its data and scratch: the
// bits of the same transforms run one after the other.
TEST(FftPlanThreadsTest, ConcurrentTransformsGiveTheSequentialBits) {
  for (const int32_t n : {4096, 3465}) {
    const FftPlan plan = FftInit(n);
    constexpr int kFils = 4;
    std::vector<std::vector<Complexe>> attendu(kFils), obtenu(kFils);
    for (int t = 0; t < kFils; ++t) {
      attendu[t] = Aleatoire(n, 100 + t);
      obtenu[t] = attendu[t];
      std::vector<float> brouillon(plan.TailleBrouillon());
      for (int r = 0; r < 20; ++r) {
        FftForward(plan, attendu[t], brouillon);
        FftBackward(plan, attendu[t], brouillon);
        for (int32_t k = 1; k <= n; ++k)
          attendu[t][k] = {attendu[t][k].Re / n, attendu[t][k].Im / n};
      }
    }
    std::vector<std::thread> fils;
    for (int t = 0; t < kFils; ++t) {
      fils.emplace_back([&plan, &v = obtenu[t], n] {
        std::vector<float> brouillon(plan.TailleBrouillon());
        for (int r = 0; r < 20; ++r) {
          FftForward(plan, v, brouillon);
          FftBackward(plan, v, brouillon);
          for (int32_t k = 1; k <= n; ++k) v[k] = {v[k].Re / n, v[k].Im / n};
        }
      });
    }
    for (std::thread& f : fils) f.join();
    for (int t = 0; t < kFils; ++t) EXPECT_TRUE(MemesBits(obtenu[t], attendu[t])) << n << " " << t;
  }
}

}  // namespace
