// The memory partition: OP 17 moving steps into registers and back on both models, the
// model switches, OP 16, the title suffix, and partitions of the other model.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "instructions/step_space.h"
#include "machine/registers.h"
#include "printer/paper.h"
#include "program/learn_mode.h"
#include "program/partition.h"
#include "program/program_fixture.h"
#include "program/program_keys.h"
#include "program/program_saved.h"
#include "program/register_panel.h"

namespace korva {
namespace {

class PartitionTest : public testing::ProgramTest {
 protected:
  Partition& P() { return k.program.partition; }
  void Set(int lastStep, int lastRegister, const char* model) {
    P().LastProgramStep = lastStep;
    P().LastDataRegister = lastRegister;
    P().CalculatorModel = model;
  }
  void ExpectPartition(int lastStep, int lastRegister, const char* model) {
    EXPECT_EQ(P().LastProgramStep, lastStep);
    EXPECT_EQ(P().LastDataRegister, lastRegister);
    EXPECT_EQ(P().CalculatorModel, model);
  }
  // Whether the paper shows the OP 17 table's heading (in either language).
  bool PrintedTable() const {
    const auto& paper = k.printer.paper.Tape.Lines;
    return std::find(paper.begin(), paper.end(), "|VAL.|STEPS| REG | ") != paper.end() ||
           std::find(paper.begin(), paper.end(), "|VAL.| PAS | REG | ") != paper.end();
  }
  // OP 17 with x keyed first ("3", "6 . 7", "0 . 5 +/-").
  void Op17(const std::string& x) { Keys("CLR " + x + " OP 1 7"); }

  // The codes as the listing writes them ("5 " is "05") and the mnemonics of first..last.
  std::vector<std::string> Steps(int first, int last) const {
    std::vector<std::string> steps;
    for (int i = first; i <= last; ++i)
      steps.push_back(StepCodeColumn(k.program.memory.StepCodes[static_cast<std::size_t>(i)]) + " " + Mnemonic(i));
    return steps;
  }

