// The branch, test, flag and loop instructions of the operand executor in calculator mode:
// they only place the program pointer (and count, set flags), as the keys leave them.
#include "program/branch_instructions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "machine/calculator_error.h"
#include "machine/number_entry.h"
#include "program/operand_executor.h"
#include "machine/registers.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "support/fake_host.h"
#include "support/pending.h"

namespace korva {
namespace {

// No case in the table has 7 as its target, so a pointer still at 7 afterwards shows that the
// branch was not taken.
constexpr int kUnmoved = 7;  // where each case starts the pointer

// One row of the table below. The setup runs on a fresh calculator after the pointer is placed and
// before the instruction becomes pending. The mnemonic must be spelt as the instruction table
// holds it, padded with blanks to three characters, as in "EQ ".
struct BranchCase {
  const char* name;
  std::function<void(Korva&)> setup;
  const char* mnemonic;
  int firstPart;  // the flag of IFF, the register of DSZ and CAS
  int operand;
  int pointer;    // expected afterwards
};

void Reg(Korva& k, int r, double v) { WriteDataRegister(k, r, v); }
void XT(Korva& k, double x, double t) {
  k.machine.XRegister = x;
  k.machine.TRegister = t;
}
void Inv(Korva& k) { SetInv(k, true); }

TEST(BranchInstructions, PlaceThePointerAsTheirConditionsSay) {
  // Expected pointers worth tracing: GTO 50 inside a module program lands on 1050, while x=t keeps
  // the plain 100. GT* cuts 120.7 down to 120, but CA* rounds a half to the even register, 2.5 to
  // 2 and 3.5 to 4. DSZ branches while the new count is not zero: 2 becomes 1 and branches, 1
  // becomes 0 and falls through, and INV swaps the two. For IF* and DS* the first part names a
  // register that holds the number of the flag or counter.
  const BranchCase cases[] = {
      {"GTO 050", [](Korva&) {}, "GTO", 0, 50, 50},
      {"GTO in a module program", [](Korva& k) { k.machine.run.InModuleProgram = true; }, "GTO", 0, 50, 1050},
      {"GT* 05", [](Korva& k) { Reg(k, 5, 120.7); }, "GT*", 0, 5, 120},
      {"x=t holds", [](Korva& k) { XT(k, 3, 3); }, "EQ ", 0, 100, 100},
      {"x=t fails", [](Korva& k) { XT(k, 3, 4); }, "EQ ", 0, 100, kUnmoved},
      {"INV x=t", [](Korva& k) { XT(k, 3, 3), Inv(k); }, "EQ ", 0, 100, kUnmoved},
      {"x=t in a module program", [](Korva& k) { XT(k, 3, 3), k.machine.run.InModuleProgram = true; }, "EQ ", 0, 100, 100},
      {"RPN x=y", [](Korva& k) { XT(k, 1, 1), k.instructions.mnemonics.MnemonicTable[67] = "X=Y"; }, "EQ ", 0, 30, 30},
      {"x>=t", [](Korva& k) { XT(k, 4, 3); }, "GE ", 0, 40, 40},
      {"INV x>=t", [](Korva& k) { XT(k, 2, 3), Inv(k); }, "GE ", 0, 40, 40},
      {"LE", [](Korva& k) { XT(k, 3, 3); }, "LE ", 0, 41, 41},
      {"NEQ", [](Korva& k) { XT(k, 3, 3); }, "NEQ", 0, 42, kUnmoved},
      {"GR", [](Korva& k) { XT(k, 4, 3); }, "GR ", 0, 43, 43},
      {"LT", [](Korva& k) { XT(k, 4, 3); }, "LT ", 0, 44, kUnmoved},
      {"EQ* 05", [](Korva& k) { XT(k, 1, 1), Reg(k, 5, 120); }, "EQ*", 0, 5, 120},
      {"EZ* 05", [](Korva& k) { XT(k, 0, 9), Reg(k, 5, 200); }, "EZ*", 0, 5, 200},
      {"NZR", [](Korva& k) { XT(k, 0, 9); }, "NZR", 0, 45, kUnmoved},
      {"IFF 3 set", [](Korva& k) { k.program.CalculatorFlags[3] = -1; }, "IFF", 3, 50, 50},
      {"IFF 3 clear", [](Korva&) {}, "IFF", 3, 50, kUnmoved},
      {"INV IFF 3 clear", [](Korva& k) { Inv(k); }, "IFF", 3, 50, 50},
      {"IF* 05", [](Korva& k) { Reg(k, 5, 3), k.program.CalculatorFlags[3] = 1; }, "IF*", 5, 50, 50},
      {"DSZ 3 from 2", [](Korva& k) { Reg(k, 3, 2); }, "DSZ", 3, 20, 20},
      {"DSZ 3 from 1", [](Korva& k) { Reg(k, 3, 1); }, "DSZ", 3, 20, kUnmoved},
      {"DSZ 3 from -2", [](Korva& k) { Reg(k, 3, -2); }, "DSZ", 3, 20, 20},
      {"INV DSZ 3 from 1", [](Korva& k) { Reg(k, 3, 1), Inv(k); }, "DSZ", 3, 20, 20},
      {"DS* 05", [](Korva& k) { Reg(k, 5, 3), Reg(k, 3, 4); }, "DS*", 5, 20, 20},
      {"CAS 05", [](Korva& k) { Reg(k, 5, 2.5), k.machine.XRegister = 2.5; }, "CAS", 5, 100, 100},
      {"INV CAS 05", [](Korva& k) { Reg(k, 5, 2.5), k.machine.XRegister = 2.5, Inv(k); }, "CAS", 5, 100, kUnmoved},
      {"CA* 2.5 is register 2", [](Korva& k) { Reg(k, 9, 2.5), Reg(k, 2, 6), k.machine.XRegister = 6; }, "CA*", 9, 60, 60},
      {"CA* 3.5 is register 4", [](Korva& k) { Reg(k, 9, 3.5), Reg(k, 4, 6), k.machine.XRegister = 6; }, "CA*", 9, 60, 60},
  };
  for (const BranchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host and calculator for each row keep registers, flags and INV of one case out of the
    // next.
    testing::FakeHost host;
    Korva k{host};
    k.program.ProgramPointer = kUnmoved;
    c.setup(k);
    k.instructions.pending.Waiting = testing::PendingNamed(c.mnemonic);
    k.instructions.pending.ArgFirstPart = c.firstPart;
    ExecuteOperandInstruction(k, c.operand);
    EXPECT_EQ(k.program.ProgramPointer, c.pointer);
    // An instruction that ends in an error could leave the pointer unmoved too, so this tells a
    // condition that fails from a calculator error.
    EXPECT_NE(k.machine.XRegister, kErrorValue);
    EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");  // INV serves one instruction
  }
}

// Unlike the table test, calls within one test share a calculator, so counts, flags and x carry
// over from one Execute to the next.
class BranchTest : public ::testing::Test {
 protected:
  // Does what keying would have left behind: the instruction waits, its first part is stored, and
  // the executor then runs with the last operand. Instructions without a first part leave it at 0.
  void Execute(const char* mnemonic, int n, int firstPart = 0) {
    k.instructions.pending.Waiting = testing::PendingNamed(mnemonic);
    k.instructions.pending.ArgFirstPart = firstPart;
    ExecuteOperandInstruction(k, n);
  }
  // The error is recognised by the value in x, so a test that checks several failures has to reset
  // x before each one.
  bool Failed() const { return k.machine.XRegister == kErrorValue; }

