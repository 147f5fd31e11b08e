/*
 * Checks that the example WAV files under the examples directory read back with the formats and
 * tones they are expected to hold. LitEnteteWave gives the header fields, and LitSignalWave gives
 * the samples of one channel, or of both interleaved, in a 1-based SignalLu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "wav/caract_wave.h"

namespace {

// MARV_EXAMPLES_DIR must expand to a string literal; each test appends a slash and a file name to
// it.
const std::string kExemples = MARV_EXAMPLES_DIR;

// The committed example WAV files load, and hold the tones they are said to.
TEST(WaveExemples, MonoSixteenBitToneLoads) {
  const auto entete = LitEnteteWave(kExemples + "/tone_mono16.wav");
  ASSERT_TRUE(entete.ok());
  EXPECT_EQ(entete.valeur().entete.Channels, 1);
  EXPECT_EQ(entete.valeur().entete.BitsPerSample, 16);
  EXPECT_EQ(entete.valeur().entete.SampleRate, 8000);
  EXPECT_EQ(entete.valeur().longueurEntete, 44);
  // A rate of 8000 Hz gives a sample interval of 1/8000 = 0.000125 s, which Text5Wave writes with
  // a leading blank and no leading zero.
  EXPECT_EQ(Text5Wave(entete.valeur().entete), " .000125");

  const auto s = LitSignalWave(kExemples + "/tone_mono16.wav", ChoixCanal::Premier);
  ASSERT_TRUE(s.ok());
  ASSERT_EQ(s.valeur().Nreel, 8000);
  // 440 Hz of amplitude 16000, to within the rounding to integers.
  for (int i = 1; i <= 8000; i += 97) {
    // SignalLu is 1-based, so element i holds sample i - 1, at time (i - 1) / 8000; the step of 97
    // checks 83 points across the second.
    const double attendu = 16000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * (i - 1) / 8000.0);
    EXPECT_NEAR(s.valeur().SignalLu[i], attendu, 0.5) << i;
  }
}

TEST(WaveExemples, StereoEightBitTonesLoadPerChannel) {
  const std::string chemin = kExemples + "/tones_stereo8.wav";
  const auto gauche = LitSignalWave(chemin, ChoixCanal::Premier);
  const auto droite = LitSignalWave(chemin, ChoixCanal::Second);
  const auto mixe = LitSignalWave(chemin, ChoixCanal::Entrelaces);
  ASSERT_TRUE(gauche.ok() && droite.ok() && mixe.ok());
  EXPECT_EQ(gauche.valeur().Nreel, 4000);
  EXPECT_EQ(droite.valeur().Nreel, 4000);
  EXPECT_EQ(mixe.valeur().Nreel, 8000);
  EXPECT_EQ(mixe.valeur().PasCanal, 2);
  for (int i = 1; i <= 4000; i += 61) {
    // The 8-bit samples are unsigned, so both expected tones are centred on 128.
    const double t = (i - 1) / 8000.0;
    EXPECT_NEAR(gauche.valeur().SignalLu[i],
                128.0 + 100.0 * std::sin(2 * std::numbers::pi * 440 * t), 0.5);
    EXPECT_NEAR(droite.valeur().SignalLu[i],
                128.0 + 100.0 * std::sin(2 * std::numbers::pi * 660 * t), 0.5);
    // Entrelaces keeps the frames interleaved: left at 2i - 1 and right at 2i, each equal to that
    // channel read on its own.
    EXPECT_EQ(mixe.valeur().SignalLu[2 * i - 1], gauche.valeur().SignalLu[i]);
    EXPECT_EQ(mixe.valeur().SignalLu[2 * i], droite.valeur().SignalLu[i]);
  }
}

}  // namespace
