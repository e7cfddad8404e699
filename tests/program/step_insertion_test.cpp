// INS and DEL in learn mode: the steps move with their comments, the absolute branch
// addresses past the pointer follow them, and nothing is written above the partition.
#include "program/step_insertion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "program/listing.h"
#include "program_fixture.h"

namespace korva {
namespace {

using Steps = std::vector<std::string>;

class StepInsertionTest : public testing::ProgramTest {
 protected:
  // Moves the pointer to `step` with GTO in calculator mode, keys `keys` in learn mode and
  // leaves learn mode.
  void EditAt(int step, const std::string& keys) {
    char address[8];
    std::snprintf(address, sizeof address, "%03d", step);
    Keys(std::string("GTO ") + address[0] + " " + address[1] + " " + address[2]);
    Keys("LRN " + keys + " LRN");
  }

  double RunFromStart() {
    Keys("CLR RST R/S");
    return X();
  }

  std::vector<std::string> Mnemonics(int first, int last) const {
    std::vector<std::string> m;
    for (int i = first; i <= last; ++i) m.push_back(Mnemonic(i));
    return m;
  }
};

// Steps 0..34. The loop from 009 calls the subroutine at 029 five times (DSZ IND 03 counts
// register 02 down); the test at 020 is not taken; GTO 033 skips the subroutine to x2.
constexpr const char* kLoopProgram =
    "5 STO 0 2 0 STO 0 1 2 STO 0 3 "  // 000..008
    "SBR 0 2 9 NOP "                   // 009..012
    "DSZ IND 0 3 0 0 9 "               // 013..017
    "RCL 0 1 x=t 0 2 7 GTO 0 3 3 "     // 018..025
    "R/S 1 R/S "                       // 026..028
    "3 SUM 0 1 INV SBR "               // 029..032
    "x2 R/S";                          // 033..034

TEST_F(StepInsertionTest, AddressesOnBothSidesOfThePointerKeepTheProgramRunning) {
  Program(kLoopProgram);
  ASSERT_EQ(k.program.area.UserLastStep, 34);
  ASSERT_EQ(RunFromStart(), 225);
  const Steps original = Mnemonics(0, 34);

  // A step opened at the NOP and filled with another: the addresses past it move on by one,
  // the loop's address below it and the register of DSZ IND stay.
  EditAt(12, "INS NOP");
  EXPECT_EQ(k.program.area.UserLastStep, 35);
  EXPECT_EQ(Codes(9, 18), (Steps{"71", "00", "30", "68", "68", "97", "40", "3", "0", "9"}));
  EXPECT_EQ(Codes(21, 26), (Steps{"67", "00", "28", "61", "00", "34"}));
  EXPECT_EQ(Mnemonic(23), "28 ");
  EXPECT_EQ(RunFromStart(), 225);

  // DEL of the added step gives the program back as it was.
  EditAt(12, "DEL");
  EXPECT_EQ(k.program.area.UserLastStep, 34);
  EXPECT_EQ(Mnemonics(0, 34), original);
  EXPECT_EQ(RunFromStart(), 225);

  // DEL of the program's own NOP: everything past it one step lower.
  EditAt(12, "DEL");
  EXPECT_EQ(k.program.area.UserLastStep, 33);
  EXPECT_EQ(Codes(10, 11), (Steps{"00", "28"}));
  EXPECT_EQ(Codes(16, 16), Steps{"9"});
  EXPECT_EQ(Codes(20, 24), (Steps{"00", "26", "61", "00", "32"}));
  EXPECT_EQ(RunFromStart(), 225);
}

struct FixUpCase {
  const char* program;
  int pointer;
  const char* keys;
  int first, last;  // the steps compared
  Steps codes;
};

TEST_F(StepInsertionTest, OnlyAbsoluteAddressesBeyondThePointerAreCorrected) {
  const FixUpCase cases[] = {
      // GTO 010 and an instruction at step 10.
      {"GTO 0 1 0 NOP NOP NOP NOP NOP NOP NOP x2", 5, "INS", 0, 11, {"61", "00", "11", "68", "68", "0", "68", "68", "68", "68", "68", "33"}},
      {"GTO 0 1 0 NOP NOP NOP NOP NOP NOP NOP x2", 5, "INS DEL", 0, 10, {"61", "00", "10", "68", "68", "68", "68", "68", "68", "68", "33"}},
      // A branch to the pointer's own step keeps its address.
      {"GTO 0 0 5 NOP NOP NOP NOP", 5, "INS", 0, 2, {"61", "0", "5"}},
      {"SBR 0 0 5 NOP NOP NOP NOP", 5, "DEL", 0, 2, {"71", "0", "5"}},
      // The address of DSZ IND follows the register step, which stays as it is.
      {"DSZ IND 0 5 1 2 3 NOP NOP", 5, "INS", 0, 4, {"97", "40", "5", "01", "24"}},
      {"DSZ 0 5 1 2 3 NOP NOP", 4, "DEL", 0, 3, {"97", "5", "01", "22"}},
      {"IFF 3 0 0 9 NOP NOP NOP NOP NOP NOP", 6, "INS", 0, 3, {"87", "3", "00", "10"}},
      {"CAS 0 5 1 0 0 NOP NOP", 4, "INS", 0, 3, {"1N", "5", "01", "01"}},
      {"x>=t 0 0 8 NOP NOP NOP NOP NOP NOP", 4, "DEL", 0, 2, {"77", "00", "07"}},
      // Branches to labels are left as they are.
      {"GTO A SBR B' NOP NOP LBL A NOP", 4, "INS", 0, 3, {"61", "11", "71", "17"}},
      // Past the last used step INS changes nothing.
      {"GTO 0 0 3 x2", 3, "SST SST INS", 0, 5, {"61", "0", "3", "33", "0", "0"}},
  };
  for (const FixUpCase& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " / " + c.keys);
    Program(c.program);
    EditAt(c.pointer, c.keys);
    EXPECT_EQ(Codes(c.first, c.last), c.codes);
  }
}

TEST_F(StepInsertionTest, LabelsStayAndAreFoundAtTheirNewSteps) {
  Program("GTO A 1 R/S LBL A 2 R/S");
  EditAt(2, "INS NOP");
  EXPECT_EQ(Codes(0, 8), (Steps{"61", "11", "68", "1", "91", "76", "11", "2", "91"}));
  EXPECT_EQ(RunFromStart(), 2);
}

TEST_F(StepInsertionTest, CommentsMoveWithTheirSteps) {
  Program("NOP NOP NOP NOP x2 R/S");
  SetStepComment(k, 4, "square");
  EditAt(2, "INS");
  EXPECT_EQ(k.program.memory.StepComments[5], "square");
  EXPECT_EQ(k.program.memory.StepComments[4], "");
  EXPECT_EQ(k.program.memory.StepComments[2], "");
  EditAt(2, "DEL DEL");
  EXPECT_EQ(k.program.memory.StepComments[3], "square");
  EXPECT_EQ(k.program.memory.StepComments[4], "");
}

TEST_F(StepInsertionTest, TheLearnDisplayAndTheListingShowTheEditedSteps) {
  Program("1 + 2 = R/S");
  Keys("GTO 0 0 1 LRN INS");
  // The pointer stays on the opened step.
  EXPECT_EQ(k.program.ProgramPointer, 1);
  EXPECT_EQ(Shown(), "001 00");
  const auto& lines = k.program.listing.Lines;
  ASSERT_GE(lines.size(), 6u);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], ListingLine(k, i)) << i;
  EXPECT_EQ(lines[2].substr(0, 9), "002  85  ");
  Keys("DEL");
  EXPECT_EQ(Shown(), "001 85");
  EXPECT_EQ(lines[5].substr(0, 9), "005  00  ");
  Keys("LRN");
}

