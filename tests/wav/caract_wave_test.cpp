/*
 * Tests the WAV header reader, the sample reader and the range, interval and caption helpers on
 * buffers built by ConstruitWave and then altered byte by byte. Parameterised suites cover three
 * outcomes. In the first, the header reads but the samples are refused with one of three
 * incompatibility messages. In the second, any input gives the read error. In the third, a load
 * succeeds and its series, count and channel step are compared with expected values. A fixture
 * repeats the readers on temporary files and checks that they agree with the in-memory results.
 */
#include "wav/caract_wave.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "wav/wave_octets.h"

namespace {

using Octets = std::vector<uint8_t>;

// The expected errors are the read error for unreadable input and one message per kind of
// incompatible file; the readers' errors are compared against these values.
const Message kLecture{" Erreur de lecture ", "Lecture Waves"};
const Message kLargeur{"Ce programme n'accepte que les échantillons 8 ou 16 bits",
                       "Fichier Incompatible"};
const Message kCanaux{"Ce programme n'accepte que les fichiers mono ou stéréo",
                      "Fichier Incompatible"};
const Message kFormat{"Ce programme n'accepte que les fichiers PCM non compressés",
                      "Fichier Incompatible"};

// Sets only the channel count, sample width and data bytes; every other PlanWave field keeps its
// default until a test overrides it.
PlanWave Plan(uint16_t channels, uint16_t bits, Octets donnees) {
  PlanWave p;
  p.channels = channels;
  p.bitsPerSample = bits;
  p.donnees = std::move(donnees);
  return p;
}

Octets Wave(const PlanWave& p) {
  return ConstruitWave(p);
}

// Writes v little-endian from pos, low byte first, so 0xFFFFFFF0 becomes F0 FF FF FF. pos + 3 must
// lie inside o.
void Ecrit32(Octets& o, size_t pos, uint32_t v) {
  for (int i = 0; i < 4; ++i) o[pos + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The 1-based series without its unused element 0.
std::vector<float> Serie(const SignalWave& s) {
  // SignalLu must hold at least element 0; the reading tests check its size is the series size
  // plus one.
  return std::vector<float>(s.SignalLu.begin() + 1, s.SignalLu.end());
}

// 500 distinct signed values covering both signs and the extremes.
std::vector<int16_t> Rampe500() {
  std::vector<int16_t> v;
  // i * 131 reaches only -32768 + 499 * 131 = 32601, so the last value is set to 32767 to include
  // the top extreme.
  for (int i = 0; i < 500; ++i) v.push_back(static_cast<int16_t>(-32768 + i * 131));
  v[499] = 32767;
  return v;
}
// Converts sample values to the floats the reader stores; every int16_t value is exact as a float.
std::vector<float> EnFloat(const std::vector<int16_t>& v) {
  return std::vector<float>(v.begin(), v.end());
}

// Two 16-bit channels over 6 samples give 12 data bytes after 44 header bytes, so AvgBytes = 44100
// * 2 * 2 = 176400, Align = 2 * 2 = 4 and RiffSize = 36 + 12 = 48, the file length minus 8.
TEST(WaveEntete, CanonicalHeaderIsTheFirst44Bytes) {
  PlanWave p = Plan(2, 16, OctetsPcm16({1, -1, 2, -2, 3, -3}));
  p.sampleRate = 44100;
  const Octets o = Wave(p);
  ASSERT_EQ(o.size(), 44u + 12u);
  const auto lu = LitEnteteWave(o);
  ASSERT_TRUE(lu.ok());
  const FichierWave& f = lu.valeur();
  WaveEntete attendu;
  attendu.Signature = "RIFF";
  attendu.RiffSize = 36 + 12;
  attendu.Type = "WAVE";
  attendu.Fmtchunk = "fmt ";
  attendu.FmtSize = 16;
  attendu.Format = 1;
  attendu.Channels = 2;
  attendu.SampleRate = 44100;
  attendu.AvgBytes = 176400;
  attendu.Align = 4;
  attendu.BitsPerSample = 16;
  attendu.Datachunk = "data";
  attendu.DataSize = 12;
  EXPECT_EQ(f.entete, attendu);
  EXPECT_TRUE(f.pcm);
  EXPECT_EQ(f.longueurFichier, 56);
  EXPECT_EQ(f.longueurEntete, 44);
  EXPECT_EQ(f.OctetsApresEntete, 12);
  EXPECT_EQ(f.octetsDonnees, 12);
  EXPECT_FALSE(Incompatibilite(f));
}

// LIST carries 13 bytes padded to 14, so it takes 8 + 14 = 22 bytes; fact takes 8 + 4 = 12.
TEST(WaveEntete, ChunksBeforeTheDataMoveTheHeaderLength) {
  PlanWave p = Plan(1, 8, {10, 20, 30});
  p.chunksAvantDonnees = {{"LIST", Octets(13, 'x')}, {"fact", {3, 0, 0, 0}}};
  const auto lu = LitEnteteWave(Wave(p));
  ASSERT_TRUE(lu.ok());
  const FichierWave& f = lu.valeur();
  // 36 + LIST (8 + 13 + pad) + fact (8 + 4) + data header.
  EXPECT_EQ(f.longueurEntete, 36 + 22 + 12 + 8);
  EXPECT_EQ(f.entete.Datachunk, "data");
  EXPECT_EQ(f.entete.DataSize, 3);
  EXPECT_EQ(f.OctetsApresEntete, 4);  // 3 samples and the pad byte
  EXPECT_EQ(f.octetsDonnees, 3);
}

// The stored 0xFFFFFFFF shows as the signed -1 in DataSize, while octetsDonnees is limited to the
// 4 bytes actually present after the header.
TEST(WaveEntete, ForgedSizesAreShownAsStoredAndCappedForReading) {
  PlanWave p = Plan(1, 16, OctetsPcm16({1, 2}));
  p.dataSize = 0xFFFFFFFFu;
  p.riffSize = 0x7FFFFFFFu;
  const auto lu = LitEnteteWave(Wave(p));
  ASSERT_TRUE(lu.ok());
  EXPECT_EQ(lu.valeur().entete.DataSize, -1);
  EXPECT_EQ(lu.valeur().entete.RiffSize, 0x7FFFFFFF);
  EXPECT_EQ(lu.valeur().octetsDonnees, 4);
}

// Format 0xFFFE shows as the signed -2, and the 40-byte fmt chunk gives a header of 12 + 8 + 40 +
// 8 = 68 bytes. Its PCM subformat still marks the file as PCM.
TEST(WaveEntete, ExtensibleFormatWithPcmSubformatIsPcm) {
  PlanWave p = Plan(2, 16, OctetsPcm16({5, 6}));
  p.format = 0xFFFE;
  const auto lu = LitEnteteWave(Wave(p));
  ASSERT_TRUE(lu.ok());
  EXPECT_EQ(lu.valeur().entete.Format, -2);
  EXPECT_EQ(lu.valeur().entete.FmtSize, 40);
  EXPECT_TRUE(lu.valeur().pcm);
  EXPECT_EQ(lu.valeur().longueurEntete, 68);
}

// Files of a kind the workbench cannot load still show their header; the
// refusal comes with the load.
struct CasIncompatible {
  const char* nom;
  uint16_t format;
  uint16_t channels;
  uint16_t bits;
  // sousFormat is 1 in every case except extensibleFloat, whose 3 is expected to give the format
  // message.
  uint16_t sousFormat;
  Message erreur;
};

class WaveIncompatible : public testing::TestWithParam<CasIncompatible> {};

TEST_P(WaveIncompatible, HeaderReadsButSamplesAreRefused) {
  const CasIncompatible& c = GetParam();
  // 48 bytes of 0x11 make a data chunk whatever the sample width, so only the format fields differ
  // between cases.
  PlanWave p = Plan(c.channels, c.bits, Octets(48, 0x11));
  p.format = c.format;
  p.sousFormat = c.sousFormat;
  const Octets o = Wave(p);
  const auto lu = LitEnteteWave(o);
  ASSERT_TRUE(lu.ok());
  EXPECT_EQ(lu.valeur().entete.BitsPerSample, c.bits);
  EXPECT_EQ(Incompatibilite(lu.valeur()), c.erreur);
  // For every channel choice the count is the empty CompteWave, and the sample read fails with the
  // same message the header check gives.
  for (ChoixCanal choix : {ChoixCanal::Premier, ChoixCanal::Entrelaces, ChoixCanal::Second}) {
    EXPECT_EQ(NombreEchantillons(lu.valeur(), choix), CompteWave{});
    const auto s = LitSignalWave(o, choix);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.erreur(), c.erreur);
  }
}

// Some cases fail two checks, and the expected message shows which one is reported. Three channels
// at 24 bits and float at 32 bits both expect the width message.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaveIncompatible,
    testing::Values(CasIncompatible{"bits24", 1, 1, 24, 1, kLargeur},
                    CasIncompatible{"bits24ThreeChannels", 1, 3, 24, 1, kLargeur},
                    CasIncompatible{"float32", 3, 1, 32, 1, kLargeur},
                    CasIncompatible{"bits0", 1, 1, 0, 1, kLargeur},
                    CasIncompatible{"threeChannels", 1, 3, 16, 1, kCanaux},
                    CasIncompatible{"noChannel", 1, 0, 8, 1, kCanaux},
                    CasIncompatible{"aLaw", 6, 1, 8, 1, kFormat},
                    CasIncompatible{"adpcm16", 2, 2, 16, 1, kFormat},
                    CasIncompatible{"extensibleFloat", 0xFFFE, 2, 16, 3, kFormat}),
    [](const auto& info) { return std::string(info.param.nom); });

// Inputs that are not readable WAV files: the read error, never a crash.
struct CasIllisible {
  const char* nom;
  Octets octets;
};

// A 16-bit mono file of four samples, with 44 header bytes and 8 data bytes, is the base that the
// forging helpers alter.
Octets Canonique() {
  return Wave(Plan(1, 16, OctetsPcm16({1, 2, 3, 4})));
}
// Keeps the first n bytes; n = 12 keeps only the RIFF tag, its size and WAVE.
Octets Tronque(Octets o, size_t n) {
  o.resize(n);
  return o;
}
Octets AvecTaux(uint32_t taux) {
  PlanWave p = Plan(1, 16, OctetsPcm16({1}));
  p.sampleRate = taux;
  return Wave(p);
}
// With a 4-byte LIST placed at offset 36, right after the 24-byte fmt chunk, the LIST size field
// starts at 40. The value 0xFFFFFFF0 then points far past the end of the buffer.
Octets TailleListeForgee() {
  PlanWave p = Plan(1, 8, {1, 2, 3});
  p.chunksAvantDonnees = {{"LIST", Octets(4, 0)}};
  Octets o = Wave(p);
  Ecrit32(o, 40, 0xFFFFFFF0u);  // the LIST size field
  return o;
}
// Offset 16 is the fmt chunk's size field, after the 12-byte RIFF header and the 4-byte fmt tag.
Octets TailleFmt(uint32_t taille) {
  Octets o = Canonique();
  Ecrit32(o, 16, taille);
  return o;
}
// In the canonical file the data tag starts at 36, right after the fmt chunk.
Octets SansDonnees() {
  Octets o = Canonique();
  o[36] = 'D';  // "Data" is not the data chunk
  return o;
}
Octets SansFormat() {
  Octets o = Canonique();
  // Offset 12 holds the first letter of the fmt tag; changing its case leaves no "fmt " chunk in
  // the file.
  o[12] = 'F';
  return o;
}
// A seeded mt19937 gives the same bytes for a seed on every run, so a failing case reproduces.
Octets Hasard(size_t n, unsigned graine) {
  std::mt19937 gen(graine);
  Octets o(n);
  for (auto& b : o) b = static_cast<uint8_t>(gen());
  return o;
}
// A valid 12-byte RIFF start over 4000 random bytes gets past the RIFF tag; the test expects the
// rest to be rejected.
Octets RiffHasard() {
  Octets o = Hasard(4000, 7);
  const Octets debut = Tronque(Canonique(), 12);
  std::copy(debut.begin(), debut.end(), o.begin());
  return o;
}

class WaveIllisible : public testing::TestWithParam<CasIllisible> {};

TEST_P(WaveIllisible, GivesTheReadError) {
  // The same bytes must give kLecture from both the header reader and the sample reader.
  const Octets& o = GetParam().octets;
  const auto lu = LitEnteteWave(o);
  ASSERT_FALSE(lu.ok());
  EXPECT_EQ(lu.erreur(), kLecture);
  const auto s = LitSignalWave(o, ChoixCanal::Entrelaces);
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.erreur(), kLecture);
}

