// The printer's characters, the print registers and the OPs that load, clear, recall and
// print them, keyed as a user keys them.
#include <gtest/gtest.h>

#include <string>

#include "instructions/op_handlers.h"
#include "printer/print_registers.h"
#include "print_file_fixture.h"

namespace korva {
namespace {

TEST(PrinterCharTable, RepeatsItsEdgesAsTheCodesDo) {
  for (int tens = 0; tens <= 9; ++tens) {
    // Tens 8 and 9 repeat tens 0 and 1.
    if (tens >= 8) {
      for (int units = 0; units <= 9; ++units) EXPECT_EQ(PrinterCharTable(units, tens), PrinterCharTable(units, tens - 8));
    }
    // Units 8 and 9 repeat units 0 and 1 of the next tens.
    if (tens <= 6) {
      EXPECT_EQ(PrinterCharTable(8, tens), PrinterCharTable(0, tens + 1)) << tens;
      EXPECT_EQ(PrinterCharTable(9, tens), PrinterCharTable(1, tens + 1)) << tens;
    }
  }
  const struct {
    int code;
    const char* character;
  } cases[] = {{0, " "}, {1, "0"}, {13, "A"}, {17, "E"}, {22, "G"}, {36, "S"}, {46, "Z"},
               {47, "+"}, {48, "x"}, {54, "e"}, {58, "\\"}, {62, "|"}, {68, "\u00b2"},
               {74, "\u00b6"}, {77, "}"}, {78, " "}, {79, "0"}, {93, "A"}};
  for (const auto& c : cases) EXPECT_EQ(PrinterCharTable(c.code % 10, c.code / 10), c.character) << c.code;
}

TEST(PrintRegisterCharacters, ReadsFivePairsAndRefusesAnythingButTenDigits) {
  EXPECT_EQ(PrintRegisterCharacters("0000001314"), "   AB");
  EXPECT_EQ(PrintRegisterCharacters("1314151617"), "ABCDE");
  EXPECT_EQ(PrintRegisterCharacters("6874000000"), "\u00b2\u00b6   ");
  for (const char* bad : {"42        ", "000000131", "00000013145", "00000013-4", ""})
    EXPECT_FALSE(PrintRegisterCharacters(bad).has_value()) << bad;
}

TEST(PrintRegisterDigits, KeepTheWholePartOfTheMagnitudeInTenDigits) {
  const struct {
    double x;
    const char* digits;
  } cases[] = {{1314, "0000001314"},        {-12.75, "0000000012"},
               {12345678901234.0, "1234567890"},  // the leading ten digits
               {0.00005, "0000000000"},     {1.5e20, "1500000000"},
               {9999999999.9, "9999999999"}};
  for (const auto& c : cases) EXPECT_EQ(PrintRegisterDigitsOf(c.x), c.digits) << c.x;
}

// The OPs that print write into a print file of the test's own.
class PrintRegistersTest : public testing::PrintFileTest {
 protected:
  std::string& Reg(int n) { return k.printer.PrintRegisters[static_cast<std::size_t>(n - 1)]; }
};

TEST_F(PrintRegistersTest, OpsLoadTheRegistersThatMakeOneLineOfTwentyCharacters) {
  Keys("1314 OP 0 1");
  EXPECT_EQ(Reg(1), "0000001314");
  EXPECT_EQ(X(), 1314);  // x is not changed
  const std::optional<std::string> line = PrintRegistersLine(k.printer.PrintRegisters);
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(*line, "   AB" + std::string(15, ' '));

  Keys("CLR 2317272732 OP 0 2 CLR 4332352716 OP 0 3");
  EXPECT_EQ(PrintRegistersLine(k.printer.PrintRegisters), "   ABHELLOWORLD     ");
}

TEST_F(PrintRegistersTest, OpZeroClearsTheFourRegistersButNotTheFifth) {
  Keys("1314 OP 0 1 OP 0 2 OP 0 3 OP 0 4");
  Reg(5) = "1717171717";
  Keys("OP 0 0");
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Reg(n), "0000000000") << n;
  EXPECT_EQ(Reg(5), "1717171717");
  EXPECT_EQ(PrintRegistersLine(k.printer.PrintRegisters), std::string(20, ' '));
}

TEST_F(PrintRegistersTest, RecallReadsTheRegisterAsANumber) {
  Keys("12 . 75 +/- OP 0 3");
  EXPECT_EQ(Reg(3), "0000000012");
  Keys("CLR OP 9 3");
  EXPECT_EQ(X(), 12);
  Reg(1) = "42        ";  // typed into the register panel
  Keys("OP 9 1");
  EXPECT_EQ(X(), 42);
  EXPECT_FALSE(Blinking());
}

TEST_F(PrintRegistersTest, ARegisterThatIsNotANumberIsACalculatorError) {
  Reg(2) = "AB        ";
  Keys("5 OP 9 2");
  EXPECT_TRUE(Blinking());
  EXPECT_EQ(X(), kErrorValue);

  Keys("CLR");
  Keys("OP 0 5");
  EXPECT_TRUE(Blinking());
  Keys("CLR 1314 OP 0 4");
  Reg(4) = "1314 ";
  Keys("OP 0 6");
  EXPECT_TRUE(Blinking());
}

TEST_F(PrintRegistersTest, OpSixPrintsXBeforeTheCharactersOfRegisterFour) {
  Keys("1314 OP 0 4 FIX 2");
  const PrinterNumberModes modes = PrinterNumberModesOf(k);
  // x = 2/3 with FIX 2 is cut where the display rounds: 19 characters in all.
  EXPECT_EQ(XWithRegister4Line(2.0 / 3, modes, Reg(4)), std::string(8, ' ') + "0.66" + "  " + "   AB");
  EXPECT_FALSE(XWithRegister4Line(2.0 / 3, modes, "0000 01314").has_value());
}

TEST_F(PrintRegistersTest, TheTraceFieldFollowsTheDisplayAndTheExponentBeingKeyed) {
  Keys("2 . 345 FIX 2");
  EXPECT_EQ(FormatXForPrinter(k), "        2.35");
  Keys("INV FIX CLR 1 . 5 EE 3");
  EXPECT_EQ(X(), 1500);
  EXPECT_EQ(FormatXForPrinter(k), "      1.5 03");
}

TEST_F(PrintRegistersTest, PrtLeavesXShownAndTheNextNumberStartsAfresh) {
  Keys("12 INV 2nd +/-");
  EXPECT_EQ(X(), 12);
  EXPECT_FALSE(k.machine.Inv);
  EXPECT_TRUE(k.machine.EntryTerminated);
  Keys("3");
  EXPECT_EQ(X(), 3);

  // In RPN the redisplay of the printed x does not push it up the stack.
  k.machine.CalcMode = EntryMode::Rpn;
  k.machine.PileRPN = {7, 2, 3, 4, 0, 0};
  k.machine.XRegister = 7;
  k.machine.ParenLevelOrNoLift = 0;
  EndNumberEntry(k);
  Keys("2nd +/-");
  EXPECT_EQ(k.machine.PileRPN[1], 2);
  EXPECT_EQ(k.machine.PileRPN[3], 4);
}

}  // namespace
}  // namespace korva