TEST_F(StepInsertionTest, DeletingTheLastStepsLowersTheLastUsedStep) {
  Program("1 + 2 = R/S");
  EditAt(4, "DEL");
  EXPECT_EQ(k.program.area.UserLastStep, 3);
  EXPECT_EQ(Codes(3, 4), (Steps{"95", "0"}));

  Program("x2");
  EditAt(0, "DEL");
  EXPECT_EQ(k.program.area.UserLastStep, 0);
  EXPECT_EQ(Codes(0, 0), Steps{"0"});
  // An empty memory: DEL at step 0 leaves it empty.
  EditAt(0, "DEL");
  EXPECT_EQ(k.program.area.UserLastStep, 0);
  EXPECT_EQ(Codes(0, 1), (Steps{"0", "0"}));
}

TEST_F(StepInsertionTest, NothingIsWrittenAboveThePartition) {
  k.program.partition.LastProgramStep = 79;
  Keys("CP LRN");
  for (int i = 0; i < 80; ++i) Keys("x2");
  Keys("LRN");
  // Learn mode wrote steps 0..79; the step after the partition belongs to the registers.
  SetStepCode(k, 80, "42");
  ASSERT_EQ(k.program.area.UserLastStep, 79);

  // INS at the partition's last step opens it; the step there is pushed out.
  EditAt(79, "INS");
  EXPECT_EQ(Codes(78, 80), (Steps{"33", "0", "42"}));
  EXPECT_EQ(k.program.area.UserLastStep, 79);
  // INS lower down moves the steps up to the partition's end, not past it.
  EditAt(10, "INS");
  EXPECT_EQ(Codes(78, 80), (Steps{"33", "33", "42"}));
  EXPECT_EQ(k.program.area.UserLastStep, 79);

  // A last used step left above a lowered partition: DEL moves nothing from above it.
  Keys("CP");
  SetStepCode(k, 80, "42");
  SetStepCode(k, 200, "43");
  k.program.area.UserLastStep = 400;
  EditAt(0, "DEL");
  EXPECT_EQ(Codes(79, 80), (Steps{"0", "42"}));
  EXPECT_EQ(Codes(200, 200), Steps{"43"});
  EXPECT_EQ(k.program.area.UserLastStep, 78);
}

TEST_F(StepInsertionTest, OutsideLearnModeTheKeysDoNothing) {
  Program("x2 R/S");
  Keys("GTO 0 0 0 INS DEL");
  EXPECT_EQ(Codes(0, 2), (Steps{"33", "91", "0"}));
  EXPECT_EQ(k.program.area.UserLastStep, 1);
}

TEST_F(StepInsertionTest, TheFixUpReadsTheBranchListAsItStandsBeforeAnyMove) {
  Program("GTO 0 0 6 NOP NOP NOP x2");
  k.program.ProgramPointer = 3;
  ShiftBranchAddresses(k, +1);
  EXPECT_EQ(Codes(0, 2), (Steps{"61", "00", "07"}));
  ShiftBranchAddresses(k, -1);
  ShiftBranchAddresses(k, -1);
  EXPECT_EQ(Codes(0, 2), (Steps{"61", "00", "05"}));
  // Nothing moved: the fix-up alone corrects the addresses.
  EXPECT_EQ(Codes(3, 6), (Steps{"68", "68", "68", "33"}));
}

}  // namespace
}  // namespace korva
