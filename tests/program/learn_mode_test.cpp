// Learn mode: the steps that keys become, the grouping of operand digits, the merges of IND
// and INV SBR, the learn display, SST and BST.
#include "program/learn_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instructions/instruction_table.h"
#include "program/program_keys.h"
#include "program_fixture.h"

namespace korva {
namespace {

using Steps = std::vector<std::string>;

class LearnModeTest : public testing::ProgramTest {};

struct LayoutCase {
  const char* keys;
  Steps codes;
};

TEST_F(LearnModeTest, KeysBecomeStepsWithTheirOperandsGrouped) {
  const LayoutCase cases[] = {
      {"STO 0 5", {"42", "5"}},
      {"GTO 1 2 3", {"61", "1", "23"}},
      {"DSZ 0 5 1 2 3", {"97", "5", "1", "23"}},
      {"IFF 3 1 2 3", {"87", "3", "1", "23"}},
      {"CAS 0 5 1 2 3", {"1N", "5", "1", "23"}},
      {"x=t 1 2 3", {"67", "1", "23"}},
      {"STX 1 0 5", {"1H", "1", "5"}},
      {"FIX 2 3", {"58", "2", "3"}},  // a one-digit operand: each digit is its own step
      {"FIX IND 0 5", {"58", "40", "5"}},
      {"x=t IND 1 2", {"67", "40", "12"}},
      {"DSZ IND 0 5 1 2 3", {"97", "40", "5", "1", "23"}},
      {"IFF IND 0 5 1 2 3", {"87", "40", "5", "1", "23"}},
      {"STO IND 1 2", {"72", "12"}},
      {"GTO IND 1 2", {"83", "12"}},
      {"PGM IND 0 5", {"62", "5"}},
      {"CAS IND 0 5", {"1O", "5"}},
      {"INC IND 0 5", {"1U", "5"}},
      {"DEC IND 0 5", {"1W", "5"}},
      {"LPG IND 0 5", {"1Q", "5"}},
      {"LDP IND 0 5", {"1S", "5"}},
      {"SBR", {"71"}},
      {"1 INV SBR", {"1", "92"}},
      {"LBL STO 5 2", {"76", "42", "5", "2"}},  // a label name takes no register
      {"STO 1 2 RCL 3 4", {"42", "12", "43", "34"}},
      // A label key fills the operand of the branch: the digits after it are steps.
      {"GTO A 1 2 3", {"61", "11", "1", "2", "3"}},
      {"x=t B 4 5", {"67", "12", "4", "5"}},
      {"DSZ 0 1 C 7", {"97", "1", "13", "7"}},
      {"IFF 2 D 7", {"87", "2", "14", "7"}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Program(c.keys);
    const int last = static_cast<int>(c.codes.size()) - 1;
    EXPECT_EQ(Codes(0, last), c.codes);
    EXPECT_EQ(k.program.area.UserLastStep, last);
    EXPECT_EQ(Codes(last + 1, last + 1), Steps{"0"});
  }
}

TEST_F(LearnModeTest, StepsKeepTheirWidthsAndTheirMnemonicsFollowTheCodes) {
  for (bool extended : {true, false}) {
    SCOPED_TRACE(extended);
    k.program.ExtendedLrn = extended;
    Program("STO 0 5 GTO A R/S");
    EXPECT_EQ(k.program.memory.StepCodes[1], "5 ");
    EXPECT_EQ(Mnemonic(0), "STO");
    EXPECT_EQ(Mnemonic(1), "05 ");
    EXPECT_EQ(Mnemonic(2), "GTO");
    EXPECT_EQ(Mnemonic(3), "A  ");
    EXPECT_EQ(Mnemonic(4), "R/S");
  }
  // A code written over another brings the mnemonics after it up to date: the old
  // operand of STO becomes a digit step once STO is replaced.
  k.program.ExtendedLrn = false;
  Program("STO 0 5");
  Keys("LRN + LRN");
  EXPECT_EQ(Codes(0, 1), (Steps{"85", "5"}));
  EXPECT_EQ(Mnemonic(1), "5  ");
}

TEST_F(LearnModeTest, AStepKeyedOverAnRpnStepGivesTheStepsAfterItTheirOwnForms) {
  // RPN then CE lists as CLX; once X2 replaces the RPN step, CE is CE again, with and
  // without the listing beside learn mode.
  for (bool extended : {false, true}) {
    SCOPED_TRACE(extended);
    k.program.ExtendedLrn = extended;
    Keys("CP LRN");
    StoreProgramStep(k, CodeOf("RPN"));
    Keys("CE");
    ASSERT_EQ(Mnemonic(1), "CLX");
    Keys("BST BST x2");
    EXPECT_EQ(Codes(0, 1), (Steps{"33", "24"}));
    EXPECT_EQ(Mnemonic(1), "CE ");
    if (extended) { EXPECT_EQ(k.program.listing.Lines[1], "001  24  CE "); }
    Keys("LRN");
  }
}

TEST_F(LearnModeTest, AKeyedStepListsEveryStepUpToDate) {
  // Steps written meanwhile without their mnemonics, as a loader writes them: the listing
  // rebuilt for a keyed step lists them with the mnemonics of their codes.
  k.program.ExtendedLrn = true;
  Keys("CP LRN");
  SetStep(k, 0, "42", "");
  SetStep(k, 1, "5", "");
  k.program.ProgramPointer = 2;
  Keys("RCL 0 5");
  EXPECT_EQ(Mnemonic(0), "STO");
  const std::vector<std::string>& lines = k.program.listing.Lines;
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "000  42  STO");
  EXPECT_EQ(lines[1], "001  05  05 ");
  EXPECT_EQ(lines[3], "003  05  05 ");
}

TEST_F(LearnModeTest, LearnModeTellsTheListingAndTheDisplay) {
  for (bool extended : {false, true}) {
    SCOPED_TRACE(extended);
    k.program.ExtendedLrn = extended;
    Keys("CP");
    for (const char* key : {"LRN", "STO", "05", "2nd", "x2", "SST", "BST", "LRN"}) {
      SCOPED_TRACE(key);
      const auto listing = k.changes.Of(View::Listing);
      const auto display = k.changes.Of(View::Display);
      Keys(key);
      EXPECT_NE(k.changes.Of(View::Display), display);
      if (std::string(key) != "2nd") { EXPECT_NE(k.changes.Of(View::Listing), listing); }
    }
  }
}

TEST_F(LearnModeTest, TheDisplayShowsTheStepNumberAndCode) {
  const bool exponentSignShown = k.machine.display.D[10].Visible;
  Keys("CP LRN");
  EXPECT_TRUE(k.keyboard.LrnMode);
  EXPECT_EQ(Shown(), "000 00");
  EXPECT_FALSE(k.machine.display.D[10].Visible);
  Keys("STO 0 5");
  EXPECT_EQ(Shown(), "002 00");
  Keys("BST BST");
  EXPECT_EQ(Shown(), "000 42");
  EXPECT_EQ(k.machine.display.Indicateur3.Caption, "STO");
  EXPECT_TRUE(k.program.Indicateur3RightAligned);
  Keys("SST");
  EXPECT_EQ(Shown(), "001 05");
  EXPECT_EQ(k.machine.display.Indicateur3.Caption, "");  // an operand shows no mnemonic
  Keys("KEY");
  EXPECT_EQ(k.program.memory.StepCodes[1], "1A");
  Keys("BST");
  EXPECT_EQ(Shown(), "001 1A");

  // Leaving learn mode shows x again.
  Keys("LRN");
  EXPECT_FALSE(k.keyboard.LrnMode);
  EXPECT_EQ(Shown(), "0.");
  EXPECT_EQ(k.machine.display.D[10].Visible, exponentSignShown);
  EXPECT_FALSE(k.program.Indicateur3RightAligned);

  // A module program's step shows its last three digits.
  k.machine.run.InModuleProgram = true;
  k.program.ProgramPointer = 1234;
  ShowLearnStep(k);
  EXPECT_EQ(Shown(), "234 00");
}

TEST_F(LearnModeTest, ThePointerStaysInsideTheArea) {
  // Entering learn mode past the last used step starts at step 0.
  Program("1 2 3");
  k.program.ProgramPointer = 3;
  Keys("LRN");
  EXPECT_EQ(k.program.ProgramPointer, 0);
  Keys("BST");
  EXPECT_EQ(k.program.ProgramPointer, 0);
  Keys("LRN");

  // SST stops at the last step of the partition; writing reaches one step beyond it, and
  // further keys overwrite that step.
  k.program.partition.LastProgramStep = 4;
  Keys("LRN SST SST SST SST SST SST");
  EXPECT_EQ(k.program.ProgramPointer, 4);
  Keys("7 8 9");
  EXPECT_EQ(k.program.ProgramPointer, 5);
  EXPECT_EQ(Codes(4, 5), (Steps{"7", "9"}));
  Keys("LRN");

  // With a module program current that the user may not see, learn mode stays off.
  k.machine.run.InModuleProgram = true;
  k.program.ModuleCodeVisible = false;
  Keys("INV LRN");
  EXPECT_FALSE(k.keyboard.LrnMode);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
}

TEST_F(LearnModeTest, SecondAndThirdLayersApplyToOneKey) {
  Keys("CP LRN 2nd");
  EXPECT_EQ(k.machine.display.Indicateur1.Caption, "2nd");
  Keys("2nd");  // 2nd on the 2nd layer switches to the third
  EXPECT_EQ(k.machine.display.Indicateur1.Caption, "3rd");
  Keys("A 2nd SBR");
  EXPECT_EQ(Codes(0, 1), (Steps{"3A", "76"}));
  EXPECT_EQ(Mnemonic(0), "A''");
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
  EXPECT_EQ(k.machine.display.Indicateur1.Caption, "");
}

TEST_F(LearnModeTest, SingleStepsOutsideLearnModeMoveThePointerOnly) {
  Program("1 + 2 =");
  Keys("RST 7 SST SST");
  EXPECT_EQ(k.program.ProgramPointer, 2);
  EXPECT_EQ(Shown(), "7");
  Keys("SST SST SST");  // stops at the last used step
  EXPECT_EQ(k.program.ProgramPointer, 3);
  Keys("BST BST BST BST BST");
  EXPECT_EQ(k.program.ProgramPointer, 0);
}

}  // namespace
}  // namespace korva
