/*
 * Exercises ChoixCouleursLogic, which writes level colours straight into the ColourScale it was
 * built on. Each test creates a fresh scale and dialog, picks a preset scheme, a mix mode or
 * swatches, and sets the level count as text. It then reads levels back through Niveaux or Niveau.
 * The level count and the value mapping reach the scale only through Accepte, but the level
 * colours are already written before that, and several tests rely on this.
 */
#include "dialogs/colour_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Rgb = std::tuple<int, int, int>;

// Levels are numbered from 1, so the first n levels are indices 1 to n; index 0 is not read here.
std::vector<Rgb> Niveaux(const ColourScale& s, int n) {
  std::vector<Rgb> out;
  for (int k = 1; k <= n; ++k) out.emplace_back(s.Rouge[k], s.Vert[k], s.Bleu[k]);
  return out;
}

// Each enum value is cast and used directly as the index of its caption.
TEST(ChoixCouleurs, CaptionsOfPresetsAndMixModes) {
  EXPECT_EQ(kSchemasCouleurs[static_cast<int>(SchemaCouleurs::Rainbow)], "Rainbow");
  EXPECT_EQ(kSchemasCouleurs[static_cast<int>(SchemaCouleurs::Fiery)], "Fiery");
  EXPECT_EQ(kSchemasCouleurs[static_cast<int>(SchemaCouleurs::Earth)], "Earth");
  EXPECT_EQ(kSchemasCouleurs[static_cast<int>(SchemaCouleurs::Marine)], "Marine");
  EXPECT_EQ(kMelangesCouleurs[static_cast<int>(MelangeCouleurs::DeuxLineaire)], "2 Color Linear");
  EXPECT_EQ(kMelangesCouleurs[static_cast<int>(MelangeCouleurs::TroisLineaire)], "3 Color Linear");
  EXPECT_EQ(kMelangesCouleurs[static_cast<int>(MelangeCouleurs::TroisAutomatique)],
            "3 Color Automatic Mix");
  EXPECT_EQ(kMelangesCouleurs[static_cast<int>(MelangeCouleurs::TroisManuel)],
            "3 Color Manual Mix");
}

TEST(HextoDecimal, HexadecimalDigitsOrZero) {
  const std::pair<const char*, int32_t> cases[] = {
      {"FF", 255},      {"ff", 255}, {"0A", 10}, {"A", 10}, {"80", 128},
      {"00", 0},        {"", 0},     {"G1", 0},  {"1 ", 0}, {"FFFFFF", 16777215},
      {"123456789", 0},
  };
  // Digits are read case-insensitively. An empty string, a non-hex character, a trailing space or
  // nine digits all give 0, whereas six digits give 16777215.
  for (const auto& [text, value] : cases) EXPECT_EQ(HextoDecimal(text), value) << text;
}

// Every worked example: a way to reach the dialog state, the level count and
// the levels expected.
struct Exemple {
  const char* name;
  // Puts a fresh dialog into the state under test before the level count is applied.
  void (*prepare)(ChoixCouleursLogic&);
  // The level count as typed into the dialog's field.
  const char* levels;
  std::vector<Rgb> expected;
};

void Rainbow(ChoixCouleursLogic& d) {
  d.ChoisitSchema(SchemaCouleurs::Rainbow);
}
void Marine(ChoixCouleursLogic& d) {
  d.ChoisitSchema(SchemaCouleurs::Marine);
}
// Loads the dialog's starting state.
void Defaut(ChoixCouleursLogic& d) {
  d.Charge_FeuilleCouleurs();
}
void DeuxCouleurs(ChoixCouleursLogic& d) {
  d.ChoisitMelange(MelangeCouleurs::DeuxLineaire);
}
void TroisCouleurs(ChoixCouleursLogic& d) {
  d.ChoisitMelange(MelangeCouleurs::TroisLineaire);
}

