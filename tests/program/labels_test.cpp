// Label searches and the branch list List3.
#include "program/labels.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "instructions/mnemonic_table.h"
#include "machine/machine_state.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::FakeHost;

// Writes small programs straight into step memory, without keys, so a test controls both the code
// and the mnemonic of each step.
class LabelsTest : public ::testing::Test {
 protected:
  // Stores steps (code, mnemonic) from `first` on and makes them the used area.
  void Program(const std::vector<std::pair<const char*, const char*>>& steps, int first = 0) {
    // After the loop i is one past the last step written, hence the i - 1 below: three steps from
    // 1000 on give a last step of 1002. Only the end of the area written to is moved, and older
    // steps outside the range stay in memory.
    int i = first;
    for (const auto& [code, mnemonic] : steps) SetStep(k, i++, code, mnemonic);
    if (first >= kModuleFirstStep) {
      k.program.area.ModuleLastStep = i - 1;
    } else {
      k.program.area.UserLastStep = i - 1;
    }
  }

  FakeHost host;
  Korva k{host};
};

TEST_F(LabelsTest, LabelsArePaddedAndTheLowerOfTwoWins) {
  // The result of a search is the step of the name, not of the LBL before it. A stands at steps 1
  // and 5, and 1 is returned. STO is found at 7, after LBL; the STO at step 9 is only the target
  // of a GTO.
  Program({{"76", "LBL"}, {"11", "A"}, {"76", "LBL"}, {"16", "A'"}, {"76", "LBL"}, {"11", "A"},
           {"76", "LBL"}, {"42", "STO"}, {"61", "GTO"}, {"42", "STO"}, {"76", "LBL"}, {"3A", "A''"}});
  EXPECT_EQ(FindLabelQuiet(k, "A"), 1);
  EXPECT_EQ(FindLabelQuiet(k, "A'"), 3);
  EXPECT_EQ(FindLabelQuiet(k, "A''"), 11);
  EXPECT_EQ(FindLabelQuiet(k, "STO"), 7);  // a label named by an instruction key
  // 0 can stand for "not found" because a name always follows its LBL and so is never at step 0.
  EXPECT_EQ(FindLabelQuiet(k, "B"), 0);
  EXPECT_EQ(FindLabelQuiet(k, ""), 0);
  EXPECT_EQ(PadLabel("A'"), "A' ");
}

TEST_F(LabelsTest, TextLabelsAndModulePrograms) {
  Program({{"76", "LBL"}, {"AB", "~AB"}});
  EXPECT_EQ(FindLabelQuiet(k, "~AB"), 1);

  Program({{"91", "R/S"}, {"76", "LBL"}, {"12", "B"}}, kModuleFirstStep);
  EXPECT_EQ(FindLabelQuiet(k, "B"), 0);  // user memory is searched
  // The flag alone moves the search to the module area. User memory is then left out altogether,
  // so the text label found before is no longer seen.
  k.machine.run.InModuleProgram = true;
  EXPECT_EQ(FindLabelQuiet(k, "B"), 1002);
  EXPECT_EQ(FindLabelQuiet(k, "~AB"), 0);
}

TEST_F(LabelsTest, AMissingLabelStopsTheRunAndSignalsTheError) {
  Program({{"76", "LBL"}, {"11", "A"}});
  k.machine.run.ProgramRunning = true;
  // Both indicators start opposite to what a failed search leaves, so the checks at the end prove
  // that they were changed.
  k.machine.display.IndicEXE.Visible = true;
  k.machine.display.Indicateur0.Visible = false;
  // A search that succeeds must leave the run going; only the missing label below stops it.
  EXPECT_EQ(FindLabelOrFail(k, "A"), 1);
  EXPECT_TRUE(k.machine.run.ProgramRunning);

  EXPECT_EQ(FindLabelOrFail(k, "C"), 0);
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_FALSE(k.machine.display.IndicEXE.Visible);
  EXPECT_TRUE(k.machine.display.Indicateur0.Visible);
  EXPECT_EQ(k.machine.XRegister, kErrorValue);
}

