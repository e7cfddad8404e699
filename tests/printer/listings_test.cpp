// LIST of the program, INV LIST of the data registers, HIR 9n, and the state listings of
// OP 08 (labels), OP 88 (branches) and OP 98 (flags, print registers, HIR registers): the
// value texts, the lines as they reach the print file, the errors, and STOP and R/S ending
// the listings that can be stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printer/listings.h"
#include "printer/paper.h"
#include "machine/number_entry.h"
#include "printer/print_file_fixture.h"

namespace korva {
namespace {

using Lines = std::vector<std::string>;

PrinterNumberModes Fix(int digits) {
  PrinterNumberModes m;
  m.fixDigits = digits;
  return m;
}

TEST(ListedValueTest, RegisterValuesAreCutToTenDigitsAndFixCutsWithoutRounding) {
  const struct {
    double v;
    int fix;
    const char* inventory;  // INV LIST and HIR 9n
    const char* state;      // OP 98
  } cases[] = {
      {2.345678, 2, "2.34", "2.34"},
      {7, 2, "7.00", "7.00"},
      {0, 99, "0", "0"},
      {0, 2, "0.00", "0.00"},
      {2.5, 3, "2.500", "2.500"},
      {1.0 / 3, 99, "0.333333333", "0.333333333"},
      {-1.0 / 3, 99, "-0.333333333", "-0.333333333"},
      {-1.23456789012, 99, "-1.234567890", "-1.234567890"},
      // A long whole number: INV LIST adds no separator it has no room for, OP 98 adds it and
      // cuts the zeros again.
      {1234567890, 2, "1234567890", "1234567890."},
      {2.5, 0, "2.", "2."},
      {-0.5, 4, "-0.5000", "-0.5000"},
      // Out of the printer's fixed range: the short scientific form.
      {1.5e20, 99, "1.5 20", "1.5 20"},
      {-2.5e-12, 99, "-2.5-12", "-2.5-12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.v) + " FIX " + std::to_string(c.fix));
    EXPECT_EQ(ListedRegisterValue(c.v, Fix(c.fix)), c.inventory);
    EXPECT_EQ(StateListingValue(c.v, Fix(c.fix)), c.state);
  }
  PrinterNumberModes comma = Fix(2);
  comma.separator = ',';
  EXPECT_EQ(ListedRegisterValue(7, comma), "7,00");
  EXPECT_EQ(StateListingValue(2.5, comma), "2,50");
}

class ListingsTest : public testing::PrintFileTest {
 protected:
  ListingsTest() { k.machine.run.TraceOn = false; }

  // Presses R/S (as the user would) in the wait after the printed line `after`.
  void RunStopAfterLine(const std::string& after) {
    host.onPollRunInput = [this, after] {
      const Lines printed = Printed();
      if (stopped_ || printed.empty() || printed.back() != after) return;
      stopped_ = true;
      Keys("R/S");
    };
  }
  bool stopped_ = false;
};

TEST_F(ListingsTest, ListPrintsTheStepsFromThePointerToTheLastStep) {
  Program("LBL A STO 0 5 R/S");
  Keys("RST 2nd =");
  EXPECT_EQ(Printed(), (Lines{
                           "000  76  LBL  ",
                           "001  11  A    ",
                           "002  42  STO  ",
                           "003  05  05   ",
                           "004  91  R/S  ",
                       }));
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  EXPECT_FALSE(PrinterChannelOpen(k));
  EXPECT_EQ(k.program.ProgramPointer, 0);  // read, not moved

  ForgetPrinted();
  k.program.ProgramPointer = 3;
  Keys("2nd =");
  EXPECT_EQ(Printed(), (Lines{"003  05  05   ", "004  91  R/S  "}));
  EXPECT_FALSE(Blinking());
}

TEST_F(ListingsTest, ListWithThePointerBeyondTheLastStepIsAnErrorAndPrintsNothing) {
  Program("LBL A R/S");
  k.program.ProgramPointer = 5;
  Keys("2nd =");
  EXPECT_TRUE(Printed().empty());
  EXPECT_TRUE(Blinking());
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  // No printout is left waiting for a stop: the keys act as usual.
  Keys("CLR RST 2nd =");
  EXPECT_EQ(Printed(), (Lines{"000  76  LBL  ", "001  11  A    ", "002  91  R/S  "}));
}

TEST_F(ListingsTest, ListShowsTheStepsAfterAnRpnOrAlgStepInThatModesMnemonics) {
  Program("CE 3rd 8 CE 3rd 9 CE");
  Keys("RST 2nd =");
  EXPECT_EQ(Printed(), (Lines{
                           "000  24  CE   ",
                           "001  2A  RPN  ",
                           "002  24  CLX  ",
                           "003  2B  ALG  ",
                           "004  24  CE   ",
                       }));
  // The mnemonic table is left as the calculator's mode has it.
  EXPECT_EQ(k.instructions.mnemonics.MnemonicTable[24], "CE ");
}

TEST_F(ListingsTest, InvListPrintsTheRegistersFromXToTheLastOne) {
  k.program.partition.LastDataRegister = 9;
  Keys("2 . 5 STO 0 3 7 +/- STO 0 9 1 2 3 4 5 6 7 8 9 0 STO 0 4");
  Keys("3 INV 2nd =");
  EXPECT_EQ(Printed(), (Lines{
                           "           2.5  03  ",
                           "    1234567890  04  ",
                           "             0  05  ",
                           "             0  06  ",
                           "             0  07  ",
                           "             0  08  ",
                           "            -7  09  ",
                       }));
  EXPECT_FALSE(InvPending(k));
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  EXPECT_FALSE(Blinking());

  // x is rounded to the nearest register, a half to the even one.
  ForgetPrinted();
  Keys("CLR 8 . 5 INV 2nd =");
  EXPECT_EQ(Printed(), (Lines{"             0  08  ", "            -7  09  "}));
}

TEST_F(ListingsTest, InvListOutsideTheRegistersPrintsNothing) {
  const struct {
    const char* keys;
    int lastRegister;
    bool error;
  } cases[] = {
      {"1 0 INV 2nd =", 9, true},          // beyond the last register
      {"1 5 0 +/- INV 2nd =", 99, false},  // |x| beyond it, x itself is not
      {"0 INV 2nd =", 0, false},           // no registers to list
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys("CLR");
    k.program.partition.LastDataRegister = c.lastRegister;
    Keys(c.keys);
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(Blinking(), c.error);
    EXPECT_TRUE(k.program.call.PrintStopFlag);
    Keys("CLR");
  }
}

TEST_F(ListingsTest, HirPrintsItsRegistersBetweenTwoRules) {
  k.machine.HirRegisters[5] = 1.25;
  k.machine.HirRegisters[9] = 1.5e20;
  Keys("FIX 1 2nd INV 9 5");
  EXPECT_EQ(Printed(), (Lines{
                           "--------------------",
                           "           1.2  H5  ",
                           "           0.0  H6  ",
                           "           0.0  H7  ",
                           "           0.0  H8  ",
                           "        1.5 20  H9  ",
                           "--------------------",
                       }));
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  // Each register line waits half a second and the printer's base delay.
  int waits = 0;
  for (const int ms : host.sleeps) waits += ms == k.shell.TempoMs ? 1 : 0;
  EXPECT_GE(waits, 5);
}

TEST_F(ListingsTest, RunStopEndsListAndHirAfterTheCurrentLine) {
  Program("LBL A STO 0 5 R/S");
  RunStopAfterLine("001  11  A    ");
  Keys("RST 2nd =");
  EXPECT_EQ(Printed(), (Lines{"000  76  LBL  ", "001  11  A    "}));
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  EXPECT_FALSE(k.machine.run.ProgramRunning);  // R/S stopped the printout, started no run

  // HIR prints its closing rule after the stop.
  ForgetPrinted();
  stopped_ = false;
  RunStopAfterLine("             0  H7  ");
  Keys("2nd INV 9 6");
  EXPECT_EQ(Printed(), (Lines{"--------------------", "             0  H6  ", "             0  H7  ", "--------------------"}));
  EXPECT_TRUE(k.program.call.PrintStopFlag);
}

TEST_F(ListingsTest, ListFromARunningProgramPrintsAndTheRunGoesOn) {
  Program("LBL A 2nd = 7 R/S");
  k.program.ProgramPointer = 0;
  Keys("A");
  // From LIST's own step to the last step; then the run keys its 7 and stops.
  EXPECT_EQ(Printed(), (Lines{"002  90  LST  ", "003  07  7    ", "004  91  R/S  "}));
  EXPECT_EQ(X(), 7);
  EXPECT_FALSE(k.machine.run.ProgramRunning);
}

TEST_F(ListingsTest, LabelListShowsEachDefinitionInStepOrder) {
  Program("LBL A 1 LBL 5 LBL 3rd A LBL A R/S");
  Keys("OP 0 8");
  EXPECT_EQ(Printed(), (Lines{
                           "+-----------------+ ",
                           "|   L A B E L S   | ",
                           "+-----------------+ ",
                           "|    001 11 A     | ",
                           "|    006 3A A''   | ",
                           "|    008 11 A     | ",
                           "+-----------------+ ",
                       }));
  // No program: the frame alone.
  ForgetPrinted();
  Keys("CP OP 0 8");
  EXPECT_EQ(Printed(), (Lines{"+-----------------+ ", "|   L A B E L S   | ", "+-----------------+ ",
                              "+-----------------+ "}));
}

TEST_F(ListingsTest, CrossReferenceListsTheBranchesByTargetAndStopsWithoutItsClosingRule) {
  Program("LBL B GTO 0 1 2 LBL A SBR B GTO A R/S");
  Keys("OP 8 8");
  const Lines all = Printed();
  ASSERT_EQ(all.size(), 7u);
  EXPECT_EQ(all[0], "+-----+-----------+ ");
  EXPECT_EQ(all[1], "| Adr |  Branch.  | ");
  EXPECT_EQ(all[2], "+-----+-----------+ ");
  EXPECT_EQ(all[6], "+-----+-----------+ ");
  // Ascending by target, then by the branching step.
  const Lines branches(all.begin() + 3, all.end() - 1);
  EXPECT_TRUE(std::is_sorted(branches.begin(), branches.end()));
  EXPECT_NE(branches[0].find("002 61 GTO"), std::string::npos) << branches[0];  // to 012
  EXPECT_TRUE(k.program.call.PrintStopFlag);

  ForgetPrinted();
  RunStopAfterLine(branches[0]);
  Keys("OP 8 8");
  EXPECT_EQ(Printed(), (Lines(all.begin(), all.begin() + 4)));
  EXPECT_TRUE(k.program.call.PrintStopFlag);

  // No branch, no printout.
  ForgetPrinted();
  Keys("CP OP 8 8");
  EXPECT_TRUE(Printed().empty());
}

TEST_F(ListingsTest, FlagListShowsEachFlagsValueAndStopsBeforeItsClosingRule) {
  Keys("STF 3");
  k.program.CalculatorFlags[5] = -1;  // set from the register panel's check box
  Keys("0 OP 9 8");
  EXPECT_EQ(Printed(), (Lines{
                           "------------------- ",
                           "Flag 0: 0 (Off)   ",
                           "Flag 1: 0 (Off)   ",
                           "Flag 2: 0 (Off)   ",
                           "Flag 3: 1 (On)    ",
                           "Flag 4: 0 (Off)   ",
                           "Flag 5: -1 (On)    ",
                           "Flag 6: 0 (Off)   ",
                           "Flag 7: 0 (Off)   ",
                           "Flag 8: 0 (Off)   ",
                           "Flag 9: 0 (Off)   ",
                           "------------------- ",
                       }));
  EXPECT_TRUE(k.program.call.PrintStopFlag);

  ForgetPrinted();
  RunStopAfterLine("Flag 1: 0 (Off)   ");
  Keys("0 OP 9 8");
  EXPECT_EQ(Printed(), (Lines{"------------------- ", "Flag 0: 0 (Off)   ", "Flag 1: 0 (Off)   ", "------------------- "}));
  EXPECT_TRUE(k.program.call.PrintStopFlag);

  // Only x exactly 0 lists the flags.
  ForgetPrinted();
  Keys(". 5 OP 9 8");
  ASSERT_FALSE(Printed().empty());
  EXPECT_EQ(Printed()[1], "|      OP 98     | ");
}

TEST_F(ListingsTest, PrintRegisterListShowsTheDigitsAndTheirCharacters) {
  k.printer.PrintRegisters[0] = "1317243100";  // A E I N and a blank
  k.printer.PrintRegisters[2] = "0203040506";
  Keys("FIX 2 1 OP 9 8");
  EXPECT_EQ(Printed(), (Lines{
                           "------------------- ",
                           "1317243100.   OP 1  ",
                           " A E I N           ",
                           "0000000000.   OP 2  ",
                           "                   ",
                           "0203040506.   OP 3  ",
                           " 1 2 3 4 5         ",
                           "0000000000.   OP 4  ",
                           "                   ",
                           "------------------- ",
                       }));
  EXPECT_FALSE(Blinking());
}

TEST_F(ListingsTest, APrintRegisterWithoutDigitsEndsTheListingWithTheErrorAndClosesTheChannel) {
  k.printer.PrintRegisters[1] = "HELLO";  // typed into the register panel
  Keys("1 OP 9 8");
  EXPECT_EQ(Printed(), (Lines{"------------------- ", "0000000000   OP 1  ", "                   "}));
  EXPECT_TRUE(Blinking());
  EXPECT_FALSE(PrinterChannelOpen(k));
  EXPECT_TRUE(k.program.call.PrintStopFlag);
}

TEST_F(ListingsTest, HirListShowsTheTenRegisters) {
  k.machine.HirRegisters[1] = 2.5;
  k.machine.HirRegisters[8] = -1.0 / 3;
  Keys("2 OP 9 8");
  const Lines printed = Printed();
  ASSERT_EQ(printed.size(), 12u);
  EXPECT_EQ(printed.front(), "------------------- ");
  EXPECT_EQ(printed[1], "0  HIR 0  ");
  EXPECT_EQ(printed[2], "2.5  HIR 1  ");
  EXPECT_EQ(printed[9], "-0.333333333  HIR 8  ");
  EXPECT_EQ(printed.back(), "------------------- ");
}

}  // namespace
}  // namespace korva