  // A program keyed in learn mode from step 0: labels, registers, a one-character operand
  // code (GTO 1 23 stores "1"), an address; every step's mnemonic as the listing makes it.
  void KeyProgram() {
    Program("LBL A STO 0 5 x2 + 1 = R/S GTO 1 2 3 SBR B INV SUM 1 2 LBL B INV SBR");
    RegenerateMnemonics(k, 0);
    FindLastUsedStep(k);
  }
  std::string PackedCodes(int first) const {
    std::string image;
    for (int step = first + 7; step >= first; --step)
      image += StepCodeColumn(k.program.memory.StepCodes[static_cast<std::size_t>(step)]);
    return image;
  }
};

TEST_F(PartitionTest, TI58StepsGoIntoRegistersAndComeBackWithTheirMnemonics) {
  Set(479, 0, "8");
  KeyProgram();
  SetStepCode(k, 479, "91");
  SetStepCode(k, 478, "5 ");
  RegenerateMnemonics(k, 0);
  const std::vector<std::string> before = Steps(0, 479);
  const std::string firstSteps = PackedCodes(0);
  WriteDataRegister(k, 70, 7);  // beyond the TI-58's memory: never touched

  Op17("3");
  ExpectPartition(239, 29, "8");
  EXPECT_EQ(X(), 239.29);
  EXPECT_EQ(PartitionTitleSuffix(k), " [239.29]");
  // Step 479 is characters 1-2 of register 0; a code of one character gains its "0".
  EXPECT_EQ(DataRegisterImage(k, 0), "9105000000000000");
  Op17("6");
  ExpectPartition(0, 59, "8");
  EXPECT_EQ(DataRegisterImage(k, 59), firstSteps);
  EXPECT_EQ(DataRegisterImage(k, 0), "9105000000000000");

  // The steps outside the partition are lost to it: back from the registers they come.
  ClearProgramSteps(k, 0, 479);
  Op17("0");
  ExpectPartition(479, 0, "8");
  EXPECT_EQ(X(), 479);
  EXPECT_EQ(Steps(0, 479), before);
  EXPECT_EQ(Mnemonic(0), "LBL");
  for (int r = 0; r < 60; ++r) {
    EXPECT_EQ(DataRegisterImage(k, r), "0               ") << r;
    EXPECT_EQ(ReadDataRegister(k, r), 0) << r;
  }
  EXPECT_EQ(ReadDataRegister(k, 70), 7);
  EXPECT_EQ(k.program.area.UserLastStep, 479);
  // The program runs as keyed (register 5 wraps into the one register left).
  Keys("CLR 3 A");
  EXPECT_EQ(ReadRegister(k, 5), 3);
  EXPECT_EQ(X(), 10);
}

TEST_F(PartitionTest, TI59ExtendedPartitionTakesRegistersBackIntoSteps) {
  Set(959, 0, "9");
  KeyProgram();
  const int lastUsed = k.program.area.UserLastStep;
  const std::vector<std::string> before = Steps(0, 959);
  const std::string firstSteps = PackedCodes(0);
  WriteDataRegister(k, 200, 2);
  Op17("12");
  ExpectPartition(0, 119, "9");
  EXPECT_EQ(DataRegisterImage(k, 119), firstSteps);

  ClearProgramSteps(k, 0, 959);
  Op17("13");
  ExpectPartition(989, 999, "9");
  EXPECT_EQ(X(), 989.999);
  EXPECT_EQ(Steps(0, 959), before);
  EXPECT_EQ(ReadDataRegister(k, 119), 0);
  EXPECT_EQ(ReadDataRegister(k, 200), 2);
  EXPECT_EQ(k.program.area.UserLastStep, lastUsed);
  Keys("CLR 4 A");
  EXPECT_EQ(X(), 17);

  // From x = 0 the extended partition moves nothing.
  Op17("0");
  WriteDataRegister(k, 0, 5);
  Op17("13");
  EXPECT_EQ(ReadDataRegister(k, 0), 5);
}

TEST_F(PartitionTest, LeavingTheExtendedPartitionPacksOverRegisterValues) {
  // From the extended partition all of the room counts as program: x = 3 fills registers
  // 29..0 from steps 240..479, replacing what they held; nothing moves from x = 0.
  Set(989, 999, "8");
  WriteDataRegister(k, 3, 12.5);
  WriteDataRegister(k, 30, 4);
  Op17("0");
  ExpectPartition(479, 0, "8");
  EXPECT_EQ(ReadDataRegister(k, 3), 12.5);
  Op17("13");
  Op17("3");
  EXPECT_EQ(DataRegisterImage(k, 3), "0000000000000000");  // eight cleared steps "0 " give "00"
  EXPECT_EQ(ReadDataRegister(k, 30), 4);

  Set(989, 999, "9");
  SetStepCode(k, 959, "5 ");
  SetStepCode(k, 958, "  ");
  SetStepCode(k, 957, "4A");
  Op17("12");
  ExpectPartition(0, 119, "9");
  EXPECT_EQ(DataRegisterImage(k, 0), "05  4A0000000000");
  EXPECT_EQ(ReadDataRegister(k, 0), 0);
}

TEST_F(PartitionTest, ArgumentsWithoutAPartitionPrintTheTableAndChangeNothing) {
  const struct {
    const char* model;
    const char* x;
    bool printsTable;
    int lastStep;
    int lastRegister;
  } cases[] = {
      {"8", "6 . 7", false, 0, 59},  // the whole part
      {"9", "6 . 7", false, 479, 59},
      {"8", "0 . 5 +/-", true, 479, 0},  // -1
      {"8", "7", true, 479, 0},        // a TI-59 row on a TI-58
      {"8", "12", true, 479, 0},
      {"9", "12", false, 0, 119},
      {"9", "14", true, 959, 0},
      {"9", "57", true, 959, 0},
      {"9", "60", true, 959, 0},
      {"9", "1 EE 9", true, 959, 0},  // beyond a 16-bit whole number
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " x = " + c.x);
    Set(c.model == std::string("8") ? 479 : 959, 0, c.model);
    ResetPaperTape(k);
    Op17(c.x);
    EXPECT_EQ(PrintedTable(), c.printsTable);
    ExpectPartition(c.lastStep, c.lastRegister, c.model);
  }
}

TEST_F(PartitionTest, ModelSwitchesKeepTheProgramStepsAndMoveNothing) {
  const struct {
    int lastStep, lastRegister;
    const char* model;
    const char* x;
    int newStep, newRegister;
    const char* newModel;
  } cases[] = {
      {399, 69, "9", "58", 399, 9, "8"},   {879, 9, "9", "58", 479, 0, "8"},
      {0, 119, "9", "58", 0, 59, "8"},     {989, 999, "9", "58", 989, 999, "8"},
      {479, 0, "8", "59", 479, 59, "9"},   {79, 49, "8", "59", 79, 109, "9"},
      {559, 49, "9", "59", 559, 49, "9"},  {239, 29, "8", "58", 239, 29, "8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lastStep) + "/" + std::to_string(c.lastRegister) + " x = " + c.x);
    Set(c.lastStep, c.lastRegister, c.model);
    WriteDataRegister(k, 0, 2);
    SetStepCode(k, 479, "42");
    ResetPaperTape(k);
    Op17(c.x);
    ExpectPartition(c.newStep, c.newRegister, c.newModel);
    EXPECT_TRUE(PrintedTable());
    EXPECT_EQ(ReadDataRegister(k, 0), 2);
    EXPECT_EQ(k.program.memory.StepCodes[479], "42");
  }
}

TEST_F(PartitionTest, ThePartitionInForceMovesNothingAndKeepsTheListing) {
  Set(239, 29, "8");
  WriteDataRegister(k, 0, 9);
  k.program.listing.Prog.Visible = true;
  Op17("3");
  EXPECT_EQ(ReadDataRegister(k, 0), 9);
  EXPECT_TRUE(k.program.listing.Prog.Visible);
  ShowRegisterPanel(k);
  Op17("3");
  EXPECT_TRUE(RegisterPanelShown(k));
  // A move hides both.
  Op17("2");
  EXPECT_FALSE(k.program.listing.Prog.Visible);
  EXPECT_FALSE(RegisterPanelShown(k));
}

TEST_F(PartitionTest, IndexModelAndTitleSuffix) {
  const struct {
    int lastStep, lastRegister;
    const char* model;
    int index;
    const char* forPartition;
    const char* suffix;
    double shown;  // x after OP 16
  } cases[] = {
      {479, 0, "8", 0, "8", " [479.00]", 479},
      {239, 29, "8", 3, "8", " [239.29]", 239.29},
      {0, 59, "8", 6, "8", " [0.59]", 0.59},
      {399, 9, "8", 1, "8", " [399.09]", 399.09},
      {989, 999, "8", 7, "8", "", 989.999},
      {959, 0, "9", 0, "9", " [TI59 - 959.00]", 959},
      {479, 59, "9", 6, "9", " [TI59 - 479.59]", 479.59},
      {0, 119, "9", 12, "9", " [TI59 - 0.119]", 0.119},
      {989, 999, "9", 13, "9", " [TI59]", 989.999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lastStep) + "/" + std::to_string(c.lastRegister));
    Set(c.lastStep, c.lastRegister, c.model);
    EXPECT_EQ(PartitionIndex(k), c.index);
    EXPECT_EQ(ModelForPartition(k), c.forPartition);
    EXPECT_EQ(PartitionTitleSuffix(k), c.suffix);
    Keys("CLR OP 1 6");
    EXPECT_EQ(X(), c.shown);
  }
  // The pair decides the model for the title, not the model setting.
  Set(479, 59, "8");
  EXPECT_EQ(ModelForPartition(k), "9");
}

TEST_F(PartitionTest, TheWindowTitleCarriesModeAndPartitionAndFile) {
  Set(239, 29, "8");
  const auto touched = k.changes.Of(View::Title);
  Keys("CLR OP 1 6");
  EXPECT_EQ(k.shell.WindowTitle, "Korva [239.29]");
  EXPECT_NE(k.changes.Of(View::Title), touched);

  k.shell.ProgramFilePath = "/home/user/programmes/orbite.t58";
  k.machine.CalcMode = EntryMode::Rpn;
  Keys("OP 1 6");
  EXPECT_EQ(k.shell.WindowTitle, "Korva RPN [239.29] [orbite.t58]");
  k.machine.CalcMode = EntryMode::Aos;

  // CP forgets the file.
  Set(989, 999, "9");
  Keys("CP");
  EXPECT_EQ(k.shell.WindowTitle, "Korva [TI59]");
}

TEST_F(PartitionTest, APartitionOfTheOtherModelIsBroughtIntoTheModelsTable) {
  const struct {
    Partition read;
    Partition normal;
  } cases[] = {
      {{879, 9, "8"}, {479, 0, "8"}},      // a TI-59 partition on a TI-58
      {{399, 69, "8"}, {399, 9, "8"}},
      {{79, 49, "9"}, {79, 109, "9"}},     // a TI-58 partition on a TI-59
      {{239, 29, "8"}, {239, 29, "8"}},    // already the model's
      {{500, 37, "9"}, {989, 999, "9"}},   // in no table
      {{989, 12, "8"}, {989, 999, "8"}},
      {{-80, 200, "8"}, {989, 999, "8"}},
      {{479, 0, "7"}, {479, 59, "9"}},     // an unknown model is a TI-59
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.read.LastProgramStep) + "/" + std::to_string(c.read.LastDataRegister) + " " +
                 c.read.CalculatorModel);
    Partition p = c.read;
    NormalisePartition(p);
    EXPECT_EQ(p.LastProgramStep, c.normal.LastProgramStep);
    EXPECT_EQ(p.LastDataRegister, c.normal.LastDataRegister);
    EXPECT_EQ(p.CalculatorModel, c.normal.CalculatorModel);
  }

  // From the continuous memory.
  ProgramSaved saved = SaveProgramState(k);
  saved.partition = {879, 9, "8"};
  RestoreProgramState(k, saved);
  ExpectPartition(479, 0, "8");
}