TEST_F(LabelsTest, BranchListLinesFollowTheSteps) {
  // 0 LBL A | 2 GTO 123 | 5 A (a call) | 6 DSZ 05 123 | 10 DSZ IND 05 123 | 15 SBR IND 12
  // 18 GTO IND 12 | 21 GT* 12 | 23 GTO STO | 25 EQ B | 27 IFF 3 A'' | 30 LBL GTO | 32 STO 11
  Program({{"76", "LBL"}, {"11", "A"},
           {"61", "GTO"}, {"01", "01"}, {"23", "23"},
           {"11", "A"},
           {"97", "DSZ"}, {"05", "05"}, {"01", "01"}, {"23", "23"},
           {"97", "DSZ"}, {"40", "IND"}, {"05", "05"}, {"01", "01"}, {"23", "23"},
           {"71", "SBR"}, {"40", "IND"}, {"12", "12"},
           {"61", "GTO"}, {"40", "IND"}, {"12", "12"},
           {"83", "GT*"}, {"12", "12"},
           {"61", "GTO"}, {"42", "STO"},
           {"67", "EQ"}, {"12", "B"},
           {"87", "IFF"}, {"03", "03"}, {"3A", "A''"},
           {"76", "LBL"}, {"61", "GTO"},
           {"42", "STO"}, {"11", "11"}});
  AnalyzeProgramBranches(k);
  // Each line gives the target, then the step, code and mnemonic of the branch. The address steps
  // 01 and 23 make 1 * 100 + 23 = 123. Code 11 counts as a call only at step 5: at step 1 it is a
  // label name and at 33 the operand of STO. SBR IND, GT* and the GTO that names a label are not
  // listed.
  EXPECT_EQ(k.program.List3, (std::vector<std::string>{
                                 "| 123 | 002 61 GTO| ",
                                 "| A   | 005 11 A  | ",
                                 "| 123 | 006 97 DSZ| ",
                                 "| 123 | 010 97 DSZ| ",
                                 "| IND | 018 61 GTO| ",
                                 "| STO | 023 61 GTO| ",
                                 "| B   | 025 67 EQ | ",
                                 "| A'' | 027 87 IFF| ",
                             }));
  // The fixed width comes from padding: a target such as A or IND fills three places, as does the
  // mnemonic.
  for (const auto& line : k.program.List3) EXPECT_EQ(line.size(), 20u) << line;
}

TEST_F(LabelsTest, BranchListReadsUserVerbsAndModuleSteps) {
  k.instructions.mnemonics.MnemonicTable[61] = "GO ";
  k.instructions.mnemonics.MnemonicTable[67] = "X=T";
  // The two steps with code 67 carry different mnemonics, and each is listed with its own. The
  // target 02 00 reads as 2 * 100 + 0 = 200.
  Program({{"61", "GO"}, {"02", "02"}, {"00", "00"}, {"67", "X=T"}, {"11", "A"}, {"67", "X=Y"}, {"11", "A"}});
  AnalyzeProgramBranches(k);
  EXPECT_EQ(k.program.List3, (std::vector<std::string>{"| 200 | 000 61 GO | ", "| A   | 003 67 X=T| ",
                                                       "| A   | 005 67 X=Y| "}));

  // In a module program the step 1234 is listed as 234; a call at its first step is none.
  Program({{"11", "A"}}, kModuleFirstStep);
  SetStep(k, 1234, "61", "GTO");
  SetStep(k, 1235, "01", "01");
  SetStep(k, 1236, "05", "05");
  // Program() ended the module area at its single step 1000, so the end is moved by hand to take
  // in the steps at 1234 to 1236.
  k.program.area.ModuleLastStep = 1236;
  k.machine.run.InModuleProgram = true;
  AnalyzeProgramBranches(k);
  EXPECT_EQ(k.program.List3, (std::vector<std::string>{"| 105 | 234 61 GTO| "}));

  // Not shown while the module's code is hidden: the branches of user memory instead.
  k.program.ModuleCodeVisible = false;
  AnalyzeProgramBranches(k);
  // The three are GO, X=T and X=Y from the start of this test, still in user memory. The module
  // flag is still set, so hiding the code is what switches the list.
  EXPECT_EQ(k.program.List3.size(), 3u);
}

}  // namespace
}  // namespace korva
