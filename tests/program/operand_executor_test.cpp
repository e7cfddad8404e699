// The operand executor: register instructions in their direct, indirect and INV forms, the
// decimal rounding of SUM, FIX, HIR, the OP dispatch, the trace text and the common end.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "keyboard/prompts.h"
#include "machine/display_text.h"
#include "machine/entry_mode.h"
#include "machine/machine_keys.h"
#include "program/operand_executor.h"
#include "machine/registers.h"
#include "core/korva.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva {
namespace {

using testing::Keys;
using testing::Operand;

// Reads a register by its plain index. RegisterOffset is not added, so in a test with an offset
// the index given here is the one left after the offset and the wrap.
double Reg(const Korva& k, int i) { return ReadDataRegister(k, i); }

TEST(OperandExecutor, SumRoundsToTheDecimalsOfItsOperands) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, ".2 STO:05 .1 SUM:05 RCL:05 - .3 =");
  EXPECT_EQ(k.machine.XRegister, 0);
  EXPECT_EQ(Reg(k, 5), 0.3);
  Keys(k, ".1 INV SUM:05");
  EXPECT_EQ(Reg(k, 5), 0.2);
}

// One row for a fresh machine: the keys to press, then one register and x, both compared exactly
// and not within a tolerance.
struct RegisterCase {
  const char* keys;
  int reg;
  double value;  // the register afterwards
  double x;      // x afterwards
};

// The arithmetic forms leave the keyed operand in x (3 STO, 4 PRD gives 12 with x still 4), an
// exchange brings the old register value into x, and INC and DEC do not touch x. INV turns PRD
// into a division (3 / 4 = 0.75) and swaps INC with DEC, while EXC works the same with or without
// it.
TEST(OperandExecutor, RegisterInstructions) {
  const RegisterCase cases[] = {
      {"2 SQR STO:05 RCL:05", 5, 1.414213562373, 1.414213562373},  // 13 digits kept
      {"7 STO:05 INV STO:05", 5, 7, 7},  // INV STO recalls
      {"7 STO:05 3 INV RCL:05", 5, 3, 3},  // INV RCL stores
      {"2 STO:05 1 EXC:05", 5, 1, 2},
      {"2 STO:05 1 INV EXC:05", 5, 1, 2},
      {"3 STO:05 4 PRD:05", 5, 12, 4},
      {"3 STO:05 4 INV PRD:05", 5, 0.75, 4},
      {"3 STO:05 4 SMX:05", 5, 7, 4},
      {"3 STO:05 4 PDX:05", 5, 12, 4},
      {"2.5 STO:05 INC:05", 5, 3.5, 2.5},
      {"2.5 STO:05 INV INC:05", 5, 1.5, 2.5},
      {"2.5 STO:05 DEC:05", 5, 1.5, 2.5},
      {"0 STO:05 DEC:05", 5, -1, 0},
      {".15 STO:05 .05 SUM:05", 5, 0.2, 0.05},
      {".7 STO:05 .1 INV SUM:05", 5, 0.6, 0.1},
      {"5 STX:07 RCX:07", 7, 5, 5},
  };
  // The host and the calculator are built anew for each row, so that no register, INV state or
  // pending prompt passes from one row to the next.
  for (const RegisterCase& c : cases) {
    testing::FakeHost host;
    Korva k(host);
    Keys(k, c.keys);
    EXPECT_EQ(Reg(k, c.reg), c.value) << c.keys;
    EXPECT_EQ(k.machine.XRegister, c.x) << c.keys;
    // An error starts Timer1, so an idle timer means that none was signalled. The three checks
    // after it are the common end of an instruction: INV indicator blank, no operand awaited,
    // number entry closed.
    EXPECT_FALSE(host.TimerRunning(TimerId::Timer1)) << c.keys;
    EXPECT_EQ(k.machine.display.Indicateur2.Caption, "") << c.keys;
    EXPECT_TRUE(k.instructions.pending.Waiting.Empty()) << c.keys;
    EXPECT_TRUE(k.machine.EntryTerminated) << c.keys;
  }
}

