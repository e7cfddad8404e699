#include "files/clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "machine/registers.h"
#include "program/program_memory.h"
#include "program/program_fixture.h"

namespace korva {
namespace {

using testing::ProgramTest;
using Steps = std::vector<std::string>;

class ClipboardTest : public ProgramTest {
 protected:
  bool& TextError() { return k.instructions.mnemonics.textReport.ProgramTextError; }

  // Pastes `text` in learn mode with the pointer at `pointer`, and leaves learn mode.
  void PasteInLearnMode(int pointer, const std::string& text) {
    k.program.ProgramPointer = pointer;
    Keys("LRN");
    host.clipboard = text;
    PasteFromClipboard(k);
  }
};

TEST_F(ClipboardTest, APastedNumberBecomesX) {
  struct Case {
    const char* text;
    double x;
  };
  for (const Case& c : {Case{"1.5E3", 1500}, Case{" -2.5 ", -2.5}, Case{"12.", 12}, Case{"4e-3", 0.004}}) {
    k.machine.XRegister = 7;
    host.clipboard = c.text;
    PasteFromClipboard(k);
    EXPECT_EQ(X(), c.x) << c.text;
  }
  EXPECT_EQ(Shown(), "0.004");

  // An empty clipboard pastes nothing.
  host.clipboard.clear();
  PasteFromClipboard(k);
  EXPECT_EQ(X(), 0.004);

  // Text that is no number is a data series for the statistics: this one does not read.
  WriteDataRegister(k, 3, 42);
  host.clipboard = "1.5.3";
  PasteFromClipboard(k);
  EXPECT_TRUE(Blinking());
  EXPECT_EQ(ReadDataRegister(k, 3), 42);
}

TEST_F(ClipboardTest, InRpnAPastedNumberReplacesXWithoutLiftingTheStack) {
  k.machine.CalcMode = EntryMode::Rpn;
  Keys("2 = 3 = 4 = 5");
  const auto before = k.machine.PileRPN;
  host.clipboard = "1.5E3";
  PasteFromClipboard(k);
  EXPECT_EQ(X(), 1500);
  EXPECT_EQ(k.machine.PileRPN[0], 1500);
  for (std::size_t i : {1u, 2u, 3u}) EXPECT_EQ(k.machine.PileRPN[i], before[i]) << i;
}

TEST_F(ClipboardTest, ProgramTextInsertsStepsAtThePointerAndShiftsAddresses) {
  // A jump over a dead step to "+ RCL 12 =": 3 A gives 3 + R12.
  Program("LBL A GTO 006 9 + RCL 12 = R/S");
  ASSERT_EQ(Codes(2, 4), (Steps{"61", "0", "6"}));
  SetStepComment(k, 6, "add");

  // Two lines with a remark: four steps before the jump, which now lands four steps on.
  PasteInLearnMode(2, "STO 12 // store\r\nrcl 12");
  EXPECT_FALSE(TextError());
  EXPECT_EQ(Codes(0, 14), (Steps{"76", "11", "42", "12", "43", "12", "61", "00", "10", "9", "85", "43", "12",
                                 "95", "91"}));
  EXPECT_EQ(Mnemonic(2), "STO");
  EXPECT_EQ(Mnemonic(3), "12 ");
  EXPECT_EQ(k.program.memory.StepComments[10], "add");
  EXPECT_EQ(k.program.ProgramPointer, 6);
  EXPECT_EQ(k.program.area.UserLastStep, 14);

  // A second paste goes on from there.
  host.clipboard = "NOP";
  PasteFromClipboard(k);
  EXPECT_EQ(Codes(6, 9), (Steps{"68", "61", "00", "11"}));
  EXPECT_EQ(k.program.ProgramPointer, 7);
  Keys("LRN");

  Keys("3 A");
  EXPECT_EQ(X(), 6);
}

TEST_F(ClipboardTest, APasteStopsAtThePartitionsLastStep) {
  Program("1 + 2 = R/S");
  k.program.partition.LastProgramStep = 5;
  SetStep(k, 6, "77", "GE");

  // Three steps fit before the partition ends: the moved steps are pushed out, nothing is
  // written above it, and the pointer stands past it as keying a full memory leaves it.
  PasteInLearnMode(3, "4 5 6 7 8");
  EXPECT_TRUE(TextError());
  EXPECT_EQ(Codes(0, 6), (Steps{"1", "85", "2", "04", "05", "06", "77"}));
  EXPECT_EQ(k.program.ProgramPointer, 6);
  EXPECT_EQ(k.program.area.UserLastStep, 5);

  // At the step past the partition there is no room left at all.
  PasteFromClipboard(k);
  EXPECT_TRUE(TextError());
  EXPECT_EQ(Codes(5, 6), (Steps{"06", "77"}));
  EXPECT_EQ(k.program.ProgramPointer, 6);
}

TEST_F(ClipboardTest, ARefusedPasteChangesNothing) {
  for (const char* text : {"LBL A WORD", "STO 12 FOO", "   \r\n "}) {
    Program("1 + 2 =");
    PasteInLearnMode(1, text);
    EXPECT_TRUE(TextError()) << text;
    EXPECT_EQ(Codes(0, 3), (Steps{"1", "85", "2", "95"})) << text;
    EXPECT_EQ(k.program.ProgramPointer, 1) << text;
    Keys("LRN");
  }
}

TEST_F(ClipboardTest, ACommentPasteSetsThePointersComment) {
  Program("1 + 2 =");
  PasteInLearnMode(2, "  // the second term\r\nkept whole ");
  EXPECT_EQ(k.program.memory.StepComments[2], " the second term\r\nkept whole");
  EXPECT_EQ(Codes(0, 3), (Steps{"1", "85", "2", "95"}));
  EXPECT_EQ(k.program.ProgramPointer, 2);
}

TEST_F(ClipboardTest, ADataSeriesGoesToTheStatisticsRegisters) {
  host.clipboard = "1\t2\r\n3\t4\r\n5\t6\r\n";
  PasteFromClipboard(k);
  EXPECT_EQ(ReadDataRegister(k, 3), 3);   // n
  EXPECT_EQ(ReadDataRegister(k, 1), 12);  // the sum of y
  EXPECT_EQ(ReadDataRegister(k, 4), 9);   // the sum of x
}

TEST(ClipboardData, AFileTextBecomesTheImportsDataText) {
  testing::FakeHost host;
  Korva k(host);
  struct Case {
    const char* file;
    const char* data;
  };
  const Case cases[] = {
      // Rows under a heading start at the first row of numbers.
      {"Mass\tLength\r\nkg\tcm\r\n1\t2\r\n3\t4\r\n5\t6\r\n", "1\t2\r\n3\t4\r\n5\t6\r\n"},
      // Values across the lines lose their names; a comma ends a value as a line does.
      {"x\t1\t2\t3\r\ny\t4\t5\t6\r\n", "1\t2\t3\r\n4\t5\t6\r\n"},
      {"1\t2\t3", "1\t2\t3\r\n"},
      {"\"a\",1,2\n3\n", "1\r\n2\r\n3\r\n"},
      {"no values here\r\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StatisticsDataFromFileText(k, c.file), c.data) << c.file;
}

TEST_F(ClipboardTest, ADataFileIsImportedFromTheOpenDialog) {
  const testing::TempFolder folder("korva-clip");
  const std::string path = (folder.path() / "masses.prn").string();
  ASSERT_TRUE(WriteFileWhole(path, "Mass\tLength\r\n1\t2\r\n3\t4\r\n5\t6\r\n"));
  k.config.env.DocumentsFolder = folder.path().string();

  host.fileChoices.push_back(FileDialogChoice{path, 1});
  ImportStatisticsDataFile(k);
  ASSERT_EQ(host.openDialogs.size(), 1u);
  EXPECT_EQ(host.openDialogs[0].folder, folder.path().string());
  EXPECT_EQ(host.openDialogs[0].defaultExtension, "prn");
  EXPECT_EQ(ReadDataRegister(k, 3), 3);
  EXPECT_EQ(ReadDataRegister(k, 6), 2 + 12 + 30);  // the sum of x y

  // Cancelled, or a file that is not there: nothing is imported.
  WriteDataRegister(k, 3, 42);
  ImportStatisticsDataFile(k);
  host.fileChoices.push_back(FileDialogChoice{(folder.path() / "gone.prn").string(), 1});
  ImportStatisticsDataFile(k);
  EXPECT_EQ(ReadDataRegister(k, 3), 42);
}

TEST_F(ClipboardTest, CopyPutsXOnTheClipboard) {
  Keys("1 . 5 EE 3 =");
  CopyXToClipboardText(k);
  EXPECT_EQ(host.clipboard, "1500");

  k.shell.DecimalSeparator = ',';
  k.machine.XRegister = -2.5E-20;
  CopyXToClipboardText(k);
  EXPECT_EQ(host.clipboard, "-2,5E-20");

  // In learn mode the clipboard keeps what it had.
  Keys("LRN");
  CopyXToClipboardText(k);
  EXPECT_EQ(host.clipboard, "-2,5E-20");
}

}  // namespace
}  // namespace korva
