/*
 * Tests WAVELET and WaveletParColonnes against direct evaluations and against the outputs each
 * call path is expected to leave. Appel fills every output with a sentinel before the call, so a
 * test can tell what the transform wrote from what it left alone; Lance copies the signal into the
 * input and runs WAVELET, which may write mother and param back. SpectreDirect and
 * CoefficientDirect rebuild the spectrum and each coefficient by direct DFT in double, and Nombres
 * rebuilds the wavenumber grid handed to DaughterWavelet. Later tests reuse one SpectreWavelet
 * across calls or threads and require the same bits as a fresh state.
 */
#include "engine/transformee_ondelettes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/ondelettes_meres.h"

namespace {

using cd = std::complex<double>;
constexpr double kPiD = std::numbers::pi;
// A value the transform is not expected to produce here: an output still holding it after a call
// was not written.
constexpr float kSentinelle = -123.0f;

// One transform call with its outputs, prefilled with sentinels.
struct Appel {
  // Only Lance copies y into in.y, so a test can build the call, change fields such as wave or
  // spectre, and launch afterwards.
  EntreeWavelet in;
  std::vector<float> y;
  // Passed to WAVELET as variables and read back by tests: mother 3 comes back 0, and Paul's param
  // -2 comes back 4.
  int32_t mother = 0;
  float param = -1.0f;
  TableauOndelette wave;
  std::vector<float> scale, period, coi;
  SpectreWavelet spectre;
  std::vector<Message> messages;

  // n is y.size() - 1 because position 0 of the signal is unused; wave gets sentinels on rows 1..n
  // and columns 1..jtot, the vectors on every position.
  Appel(std::vector<float> signal, float dt, int32_t mother_, float param_, float s0, float dj,
        int32_t jtot, int32_t npad)
      : y(std::move(signal)), mother(mother_), param(param_) {
    in.n = static_cast<int32_t>(y.size()) - 1;
    in.dt = dt;
    in.s0 = s0;
    in.dj = dj;
    in.jtot = jtot;
    in.npad = npad;
    wave = TableauOndelette(in.n, jtot);
    for (int32_t j = 1; j <= jtot; ++j)
      for (int32_t i = 1; i <= in.n; ++i) wave(i, j) = {kSentinelle, kSentinelle};
    scale.assign(static_cast<size_t>(jtot) + 1, kSentinelle);
    period.assign(static_cast<size_t>(jtot) + 1, kSentinelle);
    coi.assign(static_cast<size_t>(in.n) + 1, kSentinelle);
  }