// A register has both an image and a value, and x can hold more digits than either, so the three
// are given apart. The doubles are given as bits so that a change in the last place shows.
struct RegisterPathCase {
  const char* keys;
  int reg;
  const char* image;   // the register's image afterwards
  std::uint64_t value; // the bits of its value
  std::uint64_t x;     // the bits of x
};

// Every path that writes a register, with values whose digits go beyond what the register
// keeps: the images, values and x, bit for bit, as the registers first gave them when they
// held their images as texts.
TEST(OperandExecutor, RegisterPathsKeepTheirValuesAndImages) {
  // The register cuts extra digits and does not round them: 0.6666666666666 + 1 is
  // 1.6666666666666, kept as 1.666666666666. In the rows with 1 + 1E-14 the register holds exactly
  // 1 while x stays 45 units in the last place above it (0x2d), until RCL brings the shortened
  // value back into x.
  const RegisterPathCase cases[] = {
      {"2 / 3 = STO:05", 5, "6666666666666014", 0x3fe55555555552fdULL, 0x3fe55555555552fdULL},
      {"2 / 3 = STO:05 1 / 7 = SUM:05", 5, "8095238095237014", 0x3fe9e79e79e79a9fULL, 0x3fc2492492491e8aULL},
      {"1 / 3 = STO:05 2 / 3 = INV SUM:05", 5, "3333333333333016", 0xbfd55555555552fdULL, 0x3fe55555555552fdULL},
      {"2 / 3 = STO:05 1 / 7 = EXC:05", 5, "1428571428571014", 0x3fc2492492491e8aULL, 0x3fe55555555552fdULL},
      {"2 / 3 = STO:05 7 PRD:05", 5, "4666666666666004", 0x4012aaaaaaaaa7bcULL, 0x401c000000000000ULL},
      {"2 / 3 = STO:05 7 INV PRD:05", 5, "9523809523800024", 0x3fb8618618616b4aULL, 0x401c000000000000ULL},
      {"1 + 1 EE 14 +/- = STO:05", 5, "1000000000000004", 0x3ff0000000000000ULL, 0x3ff000000000002dULL},
      {"1 + 1 EE 14 +/- = STO:05 INV EE RCL:05", 5, "1000000000000004", 0x3ff0000000000000ULL, 0x3ff0000000000000ULL},
      {"5 EE 98 STO:05 1 EE 1 PRD:05", 5, "5000000000000990", 0x54a249ad2594c37dULL, 0x4024000000000000ULL},
      {"2 / 3 = STO:05 INC:05", 5, "1666666666666004", 0x3ffaaaaaaaaa9ef0ULL, 0x3fe55555555552fdULL},
      {"2 / 3 = STO:05 INV INC:05", 5, "3333333333334016", 0xbfd5555555555a06ULL, 0x3fe55555555552fdULL},
      {"2 / 3 = STO:05 DEC:05", 5, "3333333333334016", 0xbfd5555555555a06ULL, 0x3fe55555555552fdULL},
      {"1 EE 10 +/- STO:05 INV EE 2 / 3 = SUM:05", 5, "6666666667666014", 0x3fe555555563116dULL, 0x3fe55555555552fdULL},
      {"2 / 3 = STO:05 .1 SUM:05", 5, "7666666666666014", 0x3fe8888888888630ULL, 0x3fb999999999999aULL},
      {"1 / 7 = STO:05 5 STO:03 2 / 3 = SM*:03", 5, "8095238095237014", 0x3fe9e79e79e79a9fULL, 0x3fe55555555552fdULL},
      {"1 / 7 = STO:05 5 STO:03 2 / 3 = PD*:03", 5, "9523809523800024", 0x3fb8618618616b4aULL, 0x3fe55555555552fdULL},
      {"1 / 7 = STO:05 5 STO:03 2 / 3 = EX*:03", 5, "6666666666666014", 0x3fe55555555552fdULL, 0x3fc2492492491e8aULL},
      {"1 / 7 = STO:05 5 STO:03 IN*:03", 5, "1142857142857004", 0x3ff249249249220fULL, 0x4014000000000000ULL},
      {"2 / 3 = STX:07 1 / 7 = SMX:07", 7, "8095238095237014", 0x3fe9e79e79e79a9fULL, 0x3fc2492492491e8aULL},
      {"2 / 3 = STX:07 1 / 7 = PDX:07", 7, "9523809523800024", 0x3fb8618618616b4aULL, 0x3fc2492492491e8aULL},
      {"2 / 3 = STX:07 1 / 7 = EXX:07", 7, "1428571428571014", 0x3fc2492492491e8aULL, 0x3fe55555555552fdULL},
      {"123456.789 STO:05 9 +/- SUM:05", 5, "1234477890000050", 0x40fe237c9fbe76c9ULL, 0xc022000000000000ULL},
      {"9.999999 EE 99 STO:05 INV EE 1 SUM:05", 5, "9999999000000990", 0x54b249ad06e636ceULL, 0x3ff0000000000000ULL},
      {"1 / 3 = +/- STO:05 1 EE 5 +/- INV EE PRD:05", 5, "3333333333333066", 0xbecbf647612f3383ULL, 0x3ee4f8b588e368f1ULL},
  };
  for (const RegisterPathCase& c : cases) {
    SCOPED_TRACE(c.keys);
    testing::FakeHost host;
    Korva k(host);
    Keys(k, c.keys);
    EXPECT_EQ(DataRegisterImage(k, c.reg), c.image);
    // Bits are compared because equal doubles may still differ in them, as 0 and -0 do.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Reg(k, c.reg)), c.value);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(k.machine.XRegister), c.x);
  }
}

