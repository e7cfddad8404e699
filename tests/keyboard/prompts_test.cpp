// Operand prompts clicked on the keyboard: the prompt texts while digits are keyed, IND and
// the indirect forms, the completed instruction shown for Tempo before it runs, label keys
// completing a branch, and the keys that cancel a prompt.
#include <gtest/gtest.h>

#include "keyboard/keyboard_fixture.h"
#include "keyboard/prompts.h"
#include "machine/calculator_error.h"
#include "machine/registers.h"
#include "program/program_memory.h"
#include "core/korva.h"

namespace korva {
namespace {

using testing::KeyboardTest;

struct PromptCase {
  const char* keys;
  const char* prompt;
};

TEST_F(KeyboardTest, PromptTextsWhileDigitsAreKeyed) {
  const PromptCase cases[] = {
      {"STO", "STO __"},
      {"STO 5", "STO 5_"},
      {"2nd 9", "OP  __"},  // OP keeps its two blanks
      {"2nd 9 1", "OP  1_"},
      {"GTO", "GTO ___"},
      {"GTO 0", "GTO 0__"},
      {"GTO 0 4", "GTO 04_"},
      {"2nd 7", "EQ  ___"},
      {"2nd 7 1", "EQ  1__"},
      {"2nd RST", "STF _"},
      {"2nd (", "FIX _"},
      {"2nd 1", "IFF _ ___"},
      {"2nd 1 5", "IFF 5 ___"},
      {"2nd 1 5 3", "IFF 5 3__"},
      {"2nd 1 5 0 3", "IFF 5 03_"},
      {"2nd 0", "DSZ __ ___"},
      {"2nd 0 0", "DSZ 0_ ___"},
      {"2nd 0 0 5", "DSZ 5 ___"},  // the register as a number once both digits are in
      {"2nd 0 5 3", "DSZ 53 ___"},
      {"2nd 0 5 3 0 1", "DSZ 53 01_"},
      {"2nd 2nd STO", "STX ___"},
      {"2nd 2nd 7", "CAS __ ___"},
      {"2nd 2nd 4", "LE  ___"},
      // IND turns the pending prompt into its indirect form.
      {"STO 2nd y^x", "ST* __"},
      {"SUM 2nd y^x", "SM* __"},
      {"STO 2nd y^x 2nd y^x", "ST* __"},  // a second IND does nothing
      {"STO 2nd y^x 4", "ST* 4_"},
      {"2nd 7 2nd y^x", "EQ  IND __"},
      {"2nd 7 2nd y^x 1", "EQ  IND 1_"},
      {"SBR 2nd y^x", "SBR IND __"},
      {"2nd ( 2nd y^x", "FIX IND __"},
      {"2nd 1 2nd y^x", "IF* __ ___"},
      {"2nd 0 2nd y^x", "DS* __ ___"},
      {"2nd y^x", ""},  // IND without a prompt does nothing
      // 2nd and the third-layer switch keep a branch prompt.
      {"GTO 2nd", "GTO ___"},
      {"GTO 2nd 2nd", "GTO ___"},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Click("CLR");
    Keys(c.keys);
    EXPECT_EQ(Prompt(), c.prompt);
  }
}

struct CompletedCase {
  const char* keys;
  const char* shown;
  const char* mnemonic;
};

TEST_F(KeyboardTest, CompletedOperandIsShownForTempoThenRuns) {
  const CompletedCase cases[] = {
      {"STO 5 3", "STO 53", "STO"},
      {"RCL 0 5", "RCL 05", "RCL"},
      {"GTO 0 0 7", "GTO 007", "GTO"},
      {"2nd 9 0 0", "OP  00", "OP "},
      {"2nd RST 5", "STF 5", "STF"},
      {"2nd ( 2", "FIX 2", "FIX"},
      {"2nd 1 5 0 1 2", "IFF 5 012", "IFF"},
      {"2nd 0 0 5 1 2 3", "DSZ 5 123", "DSZ"},
      {"STO 2nd y^x 1 2", "ST* 12", "ST*"},
      {"SUM 2nd y^x 1 2", "SM* 12", "SM*"},
      {"2nd 9 2nd y^x 0 3", "OP* 03", "OP*"},
      {"2nd 7 2nd y^x 1 2", "EQ  IND 12", "EQ*"},
      {"2nd 2nd 4 2nd y^x 1 2", "LE  IND 12", "LE*"},
      {"2nd ( 2nd y^x 1 2", "FIX IND 12", "FX*"},
      {"2nd RST 2nd y^x 1 2", "STF IND 12", "SF*"},
      {"SBR 2nd y^x 1 2", "SBR IND 12", "SB*"},
      {"2nd 1 2nd y^x 1 2 3 4 5", "IF* 12 345", "IF*"},  // register and address, as DSZ
  };
  for (const CompletedCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Click("CLR");
    host.shown.clear();
    host.sleeps.clear();
    Keys(c.keys);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].prompt, c.shown);
    EXPECT_EQ(host.shown[0].mnemonic, c.mnemonic);
    EXPECT_EQ(host.TotalSleep(), k.shell.TempoMs);
    EXPECT_FALSE(AnyPromptCounterSet(k));
    EXPECT_EQ(k.instructions.pending.ArgAccumulator, 0);
  }
}