TEST(ColorScale, WorkedExamples) {
  // Rainbow 2 and 3 begin at (0, 255, 128) while Rainbow 5 begins at (0, 0, 255), so the first
  // level depends on the count, not only on the first swatch.
  const Exemple cases[] = {
      {"2 Color Linear, blue to red",
       DeuxCouleurs,
       "4",
       {{0, 0, 255}, {43, 0, 213}, {170, 0, 85}, {213, 0, 43}}},
      {"3 Color Linear, initial swatches",
       TroisCouleurs,
       "4",
       {{0, 0, 255}, {0, 85, 170}, {85, 170, 0}, {170, 85, 0}}},
      {"Rainbow 5",
       Rainbow,
       "5",
       {{0, 0, 255}, {0, 255, 128}, {128, 255, 0}, {255, 170, 0}, {255, 85, 0}}},
      {"Rainbow 2", Rainbow, "2", {{0, 255, 128}, {255, 128, 0}}},
      {"Rainbow 3", Rainbow, "3", {{0, 255, 128}, {128, 255, 0}, {255, 128, 0}}},
      {"default 8",
       Defaut,
       "8",
       {{0, 255, 255},
        {0, 170, 255},
        {85, 0, 255},
        {170, 0, 255},
        {255, 0, 170},
        {255, 0, 85},
        {255, 85, 0},
        {255, 170, 0}}},
      {"Marine 4", Marine, "4", {{128, 128, 255}, {85, 119, 203}, {85, 152, 109}, {170, 203, 119}}},
  };
  // Each case starts from a new scale, so no levels carry over from an earlier case; only the
  // first size() levels are compared.
  for (const Exemple& c : cases) {
    SCOPED_TRACE(c.name);
    ColourScale scale;
    ChoixCouleursLogic d(scale);
    c.prepare(d);
    d.SetTxtLevels(c.levels);
    d.ColorScale();
    EXPECT_EQ(Niveaux(scale, static_cast<int>(c.expected.size())), c.expected);
  }
}

TEST(ColorScale, TwoColourModeComputesTheHiddenMiddleAnchor) {
  ColourScale scale;
  ChoixCouleursLogic d(scale);
  d.ChoisitMelange(MelangeCouleurs::DeuxLineaire);
  // In two-colour mode only swatch 2 is shown; swatches 1 and 3 are hidden.
  EXPECT_FALSE(d.TeinteVisible(1));
  EXPECT_FALSE(d.TeinteVisible(3));
  EXPECT_TRUE(d.TeinteVisible(2));
  d.SetTxtLevels("3");
  d.ColorScale();
  const std::vector<Rgb> before = Niveaux(scale, 3);
  // Changing hidden swatch 1 leaves every level as it was, so the middle anchor does not come from
  // that swatch.
  d.ChoisitTeinte(1, RGB(12, 200, 99));
  EXPECT_EQ(Niveaux(scale, 3), before);
  // h = 1: level 2 is the middle anchor plus a third of the way to red.
  EXPECT_EQ(before[1], Rgb(128 + 42, 0, 128 - 43));
}

TEST(Charge_FeuilleCouleurs, DefaultScaleIsFieryReversedWithAHundredLevels) {
  ColourScale scale;
  ChoixCouleursLogic d(scale);
  d.Charge_FeuilleCouleurs();
  EXPECT_EQ(d.TxtLevels(), "100");
  EXPECT_EQ(d.Schema(), SchemaCouleurs::Fiery);
  EXPECT_EQ(d.Melange(), MelangeCouleurs::TroisManuel);
  const Couleur anchors[] = {RGB(0, 255, 255), RGB(255, 0, 255), RGB(255, 255, 0), RGB(0, 0, 255),
                             RGB(255, 0, 0)};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(d.Teinte(i), anchors[i]) << i;
    EXPECT_TRUE(d.TeinteVisible(i)) << i;
  }
  EXPECT_EQ(scale.NbCouleurs, 0);  // published only by "Accepte"
  // The level colours are written on load even though the count is not yet published. The first
  // levels step green down by 10 from cyan, and level 100 stops at (255, 245, 0), one step short
  // of the yellow swatch.
  const std::vector<Rgb> levels = Niveaux(scale, 100);
  EXPECT_EQ(levels[0], Rgb(0, 255, 255));
  EXPECT_EQ(levels[1], Rgb(0, 245, 255));
  EXPECT_EQ(levels[2], Rgb(0, 235, 255));
  EXPECT_EQ(levels[99], Rgb(255, 245, 0));
  d.Accepte();
  EXPECT_EQ(scale.NbCouleurs, 100);
}

TEST(NiveauxValides, OutOfRangeOrNonNumericCountsBecomeAHundred) {
  const std::pair<const char*, const char*> cases[] = {
      {"1", "100"},   {"0", "100"},   {"201", "100"}, {"2", "2"},           {"200", "200"},
      {"abc", "100"}, {"", "100"},    {"-5", "100"},  {"1e9", "100"},       {"99999999999", "100"},
      {"2.5", "2.5"}, {"1.5", "1.5"}, {" 37", " 37"}, {"150abc", "150abc"},
  };
  // A count that is outside 2 to 200, or unreadable, puts "100" back in the field. A count that
  // reads as a number in range keeps its text as typed, so "1.5" survives because it rounds to 2,
  // while "1" does not.
  for (const auto& [typed, shown] : cases) {
    SCOPED_TRACE(typed);
    ColourScale scale;
    ChoixCouleursLogic d(scale);
    d.Charge_FeuilleCouleurs();
    d.SetTxtLevels(typed);
    // For each of these entries, Accepte must not throw and must publish a count between 2 and
    // 200.
    EXPECT_NO_THROW(d.Accepte());
    EXPECT_EQ(d.TxtLevels(), shown);
    EXPECT_GE(scale.NbCouleurs, 2);
    EXPECT_LE(scale.NbCouleurs, 200);
  }
  ColourScale scale;
  ChoixCouleursLogic d(scale);
  d.SetTxtLevels("2.5");  // halves to even
  EXPECT_EQ(d.NiveauxValides(), 2);
  d.SetTxtLevels("3.5");
  // 3.5 goes up to 4, its even neighbour, just as 2.5 went down to 2.
  EXPECT_EQ(d.NiveauxValides(), 4);
  // Characters after the leading number are ignored.
  d.SetTxtLevels("150abc");
  EXPECT_EQ(d.NiveauxValides(), 150);
}