// The steps form one chain on register 7: 2 + 5 = 7, 7 * 2 = 14, 14 * 3 = 42, then 43 and 44. Each
// expected value rests on the one before, so a step cannot be moved or dropped alone.
TEST(OperandExecutor, IndirectForms) {
  testing::FakeHost host;
  Korva k(host);
  WriteDataRegister(k, 3, 7.9);  // register 7, the whole part
  WriteDataRegister(k, 7, 2);
  Keys(k, "5 SM*:03");
  EXPECT_EQ(Reg(k, 7), 7);
  Keys(k, "2 PD*:03");
  EXPECT_EQ(Reg(k, 7), 14);
  Keys(k, "3 PR*:03");
  EXPECT_EQ(Reg(k, 7), 42);
  Keys(k, "IN*:03");
  EXPECT_EQ(Reg(k, 7), 43);
  Keys(k, "INV DE*:03");
  EXPECT_EQ(Reg(k, 7), 44);
  Keys(k, "9 ST*:03");
  EXPECT_EQ(Reg(k, 7), 9);
  // The 0 replaces the 9 that the store left in x, so the 9 expected next can only come from
  // register 7.
  Keys(k, "0 RC*:03");
  EXPECT_EQ(k.machine.XRegister, 9);
  Keys(k, "1 EX*:03");
  EXPECT_EQ(k.machine.XRegister, 9);
  EXPECT_EQ(Reg(k, 7), 1);

  // Code 64 is the indirect product whatever verb the table gives it.
  k.instructions.mnemonics.MnemonicTable[64] = "PI*";
  Keys(k, "6 PD*:03");
  EXPECT_EQ(Reg(k, 7), 6);
  // The pointer register is only read: it keeps its fraction, although just the whole part chose
  // the target.
  EXPECT_EQ(Reg(k, 3), 7.9);
}

