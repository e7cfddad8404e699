// A run decodes each step once and finds labels from a table: whatever changes the program
// or what a label search covers between two runs, the next run sees the program as it is.
#include "program/step_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instructions/mnemonic_table.h"
#include "machine/registers.h"
#include "program/labels.h"
#include "program/program_saved.h"
#include "program_fixture.h"

namespace korva {
namespace {

class StepCacheTest : public testing::ProgramTest {
 protected:
  bool Running() const { return k.machine.run.ProgramRunning; }
};

TEST_F(StepCacheTest, LabelsEditedInLearnModeAfterARunAreFoundWhereTheyNowAre) {
  // 0 LBL A | 2 1 | 3 R/S | 4 LBL B | 6 2 | 7 R/S | 8 LBL D | 10 GTO B
  Program("LBL A 1 R/S LBL B 2 R/S LBL D GTO B");
  Keys("A");
  ASSERT_EQ(X(), 1);
  Keys("D");
  ASSERT_EQ(X(), 2);

  // Label A becomes C, label B becomes A: the GTO B of step 10 now has no label.
  Keys("RST LRN SST C SST SST SST A LRN");
  ASSERT_EQ(Codes(0, 5), (std::vector<std::string>{"76", "13", "1", "91", "76", "11"}));
  Keys("A");
  EXPECT_EQ(X(), 2);
  Keys("C");
  EXPECT_EQ(X(), 1);
  Keys("D");
  EXPECT_FALSE(Running());
  EXPECT_EQ(X(), kErrorValue);
  EXPECT_TRUE(Blinking());
  Keys("CLR");

  // Both labels named B: the lower one wins.
  Keys("RST LRN SST B SST SST SST B LRN");
  Keys("D");
  EXPECT_EQ(X(), 1);
  Keys("A");
  EXPECT_EQ(X(), kErrorValue);
}

TEST_F(StepCacheTest, AStepRewrittenBetweenTwoRunsRunsInItsNewForm) {
  // 0 LBL A | 2 3 | 3 + | 4 2 | 5 = | 6 R/S
  Program("LBL A 3 + 2 = R/S");
  Keys("A");
  ASSERT_EQ(X(), 5);
  const struct {
    int step;
    const char* code;
    const char* mnemonic;
    double result;
  } cases[] = {
      {3, "65", "*", 6},    // another operator
      {4, "4", "4", 12},    // another digit
      {5, "91", "R/S", 4},  // R/S by its mnemonic: x is the digit just keyed
      {5, "95", "=", 12},   // and back
      {2, "3", "5", 20},    // a number keys the digits of its mnemonic
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    SetStep(k, c.step, c.code, c.mnemonic);
    Keys("CLR A");
    EXPECT_EQ(X(), c.result);
  }

  // The program saved, another one keyed and run, the first restored.
  const ProgramSaved saved = SaveProgramState(k);
  Program("LBL A 7 R/S");
  Keys("A");
  ASSERT_EQ(X(), 7);
  RestoreProgramState(k, saved);
  Keys("CLR A");
  EXPECT_EQ(X(), 20);

  // CP clears the steps: label A is gone.
  Keys("CP A");
  EXPECT_EQ(X(), kErrorValue);
}

TEST_F(StepCacheTest, ThePartitionTheModuleAndTheMnemonicTableDropTheLabelTable) {
  // LBL A and LBL B in user memory; LBL A and a step "LB " B in the module area.
  const struct {
    int step;
    const char* code;
    const char* mnemonic;
  } steps[] = {{0, "76", "LBL"},    {1, "11", "A"},    {500, "76", "LBL"},  {501, "12", "B"},
               {1000, "76", "LBL"}, {1001, "11", "A"}, {1002, "76", "LB "}, {1003, "12", "B"}};
  for (const auto& s : steps) SetStep(k, s.step, s.code, s.mnemonic);
  FindLastUsedStep(k);
  ASSERT_EQ(FindLabelQuiet(k, "A"), 1);
  ASSERT_EQ(FindLabelQuiet(k, "B"), 501);

  // A partition that leaves fewer program steps: the used area ends below label B.
  k.program.partition.LastProgramStep = 479;
  FindLastUsedStep(k);
  EXPECT_EQ(FindLabelQuiet(k, "B"), 0);
  k.program.partition.LastProgramStep = 989;
  FindLastUsedStep(k);
  EXPECT_EQ(FindLabelQuiet(k, "B"), 501);

  // A module program current, then user memory again.
  k.machine.run.InModuleProgram = true;
  k.program.area.ModuleLastStep = 1003;
  EXPECT_EQ(FindLabelQuiet(k, "A"), 1001);
  EXPECT_EQ(FindLabelQuiet(k, "B"), 0);
  // The user's verb for LBL makes the "LB " step a label; the built-in name still is one.
  SetMnemonicEntry(k, codes::kLbl, "LB");
  EXPECT_EQ(FindLabelQuiet(k, "B"), 1003);
  EXPECT_EQ(FindLabelQuiet(k, "A"), 1001);
  // A shorter module program.
  k.program.area.ModuleLastStep = 1001;
  EXPECT_EQ(FindLabelQuiet(k, "B"), 0);
  k.machine.run.InModuleProgram = false;
  EXPECT_EQ(FindLabelQuiet(k, "A"), 1);
  EXPECT_EQ(FindLabelQuiet(k, "B"), 501);
}

}  // namespace
}  // namespace korva