TEST_F(KeyboardTest, CompletedStoreWritesTheRegister) {
  Keys("4 2 STO 5 3");
  EXPECT_DOUBLE_EQ(ReadDataRegister(k, 53), 42);
  EXPECT_EQ(Prompt(), "");
  Keys("CLR RCL 5 3 + 1 =");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 43);
}

TEST_F(KeyboardTest, KeysThatCancelAPrompt) {
  // + cancels STO, and a later digit enters a number.
  Keys("5 STO 5 + 3 =");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 8);
  EXPECT_DOUBLE_EQ(ReadDataRegister(k, 5), 0);
  EXPECT_EQ(Prompt(), "");
  EXPECT_TRUE(k.instructions.pending.Waiting.Empty());

  // SBR leaves the number being keyed alone; GTO ends it.
  Keys("CLR 5 SBR SST 3");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 53);
  Keys("CLR 5 GTO SST 3");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 3);

  // CLR keeps the prompt only to clear it itself.
  Keys("CLR STO 5 CLR 7");
  EXPECT_EQ(Prompt(), "");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 7);

  // A cancelled prompt leaves nothing for IND to revive.
  Keys("CLR STO x2 2nd y^x");
  EXPECT_EQ(Prompt(), "");
  EXPECT_TRUE(k.instructions.pending.Waiting.Empty());

  // A counter beyond its last value takes no digit.
  Keys("CLR 6");
  k.instructions.pending.PendingRegisterArg = 3;
  DigitKey(k, 5);
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 6);
}

TEST_F(KeyboardTest, LabelKeysCompleteABranch) {
  SetStep(k, 0, "76", "LBL");
  SetStep(k, 1, "11", "A  ");
  SetStep(k, 2, "76", "LBL");
  SetStep(k, 3, "16", "A' ");
  SetStep(k, 4, "76", "LBL");
  SetStep(k, 5, "3A", "A''");
  SetStep(k, 6, "76", "LBL");
  SetStep(k, 7, "85", "+  ");
  k.program.area.UserLastStep = 7;

  const CompletedCase cases[] = {
      {"GTO A", "GTO A", "GTO"},
      {"GTO 2nd A", "GTO A'", "GTO"},
      {"GTO 2nd 2nd A", "GTO A''", "GTO"},
      {"2nd 7 A", "EQ  A", "EQ "},
      {"SBR +", "SBR +", "SBR"},  // an operator is a label too
  };
  for (const CompletedCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Click("CLR");
    host.shown.clear();
    host.sleeps.clear();
    Keys(c.keys);
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().prompt, c.shown);
    EXPECT_EQ(host.TotalSleep(), k.shell.TempoMs);
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(Layer(), "");
    EXPECT_FALSE(AnyPromptCounterSet(k));
    EXPECT_NE(k.machine.XRegister, kErrorValue);
  }

  // A label the program does not hold: the display blinks, nothing waits for a label.
  Keys("CLR 5 SBR B");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, kErrorValue);
  EXPECT_TRUE(k.instructions.pending.Waiting.Empty());
  Keys("CLR 2");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 2);
}

}  // namespace
}  // namespace korva