TEST(OperandExecutor, OffsetAndWrapApply) {
  testing::FakeHost host;
  Korva k(host);
  // Registers 0 to 59 make a cycle of 60: with the offset of 10, operand 55 becomes 65, and 65 -
  // 60 = 5.
  k.program.partition.LastDataRegister = 59;
  k.machine.RegisterOffset = 10;
  Keys(k, "4 STO:55");
  EXPECT_EQ(Reg(k, 5), 4);
  Keys(k, "6 SUM:55");
  EXPECT_EQ(Reg(k, 5), 10);
  WriteDataRegister(k, 15, 55);  // register 5 through the offset holds 55 ...
  // The offset counts twice in an indirect form. Operand 5 finds the pointer in register 15, and
  // its content 55 goes through the offset and the wrap again to reach register 5, where 10 + 1 =
  // 11.
  Keys(k, "1 SM*:05");           // ... which maps to index 5
  EXPECT_EQ(Reg(k, 5), 11);
}

// The overflowing rows go just past the two exponent digits: 3 * 5E99 = 1.5E100 and 9E99 + 9E99 =
// 1.8E100. An error shows in two ways, the running Timer1 and the error value in x.
TEST(OperandExecutor, ErrorsSignalAndKeepWhatWasWritten) {
  const char* cases[] = {
      "0 INV PRD:05",   // division by zero
      "3 STO:05 5 EE 99 PRD:05",  // the product needs three exponent digits
      "9 EE 99 STO:05 9 EE 99 SUM:05",
      "5 STO:05 INC:05 5 EE 99 STO:01 ST*:01",  // an indirect register outside -32768..32767
  };
  for (const char* keys : cases) {
    testing::FakeHost host;
    Korva k(host);
    Keys(k, keys);
    EXPECT_TRUE(host.TimerRunning(TimerId::Timer1)) << keys;
    EXPECT_EQ(k.machine.XRegister, kErrorValue) << keys;
  }
  testing::FakeHost host;
  Korva k(host);
  Keys(k, "3 STO:05 5 EE 99 PRD:05");
  EXPECT_EQ(Reg(k, 5), 3);  // never written with a spilled exponent
  // CLR has to come first: it ends the error left by the product, otherwise the check for an idle
  // timer would see the old one.
  Keys(k, "CLR 2 STO:1000");  // wraps onto register 0
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
  EXPECT_EQ(Reg(k, 0), 2);
  k.machine.RegisterOffset = 3000;  // beyond every register
  // Index 1 + 3000 is not wrapped back as 1000 was: an offset this large makes the recall an
  // error.
  Keys(k, "RCL:01");
  EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
}

TEST(OperandExecutor, SumKeepsSmallAndLargeValuesWhole) {
  // The decimals are counted on the plain digits, not on the exponent form.
  testing::FakeHost host;
  Korva k(host);
  WriteDataRegister(k, 5, 1.5e-5);
  // In exponent form 1.5E-5 seems to have one decimal, and rounding to that would give 0. Written
  // out as 0.000015 it has six, so adding 0 leaves it unchanged.
  Keys(k, "0 SUM:05");
  EXPECT_EQ(Reg(k, 5), 1.5e-5);
  WriteDataRegister(k, 6, 1e-10);
  Keys(k, ".5 SUM:06");
  EXPECT_EQ(Reg(k, 6), 0.5000000001);
  WriteDataRegister(k, 7, 1.5e20);
  // The .25 lies far below the last digit that 1.5E20 can hold, so the sum must come back as the
  // same value.
  Keys(k, ".25 SUM:07");
  EXPECT_EQ(Reg(k, 7), 1.5e20);
  WriteDataRegister(k, 8, 1.5e-5);
  Keys(k, "INC:08");
  EXPECT_EQ(Reg(k, 8), 1.000015);
}