// zeroRate and negativeRate, where 0x80000000 is read as a signed rate, are expected to be read
// errors rather than incompatibilities.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaveIllisible,
    testing::Values(
        CasIllisible{"empty", {}}, CasIllisible{"riffOnly", Tronque(Canonique(), 12)},
        CasIllisible{"cutInFormat", Tronque(Canonique(), 30)},
        CasIllisible{"cutBeforeDataHeader", Tronque(Canonique(), 40)},
        CasIllisible{"zeroRate", AvecTaux(0)}, CasIllisible{"negativeRate", AvecTaux(0x80000000u)},
        CasIllisible{"listSizePastEnd", TailleListeForgee()},
        CasIllisible{"formatTooShort", TailleFmt(14)},
        CasIllisible{"formatSizePastEnd", TailleFmt(0xFFFFFFF0u)},
        CasIllisible{"noDataChunk", SansDonnees()}, CasIllisible{"noFormatChunk", SansFormat()},
        CasIllisible{"garbage", Hasard(4000, 1)}, CasIllisible{"riffThenGarbage", RiffHasard()}),
    [](const auto& info) { return std::string(info.param.nom); });

// Loads that succeed: the series, its count and step, for each choice.
struct CasLecture {
  const char* nom;
  Octets octets;
  ChoixCanal choix;
  std::vector<float> serie;
  // pasCanal is 2 for mixed stereo and 1 in every other case, including mono with the mixed or
  // second-channel choice.
  int pasCanal;
};

