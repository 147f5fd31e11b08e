/*
 * Tests Niveaux, which lists contour levels from a progression code, a min, a max, a step and a
 * table. Code 1 adds the step and accumulates in float, code 2 multiplies by it, and code 3 copies
 * the table in order, dropping NaN. Any other code gives no levels. The direction follows the sign
 * of the step, so a step pointing away from max gives nothing. NaN or infinite bounds also give
 * nothing. Sequences that stall or never end are cut at kNiveauxReseauMax, a limit separate from
 * the colour scale's kCouleursMax.
 */
#include "plot/niveaux.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "plot/colour_scale_state.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(NiveauxTest, ArithmeticAccumulatesInSinglesAndLosesTheLastLevel) {
  // 0.1f added ten times is 1.0000001f, above 1: ten levels, the last one
  // 0.9000001f rather than 0.9f.
  const std::vector<float> l = Niveaux(1, 0.0f, 1.0f, 0.1f, {});
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[0], 0.0f);
  EXPECT_EQ(l[1], 0.1f);
  EXPECT_EQ(l[9], 0.9000001f);
  EXPECT_NE(l[9], 0.9f);
}

struct Cas {
  const char* nom;
  int progression;
  float min, max, pas;
  std::vector<float> table;
  std::vector<float> attendus;
};

// gtest prints the case name instead of the struct's raw bytes when a case fails.
void PrintTo(const Cas& c, std::ostream* os) {
  *os << c.nom;
}

class NiveauxCas : public testing::TestWithParam<Cas> {};

TEST_P(NiveauxCas, GivesTheseLevelsInLoopOrder) {
  const Cas& c = GetParam();
  // Vector equality checks the order of the levels as well as their values.
  EXPECT_EQ(Niveaux(c.progression, c.min, c.max, c.pas, c.table), c.attendus);
}

// Traced cases: with PasInfini, 0 + inf exceeds 5, so only 0 is kept. FacteurNul gives 1 then 0,
// and 0 * 0 repeats. FacteurNegatif gives 1, -2, 4, -8, and the next value, 16, is past 10.
// DepartNul and FacteurUn repeat their first value, so it is listed once.
INSTANTIATE_TEST_SUITE_P(
    Progressions, NiveauxCas,
    testing::Values(
        Cas{"Geometrique", 2, 1, 1000, 10, {}, {1, 10, 100, 1000}},
        Cas{"ArithmetiqueEntiere",
            1,
            0,
            5,
            0.5f,
            {},
            {0, .5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5}},
        Cas{"ArithmetiqueDescendante", 1, 5, 2, -1, {}, {5, 4, 3, 2}},
        Cas{"PasPositifBornesInversees", 1, 5, 0, 1, {}, {}},
        Cas{"PasNegatifBornesCroissantes", 1, 0, 5, -1, {}, {}},
        Cas{"TableDansLOrdreDesEntrees", 3, 0, 0, 0, {30, 10, 20, 10}, {30, 10, 20, 10}},
        Cas{"TableSansNaN", 3, 0, 0, 0, {1, kNaN, 2}, {1, 2}},
        Cas{"ProgressionInconnue", 4, 0, 5, 1, {1, 2}, {}},
        Cas{"ProgressionZero", 0, 0, 5, 1, {}, {}},
        // A sequence that would repeat a level for ever lists it once.
        Cas{"PasNul", 1, 2, 5, 0, {}, {2}},
        Cas{"PasTropPetitPourBouger", 1, 1e8f, 2e8f, 1, {}, {1e8f}},
        Cas{"FacteurUn", 2, 3, 5, 1, {}, {3}}, Cas{"DepartNul", 2, 0, 5, 10, {}, {0}},
        Cas{"FacteurNul", 2, 1, 5, 0, {}, {1, 0}},
        Cas{"FacteurNegatif", 2, 1, 10, -2, {}, {1, -2, 4, -8}},
        Cas{"MinNaN", 1, kNaN, 5, 1, {}, {}}, Cas{"MaxNaN", 2, 1, kNaN, 2, {}, {}},
        Cas{"PasNaN", 1, 0, 5, kNaN, {}, {}}, Cas{"MinInfini", 1, -kInf, 5, 1, {}, {}},
        Cas{"MaxInfini", 2, 1, kInf, 2, {}, {}}, Cas{"PasInfini", 1, 0, 5, kInf, {}, {0}}),
    [](const testing::TestParamInfo<Cas>& info) { return info.param.nom; });

// Progressions that never end on their own stop at the bound, or where the
// sequence starts repeating.
struct Borne {
  const char* nom;
  int progression;
  float min, max, pas;
};

void PrintTo(const Borne& c, std::ostream* os) {
  *os << c.nom;
}

class NiveauxBornes : public testing::TestWithParam<Borne> {};

// Only bounds are required here: at least one level, no more than the cap, and min first.
TEST_P(NiveauxBornes, StopAtTheBound) {
  const Borne& c = GetParam();
  const std::vector<float> l = Niveaux(c.progression, c.min, c.max, c.pas, {});
  ASSERT_FALSE(l.empty());
  EXPECT_LE(l.size(), static_cast<size_t>(kNiveauxReseauMax));
  EXPECT_EQ(l[0], c.min);
}

// Factor 0.5 moves away from max, and 0.9999 shrinks the level a little at each step. A negative
// start with factor 10 only moves further below zero. A step of 1e-9 over 0..1, or 1e34 over
// 0..3e38, would need more than 10000 levels.
INSTANTIATE_TEST_SUITE_P(Pathologiques, NiveauxBornes,
                         testing::Values(Borne{"FacteurDemi", 2, 1, 10, 0.5f},
                                         Borne{"FacteurPresqueUn", 2, 1, 10, 0.9999f},
                                         Borne{"DepartNegatif", 2, -1, 10, 10},
                                         Borne{"PasMinuscule", 1, 0, 1, 1e-9f},
                                         Borne{"VersLInfini", 1, 0, 3e38f, 1e34f}),
                         [](const testing::TestParamInfo<Borne>& info) { return info.param.nom; });

TEST(NiveauxTest, ATinyStepIsCutAtTheBound) {
  // A million steps of 1e-6 would be needed. The cap keeps 10000 of them, and accumulated float
  // rounding leaves the last one only near 9999e-6.
  const std::vector<float> l = Niveaux(1, 0.0f, 1.0f, 1e-6f, {});
  ASSERT_EQ(l.size(), static_cast<size_t>(kNiveauxReseauMax));
  EXPECT_NEAR(l.back(), 9999e-6f, 1e-5f);  // ten thousand roundings
}

// A network may hold ten thousand levels while the colour scale holds two
// hundred colours; a file drawing both sees the two bounds under their own
// names.
TEST(NiveauxTest, NetworkAndColourScaleKeepTheirOwnBounds) {
  // 1..20000 in steps of 1 is cut to 10000 levels. Rouge[200] is set to 7 so that level 200
  // differs from untouched entries. Equal colours then show that level 5000 is read as level 200.
  EXPECT_EQ(Niveaux(1, 1.0f, 20000.0f, 1.0f, {}).size(), size_t{10000});
  ColourScale scale;
  scale.Rouge[200] = 7;
  EXPECT_EQ(scale.Niveau(5000), scale.Niveau(200));
  EXPECT_EQ(kNiveauxReseauMax, 10000);
  EXPECT_EQ(kCouleursMax, 200);
}

}  // namespace