// EXC puts 2 into x in place of the 1 inside the open parenthesis. The level is read before =
// closes it, and the waiting addition then gives 3 + 2 = 5.
TEST(OperandExecutor, ExchangeLeavesPendingOperationsAlone) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, "2 STO:05 3 + ( 1 EXC:05");
  EXPECT_EQ(k.machine.ParenLevelOrNoLift, 1);
  Keys(k, "=");
  EXPECT_EQ(k.machine.XRegister, 5);
  EXPECT_EQ(Reg(k, 5), 1);
}

TEST(OperandExecutor, Fix) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, "2 1/X FIX:03");
  EXPECT_EQ(k.machine.FixDigits, 3);
  EXPECT_TRUE(k.machine.display.LumFix.Visible);
  EXPECT_EQ(k.machine.display.LabFix.Caption, "3");
  EXPECT_EQ(DisplayText(k), "0.500");
  // FixDigits 99 stands for the floating display. FIX 9 selects it just as INV FIX does, and the
  // indicator and its digit go dark.
  Keys(k, "FIX:09");
  EXPECT_EQ(k.machine.FixDigits, 99);
  EXPECT_FALSE(k.machine.display.LumFix.Visible);
  EXPECT_FALSE(k.machine.display.LabFix.Visible);
  // FIX 2 is set first so that the 99 must come from INV FIX, which ignores its own operand.
  Keys(k, "FIX:02 INV FIX:02");
  EXPECT_EQ(k.machine.FixDigits, 99);
  WriteDataRegister(k, 5, 3.7);
  // The count is the whole part of the register, so 3.7 gives 3 decimals and is not rounded to 4.
  Keys(k, "FX*:05");
  EXPECT_EQ(k.machine.FixDigits, 3);
  WriteDataRegister(k, 5, -2);
  Keys(k, "FX*:05");  // no count of decimals below 0: the floating display
  EXPECT_EQ(k.machine.FixDigits, 99);
  EXPECT_FALSE(k.machine.display.LumFix.Visible);
}

// The tens digit of the operand picks the operation and the units digit the register: 0 stores, 1
// recalls, 3 adds, 4 multiplies, 5 subtracts, 6 divides. Register 5 goes 4, 7, 14, 13, 6.5.
TEST(OperandExecutor, HierarchyRegisters) {
  testing::FakeHost host;
  Korva k(host);
  const testing::TempFolder printFolder;  // HIR 9n prints
  k.printer.paper.PrintFile.PrinterFileFolder = printFolder.path().string() + "/";
  Keys(k, "4 HIR:05 0 HIR:15");
  EXPECT_EQ(k.machine.XRegister, 4);
  Keys(k, "3 HIR:35 HIR:15");
  EXPECT_EQ(k.machine.XRegister, 7);
  Keys(k, "2 HIR:45 1 HIR:55 HIR:15");
  EXPECT_EQ(k.machine.HirRegisters[5], 13);
  Keys(k, "2 HIR:65 HIR:15");
  EXPECT_EQ(k.machine.XRegister, 6.5);
  // The 9 in x would change register 5 if one of these operations wrote to it.
  Keys(k, "9 HIR:25 HIR:75 HIR:85 HIR:95");  // nothing, and the printout
  EXPECT_EQ(k.machine.HirRegisters[5], 6.5);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
  // Division by zero signals the error before anything is written, so 6.5 remains.
  Keys(k, "0 HIR:65");
  EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
  EXPECT_EQ(k.machine.HirRegisters[5], 6.5);
}