TEST(ChoisitSchema, EveryPresetResetsTheCountToAHundred) {
  for (SchemaCouleurs s : {SchemaCouleurs::Rainbow, SchemaCouleurs::Fiery, SchemaCouleurs::Earth,
                           SchemaCouleurs::Marine}) {
    ColourScale scale;
    ChoixCouleursLogic d(scale);
    // Any preset discards a count typed earlier.
    d.SetTxtLevels("7");
    d.ChoisitSchema(s);
    EXPECT_EQ(d.TxtLevels(), "100");
  }
}

TEST(ChoisitMelange, ManualMixSeedsSwatchesThreeAndFourFromTheOthers) {
  ColourScale scale;
  ChoixCouleursLogic d(scale);
  d.ChoisitTeinte(0, RGB(10, 200, 0));
  d.ChoisitTeinte(1, RGB(50, 20, 30));
  d.ChoisitTeinte(2, RGB(0, 0, 250));
  // With these swatches, swatch 3 comes out as (50, 200, 30) and swatch 4 as (50, 20, 250): the
  // per-channel larger value of swatches 0 and 1, and of swatches 1 and 2.
  d.ChoisitMelange(MelangeCouleurs::TroisManuel);
  EXPECT_EQ(d.Teinte(3), RGB(50, 200, 30));
  EXPECT_EQ(d.Teinte(4), RGB(50, 20, 250));
  EXPECT_TRUE(d.TeinteVisible(3));
  // Automatic mix hides swatches 3 and 4 again but keeps swatch 1 shown.
  d.ChoisitMelange(MelangeCouleurs::TroisAutomatique);
  EXPECT_FALSE(d.TeinteVisible(3));
  EXPECT_FALSE(d.TeinteVisible(4));
  EXPECT_TRUE(d.TeinteVisible(1));
}

TEST(ColorScale, OddNumberOfHexDigitsSplitsFromTheRight) {
  // (255, 255, 10) is the five digits AFFFF.
  ColourScale scale;
  ChoixCouleursLogic d(scale);
  d.ChoisitMelange(MelangeCouleurs::TroisLineaire);
  d.ChoisitTeinte(0, RGB(255, 255, 10));
  // With two levels, level 1 must equal swatch 0 exactly, so any channel misread from its
  // five-digit hex form shows up here.
  d.SetTxtLevels("2");
  d.ColorScale();
  EXPECT_EQ(Niveaux(scale, 1), (std::vector<Rgb>{{255, 255, 10}}));
}

TEST(Inverse, TwiceGivesBackTheSwatches) {
  ColourScale scale;
  ChoixCouleursLogic d(scale);
  d.ChoisitSchema(SchemaCouleurs::Earth);
  std::vector<Couleur> before;
  for (int i = 0; i < 5; ++i) before.push_back(d.Teinte(i));
  const std::vector<Rgb> levels = Niveaux(scale, 100);
  // Reversing swaps swatch 0 with swatch 2 and swatch 3 with swatch 4, while swatch 1 stays put.
  d.Inverse();
  EXPECT_EQ(d.Teinte(0), before[2]);
  EXPECT_EQ(d.Teinte(1), before[1]);
  EXPECT_EQ(d.Teinte(3), before[4]);
  d.Inverse();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(d.Teinte(i), before[i]);
  // After two reversals, the levels match the originals as well as the swatches.
  EXPECT_EQ(Niveaux(scale, 100), levels);
}

TEST(ColorScale, LevelsAboveTheCountKeepTheirOlderValues) {
  ColourScale scale;
  ChoixCouleursLogic d(scale);
  d.Charge_FeuilleCouleurs();
  const std::vector<Rgb> hundred = Niveaux(scale, 100);
  d.SetTxtLevels("10");
  d.ColorScale();
  // Recomputing with 10 levels rewrites only levels 1 to 10; level 51 still holds its value from
  // the 100-level scale.
  EXPECT_EQ(Niveaux(scale, 100)[50], hundred[50]);
  EXPECT_NE(Niveaux(scale, 10), std::vector<Rgb>(hundred.begin(), hundred.begin() + 10));
}

