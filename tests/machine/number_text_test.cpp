// The text of numbers and the cleaning of computed results.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "machine/number_text.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace korva {
namespace {

// The separator belongs to the case because it is passed to NumberText along with the value.
struct TextCase {
  double value;
  char separator;
  const char* text;
};

// Plain form holds up to 15 integer digits and down to 0.0001; 1e15 and 0.00001 switch to an
// exponent of at least two digits. Rounding to 15 digits turns 0.1 + 0.2 into "0.3", negative zero
// loses its sign, and infinity is written as the calculator's largest number.
TEST(NumberText, FifteenDigitsPlainOrExponentForm) {
  const TextCase cases[] = {
      {0, '.', "0"},
      {-0.0, '.', "0"},
      {5, '.', "5"},
      {-5, '.', "-5"},
      {0.5, '.', "0.5"},
      {2.0 / 3, '.', "0.666666666666667"},
      {0.1 + 0.2, '.', "0.3"},
      {2.9999999999999996, '.', "3"},
      {123456789012345, '.', "123456789012345"},
      {1e15, '.', "1E+15"},
      {1.5e20, '.', "1.5E+20"},
      {1e100, '.', "1E+100"},
      {0.0001, '.', "0.0001"},
      {0.00001, '.', "1E-05"},
      {-2.25e-3, '.', "-0.00225"},
      {-1.5e-10, '.', "-1.5E-10"},
      {0.5, ',', "0,5"},
      {1.5e20, ',', "1,5E+20"},
      {std::numeric_limits<double>::infinity(), '.', "9.9999999E+99"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(NumberText(c.value, c.separator), c.text) << c.value;
  }
}

TEST(NumberText, PlainTextNeverUsesTheExponent) {
  EXPECT_EQ(PlainNumberText(1.5e-9), "0.0000000015");
  // NumberText would give "1.5E+20" here; the plain form writes out all 21 digits.
  EXPECT_EQ(PlainNumberText(1.5e20), "150000000000000000000");
  EXPECT_EQ(PlainNumberText(-0.25, ','), "-0,25");
}

TEST(NumberText, ReadsBackWithTheSameSeparator) {
  // The function returns an optional, and an empty one never equals a number, so these comparisons
  // also prove that the text was accepted.
  EXPECT_EQ(NumberTextValue("0,5", ','), 0.5);
  EXPECT_EQ(NumberTextValue("1,5E+20", ','), 1.5e20);
  EXPECT_EQ(NumberTextValue(" 12. "), 12);
  EXPECT_EQ(NumberTextValue("-1E-05"), -1e-5);
  // The whole text has to be a decimal number. "1E999" is refused instead of becoming infinity,
  // and so are "inf", "nan" and "0x10", which C's strtod would take.
  for (const char* bad : {"", "-", "abc", "1.5.2", "1E", "1E+", "inf", "nan", "1E999", "0x10"}) {
    EXPECT_FALSE(NumberTextValue(bad).has_value()) << bad;
  }
  // A point is no substitute when the separator is a comma.
  EXPECT_FALSE(NumberTextValue("1.5", ',').has_value());
}

TEST(NumberText, EveryTextWrittenReadsBack) {
  // The extremes of the doubles included: a text written next to the largest one must not
  // round past it, and the smallest ones must not read as nothing.
  using limits = std::numeric_limits<double>;
  const double values[] = {limits::max(), -limits::max(), std::nextafter(limits::max(), 0.0),
                           1.7976931348623e308, limits::min(), limits::denorm_min(), -limits::denorm_min(),
                           1e-310, 9.99999999999999e307, 0.1 + 0.2, 2.0 / 3, -123.456};
  for (const double v : values) {
    for (const char separator : {'.', ','}) {
      const std::string text = NumberText(v, separator);
      const std::optional<double> back = NumberTextValue(text, separator);
      // This has to be an assertion that stops the test, since the next line dereferences the
      // value.
      ASSERT_TRUE(back.has_value()) << text;
      // The texts are compared, not the doubles, because 15 digits do not identify a double: 0.1 +
      // 0.2 writes "0.3", which reads back as a slightly different number.
      EXPECT_EQ(NumberText(*back, separator), text);
      const std::string plain = PlainNumberText(v, separator);
      ASSERT_TRUE(NumberTextValue(plain, separator).has_value()) << plain;
    }
  }
  // The largest double is about 1.7976931348623157E+308. Rounding to 15 digits would end in 232,
  // which is beyond the range and could not be read back, so the text ends in 231.
  EXPECT_EQ(NumberText(limits::max()), "1.79769313486231E+308");
}

struct CleanCase {
  double in;
  double out;
};

TEST(NormalizeResultDigits, CleansFloatingPointNoise) {
  const CleanCase cases[] = {
      {1.00000000000001, 1},
      {12.99999999999, 13},           // eleven nines
      {12.999999999, 12.999999999},   // nine nines stay
      {-0.99999999999, -1},
      {5.0000000001, 5.0000000001},   // nine zeros stay
      {5.00000000001, 5},             // ten zeros: the integer
      {2.0 / 3, 0.6666666666666},     // 13 sixes: the separator counts in the 14
      {123456789.123456, 123456789.1234},
      {0.1 + 0.2, 0.3},
      {-7.5, -7.5},
      {1.234567890123456789e20, 1.2345678901234e20},  // exponent form: 15 mantissa characters
      {-3.75e-7, -3.75e-7},
  };
  testing::FakeHost host;
  // The cut counts the separator as a character, so both settings are run to show that the choice
  // does not change the result.
  for (char separator : {'.', ','}) {
    Korva k(host);
    k.shell.DecimalSeparator = separator;
    for (const CleanCase& c : cases) {
      EXPECT_EQ(NormalizeResultDigits(k, c.in), c.out) << c.in << " with " << separator;
    }
  }
}

TEST(NormalizeResultDigits, TextWithoutSeparatorKeepsTheExactDouble) {
  testing::FakeHost host;
  Korva k(host);
  // At 15 digits this reads "3", with no decimals to clean, so the double comes back unchanged
  // instead of becoming 3.
  const double nearlyThree = 2.9999999999999996;
  EXPECT_EQ(NormalizeResultDigits(k, nearlyThree), nearlyThree);
}

TEST(NormalizeResultDigits, ScientificDisplayLeavesValuesAlone) {
  testing::FakeHost host;
  Korva k(host);
  // With the scientific mode on, the same two inputs that the table above turns into 0.3 and 13
  // pass through untouched.
  k.machine.EeMode = true;
  EXPECT_EQ(NormalizeResultDigits(k, 0.1 + 0.2), 0.1 + 0.2);
  EXPECT_EQ(NormalizeResultDigits(k, 12.99999999999), 12.99999999999);
}

TEST(IntegerPartOfNumber, TruncatesTheFifteenDigitValue) {
  EXPECT_EQ(IntegerPartOfNumber(12.75), 12);
  EXPECT_EQ(IntegerPartOfNumber(-12.75), -12);
  // This value and the next have an exponent in their text, so the digits before the point, 1 in
  // both, are not the integer part.
  EXPECT_EQ(IntegerPartOfNumber(1.5e-5), 0);
  EXPECT_EQ(IntegerPartOfNumber(1.5e20), 1.5e20);
  const double r = IntegerPartOfNumber(-0.5);
  EXPECT_EQ(r, 0);
  // Negative zero compares equal to 0, so the sign kept from -0.5 needs its own check.
  EXPECT_TRUE(std::signbit(r));
  // A hair below an integer reads as that integer and keeps its exact value.
  EXPECT_EQ(IntegerPartOfNumber(2.9999999999999996), 2.9999999999999996);
}

TEST(RoundHalfUp, HalvesGoUpAlsoWhenNegative) {
  EXPECT_EQ(RoundHalfUp(2.5, 0), 3);
  // Halves go toward positive infinity, so -2.5 gives -2, where std::round would give -3.
  EXPECT_EQ(RoundHalfUp(-2.5, 0), -2);
  EXPECT_EQ(RoundHalfUp(1.005, 2), 1);  // 1.005 is a hair below in binary
  EXPECT_EQ(RoundHalfUp(-0.0001, 2), 0);
}

}  // namespace
}  // namespace korva