TEST(OperandExecutor, OpFunctionsOfRegistersAndStatistics) {
  testing::FakeHost host;
  Korva k(host);
  // OP 2n adds one to register n and OP 3n takes one away: 5 + 1 + 1 - 1 = 6.
  Keys(k, "5 STO:03 OP:23 OP:23 OP:33");
  EXPECT_EQ(Reg(k, 3), 6);
  Keys(k, "3 +/- OP:10");
  EXPECT_EQ(k.machine.XRegister, -1);
  Keys(k, "12 OP:53 OP:52");
  EXPECT_EQ(k.machine.RegisterOffset, 12);
  EXPECT_EQ(k.machine.XRegister, 12);
  Keys(k, "2.5 OP:53");  // halves to even
  EXPECT_EQ(k.machine.RegisterOffset, 2);
  // A value too large for the offset is an error, and the offset accepted before it stays.
  Keys(k, "40000 OP:53");
  EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
  EXPECT_EQ(k.machine.RegisterOffset, 2);
}

TEST(OperandExecutor, OpStatisticsOnAStraightLine) {
  testing::FakeHost host;
  Korva k(host);
  // y = 2x + 1 at x = 0, 1, 2, 3.
  Keys(k, "1 STA 3 STA 5 STA 7 STA OP:12");
  EXPECT_EQ(k.machine.TRegister, 2);
  EXPECT_EQ(k.machine.XRegister, 1);
  Keys(k, "OP:13");
  EXPECT_EQ(k.machine.XRegister, 1);
  Keys(k, "10 OP:14");
  EXPECT_EQ(k.machine.XRegister, 21);
  // OP 15 is the reverse of OP 14: 10 gives y = 21, and 21 gives back x = 10.
  Keys(k, "21 OP:15");
  EXPECT_EQ(k.machine.XRegister, 10);
  Keys(k, "OP:11");
  // Both variances divide by the number of points, not by one less: for y the squares 9 + 1 + 1 +
  // 9 = 20 over 4 give 5, for x 5 over 4 gives 1.25.
  EXPECT_EQ(k.machine.XRegister, 5);    // variance of y
  EXPECT_EQ(k.machine.TRegister, 1.25);  // of x
  Keys(k, "CMS OP:11");
  EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
}

TEST(OperandExecutor, OpIndirectAndFlagSeven) {
  testing::FakeHost host;
  Korva k(host);
  WriteDataRegister(k, 4, 25.6);  // OP 25: register 5 + 1
  Keys(k, "OP*:04");
  EXPECT_EQ(Reg(k, 5), 1);
  Keys(k, "OP:18");
  EXPECT_EQ(k.program.CalculatorFlags[7], 1);
  // OP 18 has just set the flag, so it is reset by hand; the 0 after OP 19 then shows that OP 19
  // does not set it while no error is pending.
  k.program.CalculatorFlags[7] = 0;
  Keys(k, "OP:19");
  EXPECT_EQ(k.program.CalculatorFlags[7], 0);
  k.machine.RunErrorPending = true;
  Keys(k, "OP:19");
  EXPECT_EQ(k.program.CalculatorFlags[7], 1);
}

// The ten labels stand for columns 11 to 20, label i for column 11 + i.
TEST(OperandExecutor, ColumnIndicators) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, "20 OP:41");
  EXPECT_EQ(k.machine.display.LblAffich[9].Caption, "20");
  EXPECT_EQ(k.machine.display.LblAffich[0].Caption, "11");
  EXPECT_TRUE(k.machine.display.LblAffich[0].Visible);
  Keys(k, "OP:42");
  EXPECT_FALSE(k.machine.display.LblAffich[9].Visible);
}

TEST(OperandExecutor, LettersStayAfterOp55And85) {
  for (int op : {55, 56, 85}) {
    SCOPED_TRACE(op);
    {
      // As a program step runs it, on the number being keyed.
      testing::FakeHost host;
      Korva k(host);
      Keys(k, "7");
      // INV is set so that its blank indicator afterwards proves the instruction still clears it,
      // although it leaves the number entry open.
      SetInv(k, true);
      Operand(k, "OP", op);
      EXPECT_TRUE(k.machine.LedTextHeld);
      EXPECT_FALSE(k.machine.EntryTerminated);  // x neither redisplayed nor ended
      EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
      EXPECT_TRUE(k.instructions.pending.Waiting.Empty());
    }
    // Keyed: the completed prompt goes as well.
    testing::FakeHost host;
    Korva k(host);
    Keys(k, "7");
    // The two digits complete the prompt by themselves, 5 and 5 for 55, and the second one runs
    // the instruction.
    PromptOp(k);
    DigitKey(k, op / 10);
    DigitKey(k, op % 10);
    EXPECT_TRUE(k.machine.LedTextHeld);
    EXPECT_EQ(k.machine.display.Indicateur3.Caption, "");
    EXPECT_TRUE(k.instructions.pending.Waiting.Empty());
  }
}