const Octets kStereo8 = {11, 21, 12, 22, 13, 23};  // L1 R1 L2 R2 L3 R3
// The stereo pairs include both 16-bit extremes, one in each channel, so each channel's sign
// handling is checked.
const std::vector<int16_t> kStereo16 = {-300, 300, 32767, -32768, 7, -7};

// LIST of 9 bytes is padded to 10, so the two chunks push the data start back by 8 + 10 + 8 + 4 =
// 30 bytes.
Octets AvecChunks(const Octets& donnees, uint16_t channels, uint16_t bits) {
  PlanWave p = Plan(channels, bits, donnees);
  p.chunksAvantDonnees = {{"LIST", Octets(9, 'i')}, {"fact", {7, 0, 0, 0}}};
  return Wave(p);
}
// Writes taille as the data chunk size while the buffer keeps only donnees, so a size can be
// larger or smaller than the bytes present.
Octets AvecTailleDonnees(const Octets& donnees, uint32_t taille) {
  PlanWave p = Plan(1, 8, donnees);
  p.dataSize = taille;
  return Wave(p);
}
// The three 8-bit samples end with a pad byte, followed by a 12-byte LIST chunk. The expected
// series {1, 2, 3} shows that neither the pad nor the LIST bytes count as samples.
Octets SuiviDUnChunk() {
  Octets o = Wave(Plan(1, 8, {1, 2, 3}));  // ends with the pad byte
  const Octets liste = {'L', 'I', 'S', 'T', 4, 0, 0, 0, 9, 9, 9, 9};
  o.insert(o.end(), liste.begin(), liste.end());
  return o;
}

