// The numbers as the printer writes them: PRT's line in every display state, the trace
// line's field and the value field of OP 06.
#include <gtest/gtest.h>

#include <string>

#include "printer/print_format.h"

namespace korva {
namespace {

constexpr int kNoFix = 99;

PrinterNumberModes Modes(int fix, bool ee = false, bool eng = false) {
  PrinterNumberModes m;
  m.fixDigits = fix;
  m.scientificDisplay = ee || eng;
  m.eng = eng;
  return m;
}

std::string Trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

struct NumberCase {
  double x;
  PrinterNumberModes modes;
  const char* prt;    // the number as PRT writes it, without the blanks around it
  const char* trace;  // the number in the trace field, without its leading blanks
};

const NumberCase kNumberCases[] = {
    {2.345, Modes(2), "2.35", "2.35"},
    {-2.346, Modes(2), "-2.35", "-2.35"},
    {12, Modes(0), "12.", "12."},
    {12, Modes(kNoFix), "12", "12"},
    {0, Modes(kNoFix), "0", "0"},
    {0, Modes(3), "0.000", "0.000"},
    {1.0 / 3, Modes(kNoFix), ".3333333333", "0.333333333"},
    {2.0 / 3, Modes(kNoFix), ".6666666667", "0.666666667"},
    {123.456789012345, Modes(kNoFix), "123.456789", "123.456789"},
    {1.5e-9, Modes(kNoFix), ".0000000015", "0.000000002"},
    {0.00012, Modes(kNoFix), "0.00012", "0.00012"},
    {123456789.5, Modes(4), "123456789.50", "123456789.50"},  // the zeros stop at the 12th character
    {123456789, Modes(2), "123456789", "123456789"},          // no room: no separator, no zeros
    {12345678, Modes(2), "12345678.00", "12345678.00"},
    {-12345678, Modes(2), "-12345678", "-12345678"},
    {12345678901, Modes(kNoFix), "1.2345679 10", "1.234567 10"},
    {-12345678901, Modes(kNoFix), "-1.2345679 10", "-1.234567 10"},
    {12345, Modes(kNoFix, true), "1.2345 04", "12345"},
    {12345, Modes(2, true), "1.23 04", "12345.00"},
    {20000, Modes(2, true), "2 04", "20000.00"},
    {-0.00012, Modes(kNoFix, true), "-1.2-04", "-0.00012"},
    {12345, Modes(kNoFix, false, true), "12.345 03", "12345"},
    {5e-10, Modes(kNoFix), "5-10", "5-10"},
    {-5e-11, Modes(kNoFix), "-5-11", "-5-11"},
    {9.9999999e99, Modes(kNoFix), "9.9999999 99", "9.999999 99"},  // the error value
};

TEST(PrtLine, WritesEveryDisplayStateAsThePrinterDoes) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(std::string(c.prt) + " FIX " + std::to_string(c.modes.fixDigits));
    const bool fixed = PrtWritesFixed(c.x, c.modes);
    const PrintedValue line = fixed ? PrtFixedLine(c.x, c.modes) : PrtScientificLine(c.x, c.modes);
    EXPECT_EQ(Trimmed(line.file), c.prt);
    EXPECT_EQ(Trimmed(line.paper), c.prt);
    // The paper's line ends in two blanks; the file's starts with six blanks before the
    // right-aligned field, or three before the scientific text.
    EXPECT_EQ(line.paper.substr(line.paper.size() - 2), "  ");
    EXPECT_EQ(line.file, std::string(fixed ? 6 : 3, ' ') + line.paper.substr(0, line.paper.size() - 2));
    if (fixed) {
      EXPECT_EQ(line.paper.size(), 14u);
    }
  }
}

TEST(PrtLine, AFixedValueFillsEighteenColumnsOfTheFile) {
  const PrintedValue line = PrtFixedLine(2.345, Modes(2));
  EXPECT_EQ(line.file, std::string(14, ' ') + "2.35");
  EXPECT_EQ(line.paper, std::string(8, ' ') + "2.35  ");
}

TEST(PrtLine, AValueInTheFixedRangeNeverTakesAnExponent) {
  for (const double x : {1e-9, -1e-9, 9999999999.0, -9999999999.0, 0.5, 1e9})
    EXPECT_TRUE(PrtWritesFixed(x, Modes(kNoFix))) << x;
  EXPECT_FALSE(PrtWritesFixed(1e10, Modes(kNoFix)));
  EXPECT_FALSE(PrtWritesFixed(9.99e-10, Modes(kNoFix)));
  // The scientific display writes every value but zero with its exponent.
  EXPECT_FALSE(PrtWritesFixed(2, Modes(kNoFix, true)));
  EXPECT_TRUE(PrtWritesFixed(0, Modes(kNoFix, true)));
}

TEST(TraceField, WritesEveryDisplayStateInTwelveColumns) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(c.trace);
    const std::string field = TraceNumberField(c.x, c.modes);
    ASSERT_EQ(field.size(), 12u);
    EXPECT_EQ(Trimmed(field), c.trace);
    EXPECT_EQ(field.back(), c.trace[std::string(c.trace).size() - 1]);  // right-aligned
  }
}

TEST(TraceField, WritesTheExponentBeingKeyedAsKeyed) {
  // 1.5 EE 12 keyed: x is already 1.5E12, the field shows the mantissa and exponent keyed.
  PrinterNumberModes m = Modes(kNoFix, true);
  m.sciMantissa = -1.5;
  m.sciExponent = -3;
  EXPECT_EQ(TraceNumberField(-0.0015, m), "     -1.5-03");
  // The ENG display writes 1 to below 1000 in fixed notation even while keying.
  m.eng = true;
  m.sciMantissa = 12.5;
  m.sciExponent = 0;
  EXPECT_EQ(TraceNumberField(12.5, m), "        12.5");
}

TEST(Op06Field, CutsTheDecimalsToTheFixAndWritesLargeValuesWithAnExponent) {
  const struct {
    double x;
    PrinterNumberModes modes;
    const char* field;
  } cases[] = {
      {2.0 / 3, Modes(2), "        0.66"},  // cut, not rounded
      {5, Modes(0), "          5."},
      {12, Modes(3), "      12.000"},
      {1.0 / 3, Modes(kNoFix), " 0.333333333"},
      {-1.0 / 3, Modes(kNoFix), "-0.333333333"},
      {1234567890, Modes(kNoFix), "  1234567890"},
      {1234567890, Modes(2), " 1234567890."},
      {-1234567890, Modes(2), "-1234567890."},
      {1.5e12, Modes(kNoFix), "1.5 12"},
      {-2.5e-12, Modes(kNoFix), "-2.5-12"},
      {12345, Modes(2, true), "1.23 04"},
      {1.0 / 3 * 1e11, Modes(kNoFix), "3.333333 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(Op06ValueField(c.x, c.modes), c.field);
  }
}

TEST(PrinterNumbers, FollowTheLocaleSeparator) {
  PrinterNumberModes m = Modes(2);
  m.separator = ',';
  EXPECT_EQ(Trimmed(PrtFixedLine(2.345, m).paper), "2,35");
  EXPECT_EQ(Trimmed(TraceNumberField(12, m)), "12,00");
  EXPECT_EQ(Trimmed(Op06ValueField(5, m)), "5,00");
  m.fixDigits = kNoFix;
  EXPECT_EQ(Trimmed(PrtFixedLine(1.0 / 3, m).paper), ",3333333333");
  EXPECT_EQ(Trimmed(PrtScientificLine(12345678901, m).paper), "1,2345679 10");
}

}  // namespace
}  // namespace korva