TEST(NiveauSousPointeur, RoundsThePointerHeightToALevel) {
  // Heights round to the nearest level, with halves going to even (2.5 gives level 2). Very large
  // heights are capped at 32767.
  EXPECT_EQ(ChoixCouleursLogic::NiveauSousPointeur(36.6), "Niveau 37");
  EXPECT_EQ(ChoixCouleursLogic::NiveauSousPointeur(2.5), "Niveau 2");
  EXPECT_EQ(ChoixCouleursLogic::NiveauSousPointeur(1e9), "Niveau 32767");
}

}  // namespace

namespace {

TEST(ChoixCouleurs, TableSchemesFollowThePresetsAndReverseTheSameWay) {
  EXPECT_EQ(kSchemasCouleurs[static_cast<int>(SchemaCouleurs::Viridis)], "Viridis");
  EXPECT_EQ(kSchemasCouleurs[static_cast<int>(SchemaCouleurs::Gris)], "Niveaux de gris");
  ColourScale s;
  ChoixCouleursLogic d(s);
  d.Charge_FeuilleCouleurs();
  const Couleur swatch0 = d.Teinte(0);
  d.SetTxtLevels("7");
  // A table scheme also resets the count to 100 and fills the levels from its table: level 1 from
  // the first entry and level 100 from the last.
  d.ChoisitSchema(SchemaCouleurs::Viridis);
  EXPECT_EQ(d.TxtLevels(), "100");
  EXPECT_EQ(s.Niveau(1), RGB(68, 1, 84));  // the table's first entry
  EXPECT_EQ(s.Niveau(100), RGB(253, 231, 37));
  d.Inverse();
  EXPECT_EQ(s.Niveau(1), RGB(253, 231, 37));
  EXPECT_EQ(s.Niveau(100), RGB(68, 1, 84));
  d.Inverse();  // twice: as it was
  EXPECT_EQ(s.Niveau(1), RGB(68, 1, 84));
  d.SetTxtLevels("2");
  d.Accepte();
  EXPECT_EQ(s.NbCouleurs, 2);
  // With only 2 levels, level 2 still takes the table's last entry, so both ends of the table
  // reach the ends of the scale for either count.
  EXPECT_EQ(s.Niveau(2), RGB(253, 231, 37));
  // Choosing a swatch colour leaves the table for the gradient again.
  d.ChoisitTeinte(0, swatch0);
  EXPECT_NE(s.Niveau(2), RGB(253, 231, 37));
  d.ChoisitSchema(SchemaCouleurs::Gris);
  d.ChoisitMelange(MelangeCouleurs::DeuxLineaire);  // so does a mix mode
  // Couleur holds red in the low byte, green in the next byte and blue above it. Level 1 of the
  // two-colour gradient equals swatch 0.
  EXPECT_EQ(Niveaux(s, 1)[0],
            (Rgb{d.Teinte(0) & 0xFF, (d.Teinte(0) >> 8) & 0xFF, (d.Teinte(0) >> 16) & 0xFF}));
}

TEST(ChoixCouleurs, MappingAndRangeTakeEffectWhenAccepted) {
  ColourScale s;
  ChoixCouleursLogic d(s);
  d.Charge_FeuilleCouleurs();
  d.Accepte();
  // Accepting the loaded state publishes a linear mapping with a dynamic range of 60.
  EXPECT_EQ(s.valeurs.echelle, EchelleValeurs::Lineaire);
  EXPECT_EQ(s.valeurs.dynamique, 60);
  d.ChoisitEchelleValeurs(EchelleValeurs::Decibels);
  d.SetTxtDynamique("80.5");
  // The new mapping and range stay in the dialog until Accepte is called.
  EXPECT_EQ(s.valeurs.echelle, EchelleValeurs::Lineaire);
  d.Accepte();
  EXPECT_EQ(s.valeurs.echelle, EchelleValeurs::Decibels);
  EXPECT_EQ(s.valeurs.dynamique, 80.5);
  // Zero, negative, unreadable, overflowing and empty ranges all fall back to 60, in both the
  // field and the scale.
  for (const char* faux : {"0", "-10", "abc", "1e9", ""}) {
    d.SetTxtDynamique(faux);
    d.Accepte();
    EXPECT_EQ(d.TxtDynamique(), "60") << faux;
    EXPECT_EQ(s.valeurs.dynamique, 60) << faux;
  }
}

}  // namespace