class WaveLecture : public testing::TestWithParam<CasLecture> {};

// Also checks that NombreEchantillons, which works from the header alone, predicts the same count
// and step as the full read.
TEST_P(WaveLecture, ReadsTheSeries) {
  const CasLecture& c = GetParam();
  const auto lu = LitSignalWave(c.octets, c.choix);
  ASSERT_TRUE(lu.ok()) << lu.erreur().texte;
  const SignalWave& s = lu.valeur();
  EXPECT_EQ(s.Nreel, static_cast<int32_t>(c.serie.size()));
  EXPECT_EQ(s.SignalLu.size(), c.serie.size() + 1);
  EXPECT_EQ(Serie(s), c.serie);
  EXPECT_EQ(s.PasCanal, c.pasCanal);
  const auto entete = LitEnteteWave(c.octets);
  ASSERT_TRUE(entete.ok());
  EXPECT_EQ(NombreEchantillons(entete.valeur(), c.choix),
            (CompteWave{static_cast<int64_t>(c.serie.size()), c.pasCanal}));
}

// mono8Unshifted expects 8-bit samples kept as 0..255 rather than centred on zero. The cuts leave
// incomplete frames. At 49 bytes a mono 16-bit file keeps 5 data bytes, which is two whole
// samples. At 50 bytes a stereo 16-bit file keeps 6 bytes, one whole frame plus a lone sample, so
// the mixed series is {1, 2}. At 49 bytes a stereo 8-bit file keeps 5 bytes, two whole frames, so
// the second channel is {21, 22}.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaveLecture,
    testing::Values(
        CasLecture{"mono16Of1000Bytes", Wave(Plan(1, 16, OctetsPcm16(Rampe500()))),
                   ChoixCanal::Premier, EnFloat(Rampe500()), 1},
        CasLecture{"mono8Unshifted",
                   Wave(Plan(1, 8, {0, 1, 127, 128, 255})),
                   ChoixCanal::Premier,
                   {0, 1, 127, 128, 255},
                   1},
        CasLecture{"mono8Silence", Wave(Plan(1, 8, Octets(6, 128))), ChoixCanal::Premier,
                   std::vector<float>(6, 128.0f), 1},
        CasLecture{"monoIgnoresSecondChannelChoice",
                   Wave(Plan(1, 8, {4, 5})),
                   ChoixCanal::Second,
                   {4, 5},
                   1},
        CasLecture{
            "monoIgnoresMixChoice", Wave(Plan(1, 8, {4, 5})), ChoixCanal::Entrelaces, {4, 5}, 1},
        CasLecture{
            "stereo8First", Wave(Plan(2, 8, kStereo8)), ChoixCanal::Premier, {11, 12, 13}, 1},
        CasLecture{
            "stereo8Second", Wave(Plan(2, 8, kStereo8)), ChoixCanal::Second, {21, 22, 23}, 1},
        CasLecture{"stereo8Mixed",
                   Wave(Plan(2, 8, kStereo8)),
                   ChoixCanal::Entrelaces,
                   {11, 21, 12, 22, 13, 23},
                   2},
        CasLecture{"stereo16First",
                   Wave(Plan(2, 16, OctetsPcm16(kStereo16))),
                   ChoixCanal::Premier,
                   {-300, 32767, 7},
                   1},
        CasLecture{"stereo16Second",
                   Wave(Plan(2, 16, OctetsPcm16(kStereo16))),
                   ChoixCanal::Second,
                   {300, -32768, -7},
                   1},
        CasLecture{"stereo16Mixed", Wave(Plan(2, 16, OctetsPcm16(kStereo16))),
                   ChoixCanal::Entrelaces, EnFloat(kStereo16), 2},
        CasLecture{"listAndFactBeforeData",
                   AvecChunks(kStereo8, 2, 8),
                   ChoixCanal::Entrelaces,
                   {11, 21, 12, 22, 13, 23},
                   2},
        CasLecture{"listAndFactBeforeData16",
                   AvecChunks(OctetsPcm16({-5, 9}), 1, 16),
                   ChoixCanal::Premier,
                   {-5, 9},
                   1},
        CasLecture{
            "chunkAfterDataIsNotSamples", SuiviDUnChunk(), ChoixCanal::Premier, {1, 2, 3}, 1},
        CasLecture{"dataSizePastEndIsCapped",
                   AvecTailleDonnees({1, 2, 3, 4}, 1000),
                   ChoixCanal::Premier,
                   {1, 2, 3, 4},
                   1},
        CasLecture{"hugeDataSizeIsCapped",
                   AvecTailleDonnees({1, 2}, 0xFFFFFFFFu),
                   ChoixCanal::Premier,
                   {1, 2},
                   1},
        CasLecture{"smallerDataSizeLimits",
                   AvecTailleDonnees({1, 2, 3, 4}, 2),
                   ChoixCanal::Premier,
                   {1, 2},
                   1},
        CasLecture{"emptyData", Wave(Plan(1, 16, {})), ChoixCanal::Premier, {}, 1},
        CasLecture{"oddBytesMono16",
                   Tronque(Wave(Plan(1, 16, OctetsPcm16({100, 200, 300}))), 49),
                   ChoixCanal::Premier,
                   {100, 200},
                   1},
        CasLecture{"partialFrameStereo16",
                   Tronque(Wave(Plan(2, 16, OctetsPcm16({1, 2, 3, 4}))), 50),
                   ChoixCanal::Entrelaces,
                   {1, 2},
                   2},
        CasLecture{"partialFrameStereo8",
                   Tronque(Wave(Plan(2, 8, kStereo8)), 49),
                   ChoixCanal::Second,
                   {21, 22},
                   1}),
    [](const auto& info) { return std::string(info.param.nom); });