  // Declared before the calculator, which is constructed with it; members are built in this order
  // and destroyed in reverse.
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(BranchTest, CountsAndFlagsChangeAsTheInstructionSays) {
  Reg(k, 3, 2);
  // Register 3 goes 2, 1, 0 over these two calls.
  Execute("DSZ", 20, 3);
  Execute("DSZ", 20, 3);
  EXPECT_EQ(ReadDataRegister(k, 3), 0);
  Execute("DSZ", 20, 3);  // 0 counts on to -1
  EXPECT_EQ(ReadDataRegister(k, 3), -1);
  Reg(k, 3, -2);
  Execute("DSZ", 20, 3);  // a negative count goes toward zero, never wiped
  EXPECT_EQ(ReadDataRegister(k, 3), -1);

  Execute("STF", 3);
  EXPECT_EQ(k.program.CalculatorFlags[3], 1);
  // INV turns the next STF into a clear, which also leaves all ten flags at zero for the
  // comparison further down.
  Inv(k);
  Execute("STF", 3);
  EXPECT_EQ(k.program.CalculatorFlags[3], 0);
  Reg(k, 5, 12);
  Execute("SF*", 5);  // a flag number of 10 or more changes nothing
  EXPECT_EQ(k.program.CalculatorFlags, (std::array<int, 10>{}));
  EXPECT_FALSE(Failed());

  // INV GTO puts the address into x as well.
  Inv(k);
  Execute("GTO", 50);
  EXPECT_EQ(k.machine.XRegister, 50);
  EXPECT_EQ(k.program.ProgramPointer, 50);
}

TEST_F(BranchTest, BadFlagsAndTargetsAreCalculatorErrors) {
  // SF* with 12 is ignored in the test above, yet IF* with 12 is an error here; a negative flag
  // number fails for both.
  const struct {
    const char* mnemonic;
    double value;  // of register 5
  } cases[] = {
      {"SF*", -1}, {"IF*", 12}, {"IF*", -1}, {"GT*", 3000}, {"GT*", -2}, {"EQ*", 2005}, {"SB*", 40000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mnemonic) + " " + std::to_string(c.value));
    // Clearing x removes the error value of the previous case, which would otherwise satisfy
    // Failed() by itself. With t also 0, x=t holds and EQ* goes on to its bad target.
    k.machine.XRegister = 0;
    k.machine.TRegister = 0;
    k.program.ProgramPointer = kUnmoved;
    Reg(k, 5, c.value);
    // Register 5 is given in both places because IF* takes its register from the first part, while
    // SF*, GT* and EQ* take it from the operand.
    Execute(c.mnemonic, 5, 5);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(k.program.ProgramPointer, kUnmoved);
    EXPECT_FALSE(k.machine.run.ProgramRunning);
  }
}

TEST_F(BranchTest, LibraryCallsGoToTheModulesAndLibStopsOnLongNumbers) {
  Execute("PGM", 0);
  Execute("LPG", 0);
  Execute("LIB", 1);
  EXPECT_FALSE(Failed());
  Inv(k);
  k.instructions.pending.Waiting = testing::PendingNamed("LIB");
  ExecuteOperandInstruction(k, 100);  // more than two digits: nothing more, no common end
  // A finished instruction clears INV, as the table test checks for every row. Here both INV and
  // the waiting LIB remain, which shows that the executor returned early.
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "INV");
  EXPECT_EQ(k.instructions.pending.Waiting, testing::PendingNamed("LIB"));
}

}  // namespace
}  // namespace korva