TEST_F(PartitionTest, OP17NeverMovesRoomOutsideTheModelsMemory) {
  // As the settings might leave it: a TI-59 partition while the model is the TI-58.
  Set(879, 9, "8");
  WriteDataRegister(k, 60, 6);
  WriteDataRegister(k, 119, 11);
  SetStepCode(k, 880, "42");
  Op17("6");
  ExpectPartition(0, 59, "8");
  EXPECT_EQ(ReadDataRegister(k, 60), 6);
  EXPECT_EQ(ReadDataRegister(k, 119), 11);
  EXPECT_EQ(k.program.memory.StepCodes[880], "42");

  // The moves themselves refuse room that the model does not have.
  EXPECT_FALSE(PartitionRegisterToSteps(k, 60));
  EXPECT_FALSE(PartitionRegisterToSteps(k, -1));
  EXPECT_FALSE(PartitionStepsToRegister(k, 473));
  EXPECT_FALSE(PartitionStepsToRegister(k, -8));
  EXPECT_EQ(ReadDataRegister(k, 60), 6);
  EXPECT_TRUE(PartitionStepsToRegister(k, 472));
  P().CalculatorModel = "9";
  EXPECT_TRUE(PartitionRegisterToSteps(k, 119));
  EXPECT_FALSE(PartitionRegisterToSteps(k, 120));
}

}  // namespace
}  // namespace korva
