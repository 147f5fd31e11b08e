/*
 * Tests turning text into numbers and numbers back into text. LitNombre reads the number at the
 * start of a text, after blanks, and gives 0 when there is none. LitSingle takes only a text that
 * is one whole number, rounds it once to a float, and rejects values beyond the float range.
 * VersInteger and VersLong round halves to even and throw an Overflow RunError outside 16 or 32
 * bits. StrSingle and StrDouble write a leading blank or minus sign and drop the zero before the
 * point, switching to exponent form beyond their significant digits or below 1E-04.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/run_error.h"

namespace {

// The expected value is compared with EXPECT_EQ, so it must be the exact double the reading gives,
// not just a close one.
struct ReadCase {
  const char* text;
  double expected;
};

// D and d work as exponent letters. An exponent counts only when digits follow it, and a text with
// no digits before any exponent reads as 0.
TEST(LitNombre, ReadsTheLeadingNumber) {
  const ReadCase cases[] = {
      {"5.E-6", 0.000005},
      {"  \t 42", 42.0},
      {"-2", -2.0},
      {"+3.5", 3.5},
      {".5", 0.5},
      {"-.25", -0.25},
      {"7.", 7.0},
      {"1.5e3", 1500.0},
      {"2E+2", 200.0},
      {"1D2", 100.0},
      {"2.5d-1", 0.25},
      {"12abc", 12.0},
      {"3,5", 3.0},    // a comma ends the number
      {"1.2.3", 1.2},  // a second point ends it
      {"4E", 4.0},     // an exponent letter without digits is not part of it
      {"4E+", 4.0},
      {"4Ex", 4.0},
      {"1 2", 1.0},  // a blank ends it
      {"00012", 12.0},
      {"0.000", 0.0},
      {"", 0.0},
      {"   ", 0.0},
      {"abc", 0.0},
      {"-", 0.0},
      {".", 0.0},
      {"+.e5", 0.0},
      {"E5", 0.0},
      {"1e-400", 0.0},  // underflow reads as zero
      {"0.0000000000000000000000000001e-380", 0.0},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1000000000000000000000000000000000000000e-30", 1e9},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(LitNombre(c.text), c.expected) << '"' << c.text << '"';
  }
}

// Overflow gives a signed infinity rather than an error. "0.001e312" is 1e309, just past the
// largest double, so the whole value must be checked, not the exponent alone.
TEST(LitNombre, TooLargeReadsAsInfinityWithItsSign) {
  EXPECT_EQ(LitNombre("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(LitNombre("-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(LitNombre("0.001e312"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(LitNombre(std::string(400, '9')), std::numeric_limits<double>::infinity());
}

// Each view holds only its first two characters. "3e" must read as 3, so the reading must never
// look past the end of the view.
TEST(LitNombre, StopsAtTheEndOfTheView) {
  std::string_view text("12345", 2);
  EXPECT_EQ(LitNombre(text), 12.0);
  std::string_view exponent("3e25", 2);  // "3e" then the view ends
  EXPECT_EQ(LitNombre(exponent), 3.0);
}

TEST(LitSingle, OneWholeNumberRoundedOnceToASingle) {
  struct Case {
    const char* text;
    bool ok;
    float expected;
  };
  const Case cases[] = {
      {"1.5", true, 1.5f},
      {"-2", true, -2.0f},
      {"+.5", true, 0.5f},
      {"5.E-6", true, 5e-6f},
      {"1D2", true, 100.0f},
      {"0e999999", true, 0.0f},
      {"1e-60", true, 0.0f},  // below the Single range
      {"3.4028235e38", true, 3.4028235e38f},
      // Halfway between two Singles in decimal, but not exactly: a reading
      // through a Double would round twice and land on the other one.
      {"1.00000005960464477550", true, 1.00000011920928955078125f},
      {"1e39", false, 0.0f},
      {"-1e39", false, 0.0f},
      {" 1", false, 0.0f},
      {"1 ", false, 0.0f},
      {"1,5", false, 0.0f},
      {"1E", false, 0.0f},
      {"inf", false, 0.0f},
      {"nan", false, 0.0f},
      {"0x1p3", false, 0.0f},
      {"", false, 0.0f},
      {"-", false, 0.0f},
  };
  // The value is compared only when both the reading and the case say a value exists. A wrong
  // presence is reported once and never dereferenced.
  for (const Case& c : cases) {
    const std::optional<float> v = LitSingle(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << '"' << c.text << '"';
    if (v && c.ok) {
      EXPECT_EQ(*v, c.expected) << '"' << c.text << '"';
    }
  }
}

struct RoundCase {
  double value;
  int expected;
};

// Ties go to even: 2.5 gives 2 and 3.5 gives 4. 0.49999999999999994 must give 0, because adding
// 0.5 and taking the floor would round the sum to 1.0.
TEST(VersInteger, RoundsHalvesToEven) {
  const RoundCase cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {-0.5, 0},
      {1.5, 2},
      {2.4999, 2},
      {2.5001, 3},
      {-7.6, -8},
      {32767.4, 32767},
      {32767.0, 32767},
      {-32768.5, -32768},
      {-32768.0, -32768},
      {0.49999999999999994, 0},
      {-0.49999999999999994, 0},
      {1.4999999999999998, 1},
      {4.5, 4},
      {-5.5, -6},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(VersInteger(c.value), c.expected) << c.value;
    EXPECT_EQ(VersLong(c.value), c.expected) << c.value;
  }
}

// 32767.5 rounds to even 32768, out of range. -32768.5 rounds to -32768 and is allowed, but
// -32768.6 reaches -32769. A RunError of any kind is caught here, and its kind is then checked.
TEST(VersInteger, OutOfRangeIsOverflow) {
  const double bad[] = {32767.5,
                        32768.0,
                        -32768.6,
                        -32769.0,
                        1e10,
                        std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()};
  for (double v : bad) {
    try {
      VersInteger(v);
      ADD_FAILURE() << v << " converted";
    } catch (const RunError& e) {
      EXPECT_EQ(e.kind(), RunErrorKind::Overflow) << v;
    }
  }
}

// -2147483647 - 1 is written this way because the literal 2147483648 does not fit in an int.
// 2147483647.5 rounds to even 2147483648, out of range.
TEST(VersLong, RangeIsThirtyTwoBits) {
  EXPECT_EQ(VersLong(2147483647.0), 2147483647);
  EXPECT_EQ(VersLong(-2147483648.0), -2147483647 - 1);
  EXPECT_EQ(VersLong(2147483646.5), 2147483646);
  EXPECT_EQ(VersLong(1e6 + 0.5), 1000000);
  const double bad[] = {2147483647.5, 2147483648.0, -2147483649.0,
                        -std::numeric_limits<double>::infinity()};
  for (double v : bad) {
    EXPECT_THROW(VersLong(v), RunError) << v;
  }
}

struct StrSingleCase {
  float value;
  const char* expected;
};

// A float gets seven significant digits. 12345678 has eight integer digits, so it becomes
// 1.234568E+07. The exponent always has a sign and at least two digits. -0 prints as " 0".
TEST(StrSingle, ClassicForm) {
  const StrSingleCase cases[] = {
      {1.0f, " 1"},
      {-2.0f, "-2"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {1.5f, " 1.5"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {0.1f, " .1"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {9999999.0f, " 9999999"},
      {10000000.0f, " 1E+07"},
      {0.001f, " .001"},
      {0.0001f, " .0001"},
      {0.00012345f, " .00012345"},  // exponent form only below 1E-04
      {1e-5f, " 1E-05"},
      {1.5e-7f, " 1.5E-07"},
      {1e20f, " 1E+20"},
      {-1e20f, "-1E+20"},
      {3.4028235e38f, " 3.402823E+38"},
      {123.456f, " 123.456"},
      {-98765.43f, "-98765.43"},
      {0.000125f, " .000125"},
      {5e-6f, " 5E-06"},
      {1e-40f, " 9.999946E-41"},  // subnormal: its seven digits
  };
  for (const StrSingleCase& c : cases) {
    EXPECT_EQ(StrSingle(c.value), c.expected) << c.value;
  }
}

struct StrDoubleCase {
  double value;
  const char* expected;
};

// A double gets fifteen significant digits. 0.1 + 0.2 is 0.30000000000000004 and shows as .3.
// 1234567890123456 needs sixteen digits, so it becomes 1.23456789012346E+15. The exponent may grow
// to three digits.
TEST(StrDouble, ClassicForm) {
  const StrDoubleCase cases[] = {
      {1.0, " 1"},
      {-2.0, "-2"},
      {0.000125, " .000125"},
      {0.1 + 0.2, " .3"},
      {1.0 / 3.0, " .333333333333333"},
      {123456789012345.0, " 123456789012345"},
      {1234567890123456.0, " 1.23456789012346E+15"},
      {1e15, " 1E+15"},
      {1e-5, " 1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {1e100, " 1E+100"},
      {2.5e-300, " 2.5E-300"},
      {12345678.0, " 12345678"},
  };
  for (const StrDoubleCase& c : cases) {
    EXPECT_EQ(StrDouble(c.value), c.expected) << c.value;
  }
}

TEST(StrDouble, NotFiniteValuesHaveAForm) {
  EXPECT_EQ(StrDouble(std::numeric_limits<double>::infinity()), " Inf");
  EXPECT_EQ(StrDouble(-std::numeric_limits<double>::infinity()), "-Inf");
  EXPECT_EQ(StrDouble(std::numeric_limits<double>::quiet_NaN()), " NaN");
}

TEST(StrSingle, ReadsBackAsTheSameSingle) {
  // Seven significant digits identify a Single only within about 1 ulp, but
  // the shown value must read back to within that.
  const float values[] = {3.14159265f, -0.001234567f, 6.02214e23f, 1.17549435e-38f, 65535.5f};
  for (float v : values) {
    // The text read back is narrowed to a float. The tolerance is relative, one millionth of |v|,
    // and also covers the smallest normal float, 1.17549435e-38.
    float back = static_cast<float>(LitNombre(StrSingle(v)));
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-6f) << StrSingle(v);
  }
}

}  // namespace
