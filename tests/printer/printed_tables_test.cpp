// The printed help tables of OP 98 and OP 99 and the partition table of OP 17: each printout
// against its golden text (the print file's lines), the stop, and what OP 17 prints when.
//
// A golden file is written from the output when KORVA_WRITE_GOLDEN is set, then read line
// by line before it is committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "machine/entry_mode.h"
#include "printer/paper.h"
#include "printer/print_file_fixture.h"

namespace korva {
namespace {

using Lines = std::vector<std::string>;

class PrintedTablesTest : public testing::PrintFileTest {
 protected:
  // The print file as text: its lines, decoded, each ended by a line break.
  std::string PrintedText() const {
    std::string text;
    for (const std::string& line : Printed()) text += DecodeText(line) + "\n";
    return text;
  }
  void SetModel(const char* model) { k.program.partition.CalculatorModel = model; }
  void SetRpn(bool rpn) {
    k.machine.CalcMode = rpn ? EntryMode::Rpn : EntryMode::Aos;
    ApplyEntryMode(k);
  }
};

TEST_F(PrintedTablesTest, EachTablePrintsItsGoldenText) {
  k.config.LanguageCode = "EN";  // the golden partition tables are headed in English
  const struct {
    const char* keys;
    bool rpn;
    const char* model;   // "8" the TI-58, "9" the TI-59
    const char* golden;  // under data/tables/
  } rows[] = {
      {"9 9 OP 9 9", false, "9", "help_index.txt"},
      {"3 OP 9 8", false, "9", "op98_help.txt"},
      {"1 OP 9 9", false, "9", "key_codes_aos.txt"},
      {"1 OP 9 9", true, "9", "key_codes_rpn.txt"},
      {"1 0 OP 9 9", false, "9", "op_codes_10.txt"},
      {"1 1 OP 9 9", false, "9", "op_codes_11.txt"},
      {"1 2 OP 9 9", false, "9", "op_codes_12.txt"},
      {"1 3 OP 9 9", false, "9", "op_codes_13.txt"},
      {"1 4 OP 9 9", false, "9", "op_codes_14.txt"},
      {"1 5 OP 9 9", false, "9", "op_codes_15.txt"},
      {"1 6 OP 9 9", false, "9", "op_codes_16.txt"},
      {"1 7 OP 9 9", false, "9", "op_codes_17.txt"},
      {"1 8 OP 9 9", false, "9", "op_codes_18.txt"},
      {"1 9 OP 9 9", false, "9", "op_codes_19.txt"},
      {"4 3 OP 9 9", false, "9", "op43_doc.txt"},
      {"5 0 OP 9 9", false, "9", "op50_doc.txt"},
      {"2 0 OP 1 7", false, "8", "partition_ti58.txt"},
      {"2 0 OP 1 7", false, "9", "partition_ti59.txt"},
      {"5 8 OP 1 7", false, "9", "partition_ti58.txt"},  // the new model's table
      {"5 9 OP 1 7", false, "8", "partition_ti59.txt"},
  };
  const std::filesystem::path data = std::filesystem::path(KORVA_SOURCE_DIR) / "tests/printer/data/tables";
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.keys) + (row.rpn ? " (RPN) " : " ") + row.golden);
    ForgetPrinted();
    SetModel(row.model);
    SetRpn(row.rpn);
    Keys("CLR");
    Keys(row.keys);
    if (std::getenv("KORVA_WRITE_GOLDEN")) testing::WriteFile(data / row.golden, PrintedText());
    EXPECT_EQ(PrintedText(), testing::ReadFile(data / row.golden));
    EXPECT_TRUE(k.program.call.PrintStopFlag);
  }
}

TEST_F(PrintedTablesTest, XOutsideTheTablesPrintsNothing) {
  for (const char* x : {"1 0 . 5", "2 0", "9 . 9 9", "5", "4 3 . 5", "1 1 +/-"}) {
    SCOPED_TRACE(x);
    ForgetPrinted();
    Keys(std::string("CLR ") + x + " OP 9 9");
    EXPECT_TRUE(Printed().empty());
  }
}

TEST_F(PrintedTablesTest, BlankLinesFeedThePaper) {
  ResetPaperTape(k);
  Keys("9 9 OP 9 9");
  const auto& paper = k.printer.paper.Tape.Lines;
  ASSERT_GE(paper.size(), 2u);
  EXPECT_EQ(paper.back(), std::string(20, ' '));
  EXPECT_EQ(paper[paper.size() - 2], "+==================+");
}

TEST_F(PrintedTablesTest, StopEndsATableAfterTheCurrentLineAndRunStopWorksAgain) {
  bool stopped = false;
  host.onPollRunInput = [&] {
    const Lines printed = Printed();
    if (stopped || printed.empty() || printed.back() != "| 02 | 2   | 2     |") return;
    stopped = true;
    Keys("R/S");
  };
  Keys("1 OP 9 9");
  const Lines printed = Printed();
  ASSERT_EQ(printed.size(), 6u);
  EXPECT_EQ(printed.back(), "| 02 | 2   | 2     |");
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  EXPECT_FALSE(k.machine.run.ProgramRunning);  // R/S ended the printout and started nothing

  // The next R/S runs the program.
  host.onPollRunInput = nullptr;
  Program("5 R/S");
  Keys("RST R/S");
  EXPECT_EQ(X(), 5);
}

// French in any letter case, and no language at all (the built-in texts are French), head
// the table in French; any other language in English.
TEST_F(PrintedTablesTest, TheLanguageChoosesThePartitionHeading) {
  SetModel("8");
  const struct {
    const char* language;
    const char* heading;
  } cases[] = {
      {"FR", "|VAL.| PAS | REG | "},
      {"fr", "|VAL.| PAS | REG | "},
      {"", "|VAL.| PAS | REG | "},
      {"EN", "|VAL.|STEPS| REG | "},
      {"DE", "|VAL.|STEPS| REG | "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ForgetPrinted();
    k.config.LanguageCode = c.language;
    Keys("2 0 OP 1 7");
    ASSERT_GE(Printed().size(), 2u);
    EXPECT_EQ(Printed()[1], c.heading);
  }
}

TEST_F(PrintedTablesTest, NoPartitionTableDuringARun) {
  SetModel("9");
  Program("2 0 OP 1 7 R/S");
  Keys("RST R/S");
  EXPECT_TRUE(Printed().empty());
  EXPECT_EQ(k.program.partition.CalculatorModel, "9");
}

}  // namespace
}  // namespace korva
