#include "engine/transformee_decimee.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <vector>

#include "engine/ondelettes_meres.h"

namespace {

using cd = std::complex<double>;
constexpr double kPiD = std::numbers::pi;

// y[1..n], position 0 unused: a chirp plus a deterministic noise.
std::vector<float> Chirp(int32_t n) {
  std::vector<float> y(static_cast<size_t>(n) + 1, 0.0f);
  uint32_t graine = 12345;
  for (int32_t i = 1; i <= n; ++i) {
    graine = graine * 1664525u + 1013904223u;
    const double t = static_cast<double>(i) / n;
    y[i] = static_cast<float>(std::sin(2 * kPiD * (5 + 200 * t) * t * n / 1000.0) +
                              0.3 * (static_cast<double>(graine >> 8) / (1 << 24) - 0.5) + 2.0);
  }
  return y;
}

// The coefficients a decimated transform hands over, column by column.
struct Decime {
  std::vector<std::vector<Complexe>> colonnes;  // [j][c], c = 1..m
  std::vector<float> scale, period, coi;
  SpectreWavelet spectre;
  std::vector<Message> messages;
  int32_t complets = 0;
  float param = 0.0f;
};

Decime LanceDecime(const EntreeDecimee& in, int32_t mother, float param, int threads) {
  Decime d;
  const int32_t m = ColonnesGardees(in.n, in.pas);
  d.colonnes.assign(static_cast<size_t>(in.jtot) + 1, {});
  d.scale.assign(static_cast<size_t>(in.jtot) + 1, 0.0f);
  d.period = d.scale;
  d.coi.assign(static_cast<size_t>(m) + 1, 0.0f);
  d.complets = WaveletDecime(
      in, mother, param,
      [&d](int32_t j, std::span<const Complexe> c) { d.colonnes[j].assign(c.begin(), c.end()); },
      d.scale, d.period, d.coi, d.spectre, d.messages, threads);
  d.param = param;
  return d;
}

EntreeDecimee Entree(const std::vector<float>& y, int32_t pas, float s0, float dj, int32_t jtot) {
  EntreeDecimee in;
  in.n = static_cast<int32_t>(y.size()) - 1;
  in.y = y;
  in.dt = 0.01f;
  in.s0 = s0;
  in.dj = dj;
  in.jtot = jtot;
  in.npad = 2;
  while (in.npad <= in.n) in.npad *= 2;
  in.pas = pas;
  return in;
}

// Every kept coefficient against the full transform's at that sample. Both
// sum the same Single products P(k) of the daughter and the spectrum, in
// different orders: each result is within log2(npad) roundings of the exact
// sum, every rounding at most FLT_EPSILON / 2 of a partial sum bounded by
// sum |P(k)|. So |decimated - full| <= 2 (log2(npad) + 2) FLT_EPSILON
// sum |P(k)| for each scale (the 2 covers the last conversions to Single).
TEST(WaveletDecime, KeptCoefficientsEqualTheFullTransform) {
  for (const int32_t n : {1000, 4096, 65535}) {
    const std::vector<float> y = Chirp(n);
    for (const int32_t mother : {0, 1, 2}) {
      const int32_t jtot = 44;
      const float s0 = 0.02f, dj = 0.25f;
      EntreeWavelet w;
      w.n = n;
      w.y = y;
      w.dt = 0.01f;
      w.s0 = s0;
      w.dj = dj;
      w.jtot = jtot;
      w.npad = Entree(y, 1, s0, dj, jtot).npad;
      TableauOndelette full(n, jtot);
      std::vector<float> scale(jtot + 1), period(jtot + 1), coi(n + 1);
      SpectreWavelet spectre;
      std::vector<Message> messages;
      int32_t mf = mother;
      float pf = -1.0f;
      WAVELET(w, mf, pf, full, scale, period, coi, spectre, messages);
      ASSERT_TRUE(messages.empty());

      // sum |P(k)| per scale, from the daughter over the whole grid.
      std::vector<float> kw(static_cast<size_t>(w.npad) + 1, 0.0f);
      const float f1 = static_cast<float>(2 * 3.14159274f / (static_cast<double>(w.npad) * w.dt));
      for (int32_t i = 2; i <= w.npad / 2 + 1; ++i)
        kw[i] = static_cast<float>((i - 1) * double{f1});
      for (int32_t i = w.npad / 2 + 2; i <= w.npad; ++i) kw[i] = -kw[w.npad - i + 2];
      std::vector<double> somme(jtot + 1, 0.0);
      std::vector<Complexe> psi(static_cast<size_t>(w.npad) + 1);
      for (int32_t j = 1; j <= jtot; ++j) {
        float p = -1.0f, per, cf;
        DaughterWavelet(w.npad, w.dt, mother, p, scale[j], kw, per, cf, psi);
        for (int32_t k = 1; k <= w.npad; ++k) {
          somme[j] +=
              std::fabs(psi[k].Re) * std::abs(cd(spectre.Spectre[k].Re, spectre.Spectre[k].Im));
        }
      }
      const double facteur = 2 * (std::log2(static_cast<double>(w.npad)) + 2) * FLT_EPSILON;

      for (const int32_t pas : {1, 2, 4, 16, 1024}) {
        SCOPED_TRACE(testing::Message() << "n " << n << " mother " << mother << " hop " << pas);
        const Decime d = LanceDecime(Entree(y, pas, s0, dj, jtot), mother, -1.0f, 1);
        ASSERT_TRUE(d.messages.empty());
        ASSERT_EQ(d.complets, jtot);
        EXPECT_EQ(d.param, pf);
        const int32_t m = ColonnesGardees(n, pas);
        for (int32_t j = 1; j <= jtot; ++j) {
          EXPECT_EQ(d.scale[j], scale[j]);
          EXPECT_EQ(d.period[j], period[j]);
          ASSERT_EQ(d.colonnes[j].size(), static_cast<size_t>(m) + 1);
          const double tol = facteur * somme[j];
          for (int32_t c = 1; c <= m; ++c) {
            const int32_t i = 1 + (c - 1) * pas;
            const Complexe a = d.colonnes[j][c], b = full(i, j);
            ASSERT_LE(std::abs(cd(a.Re - b.Re, a.Im - b.Im)), tol) << "j " << j << " c " << c;
          }
        }
        for (int32_t c = 1; c <= m; ++c) ASSERT_EQ(d.coi[c], coi[1 + (c - 1) * pas]) << c;
        EXPECT_EQ(d.spectre.SpectreMax, spectre.SpectreMax);
      }
    }
  }
}

// Sum over i = 0..n-1 of exp(i phi i), in closed form.
cd Geometrique(double phi, int64_t n) {
  const double s = std::sin(phi / 2);
  if (std::fabs(s) < 1e-300) return static_cast<double>(n);
  return std::polar(std::sin(n * phi / 2) / s, (n - 1) * phi / 2);
}

// A long pure sine against its transform in double: the spectrum of the
// padded, mean-removed sine in closed form (geometric sums), then the sum
// over the bins of the Morlet daughter, all in double. Only the mean comes
// from the Single accumulation that the transform defines.
TEST(WaveletDecime, LongSineAgainstADoubleEvaluation) {
  const int32_t n = 3'000'000, pas = 1024;
  const double omega = 2 * kPiD / 1500.0;
  std::vector<float> y(static_cast<size_t>(n) + 1, 0.0f);
  for (int32_t i = 1; i <= n; ++i) y[i] = static_cast<float>(std::sin(omega * i));
  float somme = 0.0f;
  for (int32_t i = 1; i <= n; ++i) somme += y[i];
  const double mean = static_cast<float>(static_cast<float>(somme) / static_cast<double>(n));

  EntreeDecimee in = Entree(y, pas, 0, 0.5f, 3);
  in.dt = 1.0f;
  in.s0 = 724.0f;
  const Decime d = LanceDecime(in, 0, 6.0f, 2);
  ASSERT_TRUE(d.messages.empty());
  const int32_t npad = in.npad;
  ASSERT_EQ(npad, 1 << 22);

  for (int32_t j = 1; j <= in.jtot; ++j) {
    const double s = d.scale[j];
    const double norm = std::pow(kPiD, -0.25) * std::sqrt(2 * kPiD * s);
    double wmax = 0;
    for (int32_t c = 1; c < ColonnesGardees(n, pas); ++c)
      wmax = std::max(wmax, std::abs(cd(d.colonnes[j][c].Re, d.colonnes[j][c].Im)));
    for (const int32_t c : {3, 700, 1465, 2000, 2900}) {
      const int64_t i = 1 + static_cast<int64_t>(c - 1) * pas;
      cd w = 0;
      for (int32_t k = 1; k <= npad / 2 + 1; ++k) {
        const double theta = 2 * kPiD * (k - 1) / npad;
        const double e = s * theta - 6.0;
        if (e > 40) break;
        // sum_{t=1..n} (sin(omega t) - mean) exp(-i theta (t - 1))
        const cd haut = std::polar(1.0, omega) * Geometrique(omega - theta, n);
        const cd bas = std::polar(1.0, -omega) * Geometrique(-omega - theta, n);
        const cd Y = (haut - bas) / cd(0, 2) - mean * Geometrique(-theta, n);
        const int64_t r = (static_cast<int64_t>(k - 1) * (i - 1)) % npad;
        w += Y / static_cast<double>(npad) * norm * std::exp(-e * e / 2) *
             std::polar(1.0, 2 * kPiD * r / npad);
      }
      const Complexe g = d.colonnes[j][c];
      // Single samples, spectrum and products of 2^22 points: 2e-5 of the
      // scale's largest coefficient.
      EXPECT_NEAR(g.Re, w.real(), 2e-5 * wmax) << "j " << j << " c " << c;
      EXPECT_NEAR(g.Im, w.imag(), 2e-5 * wmax) << "j " << j << " c " << c;
    }
  }
}

TEST(WaveletDecime, ThreadsGiveTheSameBits) {
  const std::vector<float> y = Chirp(65535);
  for (const int32_t mother : {0, 2}) {
    const EntreeDecimee in = Entree(y, 16, 0.02f, 0.25f, 44);
    const Decime un = LanceDecime(in, mother, -1.0f, 1);
    const Decime deux = LanceDecime(in, mother, -1.0f, 2);
    ASSERT_EQ(un.complets, 44);
    ASSERT_EQ(deux.complets, 44);
    for (int32_t j = 1; j <= 44; ++j) {
      ASSERT_EQ(std::memcmp(un.colonnes[j].data(), deux.colonnes[j].data(),
                            un.colonnes[j].size() * sizeof(Complexe)),
                0)
          << j;
    }
    EXPECT_EQ(un.coi, deux.coi);
    EXPECT_EQ(un.period, deux.period);
  }
}

TEST(WaveletDecime, PaddedLengthBeyondTheFftIsAMessage) {
  const std::vector<float> y = Chirp(1000);
  EntreeDecimee in = Entree(y, 1 << 20, 0.02f, 0.25f, 4);
  in.npad = 1 << 30;
  const Decime d = LanceDecime(in, 0, -1.0f, 1);
  EXPECT_EQ(d.complets, 0);
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_EQ(d.messages[0].texte, "Mémoire insuffisante: signal trop long");
}

TEST(WaveletDecime, FailingScaleKeepsTheColumnsBefore) {
  // Paul of order 7 overflows its norm at the first scale.
  const std::vector<float> y = Chirp(1000);
  const Decime d = LanceDecime(Entree(y, 4, 0.02f, 0.25f, 8), 1, 7.0f, 2);
  EXPECT_EQ(d.complets, 0);
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_EQ(d.messages[0].texte, "Erreur probable: dépassement de capacité");
}

TEST(WaveletDecime, HopForAColumnCount) {
  struct Cas {
    int32_t n, colonnes, pas;
  };
  for (const Cas c : {Cas{10'000'000, 4096, 4096}, Cas{4096, 4096, 1}, Cas{4097, 4096, 2},
                      Cas{1, 1, 1}, Cas{1000, 1, 1024}}) {
    EXPECT_EQ(PasPourColonnes(c.n, c.colonnes), c.pas) << c.n << " " << c.colonnes;
    EXPECT_LE(ColonnesGardees(c.n, c.pas), c.colonnes);
  }
}

}  // namespace
