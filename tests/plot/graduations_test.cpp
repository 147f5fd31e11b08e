/*
 * Checks the tick layout that GraduationsX and GraduationsY build from a PlotModel: labelled ticks
 * with text and position, minor ticks, and a steps list. MemeAxe copies one set of settings onto
 * both axes, and the helpers flatten the labelled ticks into vectors, so X and Y can be compared
 * in one statement. Table-driven cases cover linear axes and base 2 or 10 logarithmic axes.
 * Inconsistent or extreme settings must give an empty axis, or one cut to kTicsMax ticks.
 */
#include "plot/graduations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Keeps the tick order, so a whole axis compares against one vector of strings.
std::vector<std::string> Labels(const GraduationsAxe& t) {
  std::vector<std::string> out;
  for (const Graduation& l : t.labelled) out.push_back(l.label);
  return out;
}

// Positions come out in the same order as the labels; the first one is checked against the axis
// minimum.
std::vector<double> Positions(const GraduationsAxe& t) {
  std::vector<double> out;
  for (const Graduation& l : t.labelled) out.push_back(l.position);
  return out;
}

// The same settings on both axes.
PlotModel MemeAxe(float min, float max, float major, float tic, float base = 1,
                  const char* format = "#.##E+##") {
  // DX and DY are filled with the range so that the model agrees with the bounds it carries. A
  // base of 1 keeps the axis linear. With base 2 or 10, min and max are exponents: base 2 from -7
  // to -5 labels 2^-7, printed as 7.81E-3.
  PlotModel m;
  m.XMin = m.YMin = min;
  m.XMax = m.YMax = max;
  m.DX = m.DY = max - min;
  m.XMajor = m.YMajor = major;
  m.XTic = m.YTic = tic;
  m.XBase = m.YBase = base;
  m.XFormat = m.YFormat = format;
  return m;
}

struct AxisCase {
  const char* name;
  float min, max, major, tic, base;
  const char* format;
  std::vector<std::string> labels;
};

// The same axis on X and on Y gives the same labelled ticks.
TEST(GraduationsAxe, LabelsOfATableOfRanges) {
  // major is the minor tick spacing and tic is the number of ticks per label. So 0..10 with 0.2
  // and 5 labels every 1.0, giving eleven labels from 0 to 10. With base 2 and tic 2, the range
  // -2..3 labels every other exponent: 2^-2, 2^0 and 2^2.
  const AxisCase cases[] = {
      {"linear 0..10",
       0,
       10,
       0.2f,
       5,
       1,
       "#.##E+##",
       {"0.E+0", "1.E+0", "2.E+0", "3.E+0", "4.E+0", "5.E+0", "6.E+0", "7.E+0", "8.E+0", "9.E+0",
        "1.E+1"}},
      {"linear 0..1 decimals",
       0,
       1,
       0.02f,
       5,
       1,
       "###.####",
       {".", ".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9", "1."}},
      {"linear negative", -2, 2, 0.4f, 5, 1, "0.00E+00", {"-2.00E+00", "0.00E+00", "2.00E+00"}},
      {"log base 2", -7, -5, 1, 1, 2, "#.##E+##", {"7.81E-3", "1.56E-2", "3.13E-2"}},
      {"log base 10", 0, 2, 1, 1, 10, "#.##E+##", {"1.E+0", "1.E+1", "1.E+2"}},
      {"log base 2, label every other", -2, 3, 1, 2, 2, "###.####", {".25", "1.", "4."}},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PlotModel m = MemeAxe(c.min, c.max, c.major, c.tic, c.base, c.format);
    EXPECT_EQ(Labels(GraduationsX(m)), c.labels);
    EXPECT_EQ(Labels(GraduationsY(m)), c.labels);
    const std::vector<double> at = Positions(GraduationsX(m));
    ASSERT_FALSE(at.empty());
    // The first labelled tick must sit exactly on the minimum, not merely near it.
    EXPECT_EQ(at.front(), c.min);
  }
}

// Spacing 0.2 over 0..10 gives 50 minor ticks, from 0 to 9.8, so the end at 10 gets none. steps
// may hold 50 or 51 entries, depending on float rounding. It is filled only for X: the same model
// gives an empty list on Y.
TEST(GraduationsAxe, LinearMinorTicksEveryTwoPercentUpToButNotAtTheEnd) {
  const PlotModel m = MemeAxe(0, 10, 0.2f, 5);
  const GraduationsAxe t = GraduationsX(m);
  ASSERT_EQ(t.minor.size(), 50u);
  EXPECT_EQ(t.minor.front(), 0);
  EXPECT_NEAR(t.minor.back(), 9.8, 1e-6);
  ASSERT_GE(t.steps.size(), 50u);
  ASSERT_LE(t.steps.size(), 51u);
  EXPECT_TRUE(GraduationsY(m).steps.empty());
}

// Each interval between consecutive integer exponents gets eight sub-ticks, at e + log10(q) for q
// = 2..9, whatever the base. The range -7..-5 holds two intervals, so 16 sub-ticks, the first at
// about -6.699. With base 10 over 0..2, steps holds the integer exponents 0, 1 and 2.
TEST(GraduationsAxe, LogarithmicSubTicksAtTheLogarithmsOfTwoToNine) {
  PlotModel m = MemeAxe(-7, -5, 1, 1, 2);
  const GraduationsAxe t = GraduationsY(m);
  ASSERT_EQ(t.minor.size(), 16u);
  for (int k = 0; k < 2; ++k) {
    for (int q = 2; q <= 9; ++q) {
      EXPECT_NEAR(t.minor[k * 8 + q - 2], -7 + k + std::log10(q), 1e-12);
    }
  }
  m = MemeAxe(0, 2, 1, 1, 10);
  const GraduationsAxe x = GraduationsX(m);
  EXPECT_EQ(x.steps, (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(x.minor.size(), 16u);
}

// Zero or negative ticks per label still give the ten minor ticks of 0..10 at spacing 1, but no
// labels. A range of 1e8..2e8 with spacing 1e-3 cannot move in float, and 0..1e6 would need a
// billion ticks. In both cases each list is cut to kTicsMax.
TEST(GraduationsAxe, InconsistentSettingsGiveAnEmptyAxisOrABoundedOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    float min, max, major, tic;
    size_t minor, labelled;
  };
  const Case cases[] = {
      {"zero spacing", 0, 10, 0, 5, 0, 0},
      {"negative spacing", 0, 10, -1, 5, 0, 0},
      {"zero ticks per label", 0, 10, 1, 0, 10, 0},
      {"negative ticks per label", 0, 10, 1, -2, 10, 0},
      {"min above max", 10, 0, 1, 5, 0, 0},
      {"NaN spacing", 0, 10, nan, 5, 0, 0},
      {"NaN end", 0, nan, 1, 5, 0, 0},
      {"infinite end", 0, inf, 1, 5, 0, 0},
      {"spacing tiny against the range", 1e8f, 2e8f, 1e-3f, 1, kTicsMax, kTicsMax},
      {"far too many ticks", 0, 1e6f, 1e-3f, 5, kTicsMax, kTicsMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlotModel m = MemeAxe(c.min, c.max, c.major, c.tic);
    // Both axes must pass every case with the same counts.
    for (const GraduationsAxe& t : {GraduationsX(m), GraduationsY(m)}) {
      EXPECT_EQ(t.minor.size(), c.minor);
      EXPECT_EQ(t.labelled.size(), c.labelled);
    }
  }
}

}  // namespace