// The range depends only on the sample width, even for silent data. Unshifted 8-bit samples get
// -20..275 and 16-bit samples get -35000..35000.
TEST(WaveDessin, RangeIsFixedByTheSampleWidth) {
  const PlageWave p8 = PlageDessinWave(8);
  EXPECT_EQ(p8.LuMax, 275.0f);
  EXPECT_EQ(p8.LuMin, -20.0f);
  const PlageWave p16 = PlageDessinWave(16);
  EXPECT_EQ(p16.LuMax, 35000.0f);
  EXPECT_EQ(p16.LuMin, -35000.0f);

  const auto s8 = LitSignalWave(Wave(Plan(1, 8, Octets(4, 128))), ChoixCanal::Premier);
  ASSERT_TRUE(s8.ok());
  EXPECT_EQ(s8.valeur().plage.LuMax, 275.0f);
  EXPECT_EQ(s8.valeur().plage.LuMin, -20.0f);
  const auto s16 = LitSignalWave(Wave(Plan(2, 16, OctetsPcm16({0, 0}))), ChoixCanal::Premier);
  ASSERT_TRUE(s16.ok());
  EXPECT_EQ(s16.valeur().plage.LuMax, 35000.0f);
  EXPECT_EQ(s16.valeur().plage.LuMin, -35000.0f);
}