  void Lance() {
    in.y = y;
    WAVELET(in, mother, param, wave, scale, period, coi, spectre, messages);
  }
};

// y[1..n], position 0 unused.
std::vector<float> Signal(int32_t n, auto&& f) {
  std::vector<float> y(static_cast<size_t>(n) + 1, 0.0f);
  for (int32_t i = 1; i <= n; ++i) y[i] = static_cast<float>(f(i));
  return y;
}

// Spectrum of the mean-removed, zero-padded signal by direct DFT in double,
// bins 1..npad, divided by npad.
std::vector<cd> SpectreDirect(const std::vector<float>& y, int32_t npad) {
  // The mean is taken in double here, while the transform accumulates in Single; the 1e-6
  // tolerance absorbs the difference.
  const int32_t n = static_cast<int32_t>(y.size()) - 1;
  double mean = 0;
  for (int32_t i = 1; i <= n; ++i) mean += y[i];
  mean /= n;
  std::vector<cd> S(static_cast<size_t>(npad) + 1);
  for (int32_t k = 1; k <= npad; ++k) {
    cd s = 0;
    for (int32_t t = 1; t <= n; ++t) {
      // The exponent is reduced modulo npad before the angle is formed, keeping it below 2 pi: k =
      // 3, t = 40, npad = 64 gives 2 * 39 = 78, reduced to 14.
      long r = (static_cast<long>(k - 1) * (t - 1)) % npad;
      s += (y[t] - mean) * std::polar(1.0, -2 * kPiD * r / npad);
    }
    S[k] = s / static_cast<double>(npad);
  }
  return S;
}

// W(i, j) = sum_k S(k) psi_j(k) exp(+2 pi i (k-1)(i-1)/npad), psi_j being the
// daughter of the scale the transform used.
cd CoefficientDirect(const std::vector<cd>& S, const std::vector<Complexe>& psi, int32_t i,
                     int32_t npad) {
  // Inverse DFT of the spectrum times the daughter, with the positive exponent; only psi[k].Re
  // multiplies S[k].
  cd w = 0;
  for (int32_t k = 1; k <= npad; ++k) {
    long r = (static_cast<long>(k - 1) * (i - 1)) % npad;
    w += S[k] * static_cast<double>(psi[k].Re) * std::polar(1.0, 2 * kPiD * r / npad);
  }
  return w;
}

std::vector<float> Nombres(int32_t npad, float dt) {
  std::vector<float> k(static_cast<size_t>(npad) + 1, 0.0f);
  // f1 = 2 pi / (npad dt) with pi as the Single constant; bin 1 stays 0, bins 2..npad/2+1 take
  // positive multiples and the upper bins mirror them negated. With npad = 8: k[2..5] = f1..4 f1,
  // then k[6] = -3 f1, k[7] = -2 f1, k[8] = -f1.
  float f1 = static_cast<float>(2 * 3.14159274f / (static_cast<double>(npad) * dt));
  for (int32_t i = 2; i <= npad / 2 + 1; ++i) k[i] = static_cast<float>((i - 1) * double{f1});
  for (int32_t i = npad / 2 + 2; i <= npad; ++i) k[i] = -k[npad - i + 2];
  return k;
}

struct CasDirect {
  int32_t mother;
  float param;
};

// Each instance runs one mother with one parameter; a parameter of -1 leaves the default to the
// transform.
class WaveletDirect : public ::testing::TestWithParam<CasDirect> {};

TEST_P(WaveletDirect, MatchesTheClosingFormula) {
  // n = 50 is padded to 64, so the padded bins of SpectreDirect come from 14 zeros.
  const int32_t n = 50, npad = 64, jtot = 9;
  const float dt = 0.5f, s0 = 1.0f, dj = 0.5f;
  auto f = [](int i) { return std::sin(0.4 * i) + 0.3 * std::cos(1.9 * i) + 0.01 * i * i; };
  Appel a(Signal(n, f), dt, GetParam().mother, GetParam().param, s0, dj, jtot, npad);
  a.Lance();
  ASSERT_TRUE(a.messages.empty());

  const std::vector<cd> S = SpectreDirect(a.y, npad);
  double smax = 0;
  for (int32_t k = 1; k <= npad; ++k) smax = std::max(smax, std::abs(S[k]));
  for (int32_t k = 1; k <= npad; ++k) {
    // Single FFT of 64 points: 1e-6 of the largest bin.
    EXPECT_NEAR(a.spectre.Spectre[k].Re, S[k].real(), 1e-6 * smax) << k;
    EXPECT_NEAR(a.spectre.Spectre[k].Im, S[k].imag(), 1e-6 * smax) << k;
  }
  EXPECT_NEAR(a.spectre.SpectreMax, smax, 1e-6 * smax);

  const std::vector<float> kw = Nombres(npad, dt);
  for (int32_t j = 1; j <= jtot; ++j) {
    // Scales follow s0 2^((j-1) dj): with s0 = 1 and dj = 0.5, j = 3 gives 2.
    EXPECT_NEAR(a.scale[j], s0 * std::pow(2.0, (j - 1) * dj), 2e-7 * a.scale[j]) << j;
    std::vector<Complexe> psi(static_cast<size_t>(npad) + 1);
    // A fresh copy of the case's parameter for each scale, so a default written back by one call
    // cannot reach the next.
    float param = GetParam().param, period, coi;
    DaughterWavelet(npad, dt, a.mother, param, a.scale[j], kw, period, coi, psi);
    // Exact equality: the same inputs to DaughterWavelet must give the period the transform
    // stored.
    EXPECT_EQ(a.period[j], period) << j;
    std::vector<cd> ref(static_cast<size_t>(n) + 1);
    double wmax = 0;
    for (int32_t i = 1; i <= n; ++i) {
      ref[i] = CoefficientDirect(S, psi, i, npad);
      wmax = std::max(wmax, std::abs(ref[i]));
    }
    for (int32_t i = 1; i <= n; ++i) {
      // Single products and FFT: 2e-6 of the column's largest coefficient.
      EXPECT_NEAR(a.wave(i, j).Re, ref[i].real(), 2e-6 * wmax) << i << "," << j;
      EXPECT_NEAR(a.wave(i, j).Im, ref[i].imag(), 2e-6 * wmax) << i << "," << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Meres, WaveletDirect,
                         ::testing::Values(CasDirect{0, 6}, CasDirect{1, 4}, CasDirect{2, 2},
                                           CasDirect{2, 1}, CasDirect{0, -1}));

// With an even order the coefficients must be almost real, with an odd order almost imaginary; the
// small part is held to 1e-3 of the large one plus 1e-3 absolute.
TEST(Wavelet, DogCoefficientsAreRealForEvenOrdersAndImaginaryForOdd) {
  const int32_t n = 40, npad = 64;
  auto f = [](int i) { return std::cos(0.7 * i) * std::exp(-0.002 * (i - 20) * (i - 20)); };
  for (float order : {2.0f, 3.0f}) {
    Appel a(Signal(n, f), 1, 2, order, 2, 0.5f, 6, npad);
    a.Lance();
    for (int32_t j = 1; j <= 6; ++j) {
      for (int32_t i = 1; i <= n; ++i) {
        Complexe w = a.wave(i, j);
        // Apart from the Nyquist bin and rounding.
        float small = order == 2.0f ? w.Im : w.Re;
        float large = order == 2.0f ? w.Re : w.Im;
        EXPECT_LE(std::fabs(small), 1e-3f * (std::fabs(large) + 1e-3f)) << i << "," << j;
      }
    }
  }
}

TEST(Wavelet, ConeOfInfluence) {
  for (int32_t n : {5, 6}) {
    // A 0/1 alternating signal with dt 0.25, Morlet with parameter 6 and npad 8, for an odd and an
    // even length.
    Appel a(Signal(n, [](int i) { return i % 2; }), 0.25f, 0, 6, 0.5f, 1, 2, 8);
    a.Lance();
    ASSERT_TRUE(a.messages.empty());
    // coi[i] is cf * dt times the distance in samples to the nearer end, counted from 0: cf is
    // about 0.7305, so for n = 5 the middle sample i = 3 (distance 2) expects about 0.365.
    const double cf = 4 * kPiD / (6 + std::sqrt(38.0)) / std::sqrt(2.0);
    const std::vector<int> distance =
        n == 5 ? std::vector<int>{0, 1, 2, 1, 0} : std::vector<int>{0, 1, 2, 2, 1, 0};
    for (int32_t i = 1; i <= n; ++i) {
      EXPECT_NEAR(a.coi[i], cf * 0.25 * distance[i - 1], 1e-6) << n << ":" << i;
    }
  }
}

TEST(Wavelet, PaddedLengthShorterThanTheSignal) {
  Appel a(Signal(10, [](int i) { return i; }), 1, 0, 6, 2, 0.5f, 3, 8);
  // The spectrum is prefilled with 9s and a 4..5 range so the check below can show which parts the
  // refused call touched.
  a.spectre.Spectre.assign(5, Complexe{9, 9});
  a.spectre.SpectreMin = 4;
  a.spectre.SpectreMax = 5;
  a.Lance();
  ASSERT_EQ(a.messages.size(), 1u);
  EXPECT_EQ(a.messages[0], (Message{"**WAVELET: 'npad' must be greater than or equal to 'n' ",
                                    "Marvillons", Icone::Aucune}));
  for (float v : a.scale) EXPECT_EQ(v, kSentinelle);
  for (float v : a.period) EXPECT_EQ(v, kSentinelle);
  for (size_t i = 1; i < a.coi.size(); ++i) EXPECT_EQ(a.coi[i], kSentinelle);
  EXPECT_EQ(a.wave(1, 1).Re, kSentinelle);
  // The spectrum is re-dimensioned before the check; its range is kept.
  ASSERT_EQ(a.spectre.Spectre.size(), static_cast<size_t>(kCapaciteWavelet) + 1);
  EXPECT_EQ(a.spectre.Spectre[1].Re, 0.0f);
  EXPECT_EQ(a.spectre.SpectreMin, 4.0f);
  EXPECT_EQ(a.spectre.SpectreMax, 5.0f);
}

TEST(Wavelet, CapacityExceeded) {
  const int32_t n = 70000;
  // n = 70000 with npad 131072 ends in the ARRET message; scale, coi and wave must all keep their
  // sentinels.
  Appel a(Signal(n, [](int i) { return i % 3; }), 1, 0, 6, 2, 0.25f, 4, 131072);
  a.Lance();
  ASSERT_EQ(a.messages.size(), 1u);
  EXPECT_EQ(a.messages[0],
            (Message{"Erreur probable: dépassement de capacité", "ARRET", Icone::Critique}));
  EXPECT_EQ(a.scale[1], kSentinelle);
  EXPECT_EQ(a.coi[1], kSentinelle);
  EXPECT_EQ(a.wave(1, 1).Re, kSentinelle);
  // The spectrum got the mean-removed signal as far as the capacity.
  ASSERT_EQ(a.spectre.Spectre.size(), static_cast<size_t>(kCapaciteWavelet) + 1);
  // The mean is summed in Single and in index order, and compared exactly, so the transform must
  // compute it the same way.
  float mean = 0;
  for (int32_t i = 1; i <= n; ++i) mean += a.y[i];
  mean /= n;
  EXPECT_EQ(a.spectre.Spectre[n].Re, a.y[n] - mean);
  EXPECT_EQ(a.spectre.Spectre[kCapaciteWavelet].Re, 0.0f);
}

TEST(Wavelet, FailureKeepsTheCompleteColumns) {
  // Scales 1, 2^20, 2^40, 2^60, 2^80 s: the fifth makes the Morlet exponent
  // leave the Single range.
  const int32_t n = 12;
  // s0 = 1 and dj = 20 give scales 2^(20 (j-1)); the first four columns complete before the fifth
  // fails.
  Appel a(Signal(n, [](int i) { return std::sin(i); }), 1, 0, 6, 1, 20, 5, 16);
  a.Lance();
  ASSERT_EQ(a.messages.size(), 1u);
  EXPECT_EQ(a.messages[0].texte, "Erreur probable: dépassement de capacité");
  for (int32_t j = 1; j <= 4; ++j) {
    EXPECT_NE(a.period[j], kSentinelle) << j;
    EXPECT_NE(a.wave(3, j).Re, kSentinelle) << j;
  }
  // The fifth scale is stored although its column fails; its period, its column and the cone of
  // influence stay at the sentinel.
  EXPECT_EQ(a.scale[5], static_cast<float>(std::ldexp(1.0, 80)));
  EXPECT_EQ(a.period[5], kSentinelle);
  for (int32_t i = 1; i <= n; ++i) EXPECT_EQ(a.wave(i, 5).Re, kSentinelle) << i;
  EXPECT_EQ(a.coi[1], kSentinelle);
}

TEST(Wavelet, OutputTooSmallKeepsWhatFits) {
  const int32_t n = 12;
  Appel a(Signal(n, [](int i) { return std::sin(i); }), 1, 0, 6, 2, 0.5f, 3, 16);
  // A table of 7 rows for a 12-sample signal: the call reports an overflow, yet rows 1..7 of
  // column 1 must match a full run.
  a.wave = TableauOndelette(7, 3);
  a.Lance();
  ASSERT_EQ(a.messages.size(), 1u);
  EXPECT_EQ(a.messages[0].texte, "Erreur probable: dépassement de capacité");
  Appel b(a.y, 1, 0, 6, 2, 0.5f, 3, 16);
  b.Lance();
  for (int32_t i = 1; i <= 7; ++i) EXPECT_EQ(a.wave(i, 1).Re, b.wave(i, 1).Re) << i;
  // Column 2 keeps the replaced table's initial 0, showing the transform stopped after the first
  // column.
  EXPECT_EQ(a.wave(1, 2).Re, 0.0f);
}

TEST(Wavelet, ConstantSignalGivesZeros) {
  // Removing the mean of a constant leaves a zero spectrum, so its range and every coefficient
  // must be exactly 0.
  Appel a(Signal(50, [](int) { return 2.5; }), 1, 0, 6, 2, 0.25f, 8, 64);
  a.Lance();
  ASSERT_TRUE(a.messages.empty());
  EXPECT_EQ(a.spectre.SpectreMin, 0.0f);
  EXPECT_EQ(a.spectre.SpectreMax, 0.0f);
  for (int32_t j = 1; j <= 8; ++j) {
    for (int32_t i = 1; i <= 50; ++i) {
      EXPECT_EQ(a.wave(i, j).Re, 0.0f);
      EXPECT_EQ(a.wave(i, j).Im, 0.0f);
    }
  }
}

TEST(Wavelet, MotherOutOfRangeRunsMorletAndUnpaddedLengthIsAccepted) {
  auto f = [](int i) { return std::cos(0.3 * i); };
  // npad equal to n (32) is accepted, and serves as the Morlet reference for the out-of-range
  // mothers.
  Appel morlet(Signal(32, f), 1, 0, 6, 2, 0.5f, 4, 32);
  morlet.Lance();
  for (int32_t mother : {-1, 3}) {
    Appel a(Signal(32, f), 1, mother, 6, 2, 0.5f, 4, 32);
    a.Lance();
    ASSERT_TRUE(a.messages.empty());
    EXPECT_EQ(a.mother, 0);
    for (int32_t j = 1; j <= 4; ++j) EXPECT_EQ(a.wave(5, j).Re, morlet.wave(5, j).Re);
  }
  // The default parameter is written back.
  Appel d(Signal(32, f), 1, 1, -2, 2, 0.5f, 2, 32);
  d.Lance();
  EXPECT_EQ(d.param, 4.0f);
}

TEST(Wavelet, PureSinePeaksAtItsPeriod) {
  const int32_t n = 512;
  const float dt = 0.01f;
  // Each period P covers many samples at dt = 0.01; the largest modulus over the middle half of
  // the samples, away from the edges, must sit at a scale whose period is within a quarter octave
  // of P.
  for (double P : {0.08, 0.23, 0.9}) {
    Appel a(Signal(n, [&](int i) { return std::sin(2 * kPiD * i * dt / P); }), dt, 0, 6, 2 * dt,
            0.25f, 32, 1024);
    a.Lance();
    ASSERT_TRUE(a.messages.empty());
    int32_t best = 0;
    double bestValue = -1;
    for (int32_t j = 1; j <= 32; ++j) {
      for (int32_t i = n / 4; i <= 3 * n / 4; ++i) {
        double m = std::hypot(a.wave(i, j).Re, a.wave(i, j).Im);
        if (m > bestValue) bestValue = m, best = j;
      }
    }
    EXPECT_LT(std::fabs(std::log2(a.period[best] / P)), 0.25) << P;
  }
}

// Every output of two calls, bit for bit.
void ExpectMemesSorties(const Appel& a, const Appel& b, const std::string& cas) {
  SCOPED_TRACE(cas);
  EXPECT_EQ(a.messages, b.messages);
  EXPECT_EQ(a.mother, b.mother);
  EXPECT_EQ(std::bit_cast<uint32_t>(a.param), std::bit_cast<uint32_t>(b.param));
  auto bits = [](const std::vector<float>& v) {
    std::vector<uint32_t> r;
    for (float x : v) r.push_back(std::bit_cast<uint32_t>(x));
    return r;
  };
  EXPECT_EQ(bits(a.scale), bits(b.scale));
  EXPECT_EQ(bits(a.period), bits(b.period));
  EXPECT_EQ(bits(a.coi), bits(b.coi));
  for (int32_t j = 1; j <= a.in.jtot; ++j) {
    for (int32_t i = 1; i <= a.in.n; ++i) {
      ASSERT_EQ(std::bit_cast<uint64_t>(a.wave(i, j)), std::bit_cast<uint64_t>(b.wave(i, j)))
          << "i " << i << " j " << j;
    }
  }
}

// A transform that takes again the daughters kept by the previous one on
// the same state gives what a transform on a fresh state gives: the same
// scale set again (each wavelet, the default parameter written back), on
// another signal, then another smallest scale, interval, step, parameter or
// number of scales, a set whose last scale fails, and back.
TEST(Wavelet, KeptDaughtersGiveTheOutputsOfAFreshTransform) {
  struct Cas {
    const char* nom;
    int32_t mother;
    float param, dt, s0, dj;
    int32_t jtot;
    double frequence;
  };
  // Each case follows the one before on the kept state, so every change of scale set, wavelet or
  // parameter is met with daughters left by a different set.
  const Cas suite[] = {
      {"Morlet", 0, -1, 0.5f, 1, 0.25f, 24, 0.3},
      {"the same again", 0, -1, 0.5f, 1, 0.25f, 24, 0.3},
      {"another signal", 0, -1, 0.5f, 1, 0.25f, 24, 1.1},
      {"another s0", 0, -1, 0.5f, 1.5f, 0.25f, 24, 0.3},
      {"another dt", 0, -1, 0.25f, 1.5f, 0.25f, 24, 0.3},
      {"another dj", 0, -1, 0.25f, 1.5f, 0.5f, 24, 0.3},
      {"fewer scales", 0, -1, 0.25f, 1.5f, 0.5f, 10, 0.3},
      {"another parameter", 0, 5, 0.25f, 1.5f, 0.5f, 10, 0.3},
      {"Paul", 1, -1, 0.25f, 1.5f, 0.5f, 10, 0.3},
      {"Paul again", 1, -1, 0.25f, 1.5f, 0.5f, 10, 0.3},
      {"Gauss", 2, 3, 0.25f, 1.5f, 0.5f, 10, 0.3},
      {"Gauss again", 2, 3, 0.25f, 1.5f, 0.5f, 10, 0.3},
      {"a failing last scale", 0, 6, 1, 1, 20, 5, 0.3},
      {"the failing set again", 0, 6, 1, 1, 20, 5, 0.3},
      {"Morlet back", 0, -1, 0.5f, 1, 0.25f, 24, 0.3},
  };
  const int32_t n = 300;
  SpectreWavelet garde;
  for (const Cas& c : suite) {
    auto f = [&c](int i) { return std::sin(c.frequence * i) + 0.01 * i; };
    Appel repris(Signal(n, f), c.dt, c.mother, c.param, c.s0, c.dj, c.jtot, 512);
    // repris starts from the state the previous case left, neuf from a fresh one; both must give
    // identical outputs.
    repris.spectre = std::move(garde);
    repris.Lance();
    Appel neuf(Signal(n, f), c.dt, c.mother, c.param, c.s0, c.dj, c.jtot, 512);
    neuf.Lance();
    ExpectMemesSorties(repris, neuf, c.nom);
    // The state moves on to the next case.
    garde = std::move(repris.spectre);
  }
}

// Two threads evaluate and keep the daughters of their own scales, then
// take them again: the columns are those of one thread on a fresh state.
TEST(Wavelet, KeptDaughtersSharedByThreads) {
  const int32_t n = 1000;
  const std::vector<float> y =
      Signal(n, [](int i) { return std::cos(0.05 * i * (1 + i / 900.0)); });
  // n, signal, dt 1, s0 2, dj 0.25, 33 scales, npad 1024.
  EntreeWavelet in{n, y, 1.0f, 2.0f, 0.25f, 33, 1024};
  auto colonnes = [&in](SpectreWavelet& spectre, int threads) {
    std::vector<std::vector<Complexe>> w(34);
    std::vector<float> scale(34), period(34), coi(n + 1);
    std::vector<Message> messages;
    int32_t mother = 0;
    float param = 6.0f;
    const int32_t complets = WaveletParColonnes(
        in, mother, param,
        [&w](int32_t j, std::span<const Complexe> c) { w[j].assign(c.begin() + 1, c.end()); },
        scale, period, coi, spectre, messages, threads);
    EXPECT_EQ(complets, 33);
    return w;
  };
  SpectreWavelet neuf;
  // Reference: one thread on a fresh state.
  const auto attendu = colonnes(neuf, 1);
  SpectreWavelet garde;
  // The first round fills garde from two threads, the second takes the kept daughters again; both
  // rounds must match the reference bit for bit.
  for (int fois = 0; fois < 2; ++fois) {
    const auto w = colonnes(garde, 2);
    for (int32_t j = 1; j <= 33; ++j) {
      ASSERT_EQ(w[j].size(), static_cast<size_t>(n));
      for (int32_t i = 0; i < n; ++i) {
        ASSERT_EQ(std::bit_cast<uint64_t>(w[j][i]), std::bit_cast<uint64_t>(attendu[j][i]))
            << "call " << fois << " j " << j << " i " << i;
      }
    }
  }
}

}  // namespace