TEST(OperandExecutor, AnUnknownMnemonicOnlyEnds) {
  testing::FakeHost host;
  Korva k(host);
  // SBR leaves the number being keyed alone; its prompt stays while the executor is handed
  // a mnemonic no instruction has.
  Keys(k, "7");
  PromptSbr(k);
  SetInv(k, true);
  // Without a prompt showing at this point, the empty caption expected after the call would prove
  // nothing.
  ASSERT_FALSE(k.machine.display.Indicateur3.Caption.empty());
  Operand(k, "ZZZ", 5);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
  EXPECT_EQ(k.machine.display.Indicateur3.Caption, "");
  EXPECT_TRUE(k.machine.EntryTerminated);
  EXPECT_EQ(DisplayText(k), "7.");
}

// The trace text is the mnemonic as passed, one blank, and the number with at least two digits. A
// mnemonic padded to three characters therefore shows two blanks, and 123 keeps its three digits.
TEST(OperandExecutor, TraceLine) {
  const struct {
    const char* mnemonic;
    int n;
    const char* line;
  } cases[] = {
      {"STO", 5, "STO 05"}, {"STO", 12, "STO 12"}, {"GTO", 123, "GTO 123"},
      {"OP ", 17, "OP  17"}, {"EQ ", 5, "EQ  05"}, {"ST*", 0, "ST* 00"},
  };
  for (const auto& c : cases) {
    testing::FakeHost host;
    Korva k(host);
    Operand(k, c.mnemonic, c.n);
    EXPECT_EQ(k.machine.TraceLine, c.line);
  }
}

TEST(OperandExecutor, NoLiftInRpn) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.CalcMode = EntryMode::Rpn;
  // Writing CalcMode alone is not enough here: this call puts the mode into effect before the
  // first key.
  ApplyEntryMode(k);
  Keys(k, "5 STO:05");
  EXPECT_EQ(k.machine.PileRPN[1], 0);  // STO's own display does not push
  Keys(k, "3");
  EXPECT_EQ(k.machine.PileRPN[1], 5);  // the next number does
  Keys(k, "RCL:05");
  EXPECT_EQ(k.machine.PileRPN[0], 5);  // RCL pushes at once
  EXPECT_EQ(k.machine.PileRPN[1], 3);
  EXPECT_EQ(k.machine.PileRPN[2], 5);
  // Both add one to register 5 and leave the 5 in x, so the pile must stay 5, 3, 5.
  Keys(k, "INC:05 INV DEC:05");
  EXPECT_EQ(k.machine.PileRPN[1], 3);  // nor INC and DEC, which leave x as it was
  Keys(k, "FIX:02");
  EXPECT_EQ(k.machine.PileRPN[1], 3);  // FIX does not push either
  EXPECT_EQ(DisplayText(k), "5.00");
  // The sign of 5 replaces x with 1 without a push: the 3 stays in place, and the old x goes to
  // entry 5 of the pile.
  Keys(k, "OP:10");
  EXPECT_EQ(k.machine.PileRPN[5], 5);  // OP saves LASTX
  EXPECT_EQ(k.machine.PileRPN[0], 1);
  EXPECT_EQ(k.machine.PileRPN[1], 3);
}

}  // namespace
}  // namespace korva