// The text is 1 / SampleRate in the Str form: a leading space and no zero before the decimal
// point. So 1 / 8000 gives " .000125" and 1 / 2 gives " .5".
TEST(WaveText5, IsTheSamplingIntervalInStrForm) {
  WaveEntete e;
  e.SampleRate = 8000;
  EXPECT_EQ(Text5Wave(e), " .000125");
  e.SampleRate = 1;
  EXPECT_EQ(Text5Wave(e), " 1");
  e.SampleRate = 2;
  EXPECT_EQ(Text5Wave(e), " .5");
}

TEST(WaveChoix, CaptionsAreTheDialogTexts) {
  EXPECT_STREQ(LegendeCanal(ChoixCanal::Premier), "Un canal mono");
  EXPECT_STREQ(LegendeCanal(ChoixCanal::Entrelaces), "Mixer les deux stereo");
  EXPECT_STREQ(LegendeCanal(ChoixCanal::Second), "2eme canal stereo");
}

// The same readers on files.
class WaveFichier : public testing::Test {
 protected:
  // Each test gets its own directory, named with a random number so separate runs do not share
  // files; TearDown removes it with everything it holds.
  void SetUp() override {
    dossier_ = std::filesystem::temp_directory_path() /
               ("marv_wav_test_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dossier_);
  }
  void TearDown() override { std::filesystem::remove_all(dossier_); }
  // Writes in binary mode; the stream closes before the caller continues, so the file is complete
  // when a reader opens it.
  std::string Ecrit(const std::string& nom, const Octets& o) {
    const auto chemin = dossier_ / nom;
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    return chemin.string();
  }
  std::filesystem::path dossier_;
};

TEST_F(WaveFichier, FileGivesWhatTheBufferGives) {
  // Several read blocks, an odd frame count and a LIST chunk before the data.
  std::vector<int16_t> v(2 * 300001);
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int16_t>(i * 7919u);
  PlanWave p = Plan(2, 16, OctetsPcm16(v));
  p.chunksAvantDonnees = {{"LIST", Octets(27, 'a')}};
  const Octets o = Wave(p);
  const std::string chemin = Ecrit("long.wav", o);

  const auto enteteFichier = LitEnteteWave(chemin);
  ASSERT_TRUE(enteteFichier.ok());
  EXPECT_EQ(enteteFichier.valeur().entete, LitEnteteWave(o).valeur().entete);
  EXPECT_EQ(enteteFichier.valeur().longueurFichier, static_cast<int64_t>(o.size()));
  // The 27-byte LIST is padded to 28, so the header is 36 + 8 + 28 + 8 = 80 bytes.
  EXPECT_EQ(enteteFichier.valeur().longueurEntete, 36 + 8 + 28 + 8);

  for (ChoixCanal choix : {ChoixCanal::Premier, ChoixCanal::Entrelaces, ChoixCanal::Second}) {
    const auto deFichier = LitSignalWave(chemin, choix);
    const auto deMemoire = LitSignalWave(o, choix);
    ASSERT_TRUE(deFichier.ok());
    ASSERT_TRUE(deMemoire.ok());
    EXPECT_EQ(deFichier.valeur().Nreel, deMemoire.valeur().Nreel);
    EXPECT_EQ(deFichier.valeur().PasCanal, deMemoire.valeur().PasCanal);
    EXPECT_TRUE(deFichier.valeur().SignalLu == deMemoire.valeur().SignalLu);
  }
  // The mixed read keeps every sample, so its count is the whole vector and its last element is
  // the last value written.
  const auto mixe = LitSignalWave(chemin, ChoixCanal::Entrelaces);
  EXPECT_EQ(mixe.valeur().Nreel, static_cast<int32_t>(v.size()));
  EXPECT_EQ(mixe.valeur().SignalLu.back(), static_cast<float>(v.back()));
}

// A missing path, a directory and a file cut at 20 bytes all give the read error. A 24-bit file
// still has a readable header, but reading its samples gives the width message.
TEST_F(WaveFichier, MissingTruncatedOrDirectoryGivesTheReadError) {
  EXPECT_EQ(LitEnteteWave((dossier_ / "absent.wav").string()).erreur(), kLecture);
  EXPECT_EQ(LitSignalWave((dossier_ / "absent.wav").string(), ChoixCanal::Premier).erreur(),
            kLecture);
  EXPECT_EQ(LitEnteteWave(dossier_.string()).erreur(), kLecture);
  const std::string court = Ecrit("court.wav", Tronque(Canonique(), 20));
  EXPECT_EQ(LitEnteteWave(court).erreur(), kLecture);
  const std::string incompatible = Ecrit("24.wav", Wave(Plan(1, 24, Octets(9, 0))));
  EXPECT_TRUE(LitEnteteWave(incompatible).ok());
  EXPECT_EQ(LitSignalWave(incompatible, ChoixCanal::Premier).erreur(), kLargeur);
}

}  // namespace
