// The report's tables of labels, branches and register use: the three tables side by side,
// which steps they take, the page they fill and the pages they go on over, and the frames
// and bands of the enhanced layout.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/korva.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"
#include "program/program_memory.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva {
namespace {

using testing::CrLfLines;
using testing::FakeHost;

// A row of the three tables as it is written.
std::string Row(const std::string& labels, const std::string& branches, const std::string& registers) {
  return std::string(10, ' ') + labels + "   " + branches + "   " + registers;
}
const std::string kBlankCell(20, ' ');
const std::string kLabelBorder = "+-----------------+ ";
const std::string kBranchBorder = "+-----+-----------+ ";
const std::string kRegisterBorder = "+----+------------+ ";

class ReportLabelTablesTest : public ::testing::Test {
 protected:
  // Stores steps (step, code, mnemonic) and makes the used area reach the last of them.
  void Program(const std::vector<std::tuple<int, const char*, const char*>>& steps) {
    for (const auto& [step, code, mnemonic] : steps) SetStep(k, step, code, mnemonic);
    FindLastUsedStep(k);
  }
  // The non-blank cells table t (0 labels, 1 branches, 2 registers) wrote, top to bottom.
  static std::vector<std::string> Cells(const std::string& text, int t) {
    std::vector<std::string> cells;
    for (const std::string& line : CrLfLines(text)) {
      const std::size_t at = 10 + 23 * static_cast<std::size_t>(t);
      if (line.size() < at + 20 || line.find("Page ") != std::string::npos) continue;
      const std::string cell = line.substr(at, 20);
      if (cell != kBlankCell) cells.push_back(cell);
    }
    return cells;
  }

  FakeHost host;
  Korva k{host};
};

TEST_F(ReportLabelTablesTest, LabelsBranchesAndRegisterGroupsSideBySideOnOnePage) {
  Program({{10, "76", "LBL"}, {11, "11", "A"}, {20, "61", "GTO"}, {21, "11", "A"},
           {30, "42", "STO"}, {31, "05", "05"}, {40, "43", "RCL"}, {41, "05", "05"},
           {50, "44", "SUM"}, {51, "12", "12"}});
  DocReport report(k, true, false);
  PrintLabelsAndRegisterUse(report);

  const std::vector<std::string> lines = CrLfLines(report.text);
  const std::vector<std::string> expected{
      " ", " ", " ", " ",
      Row(kLabelBorder, kBranchBorder, kRegisterBorder),
      Row("|   L A B E L S   | ", "| Adr |  Branch.  | ", "|Reg.|   Instr.   | "),
      Row(kLabelBorder, kBranchBorder, kRegisterBorder),
      Row("|    011 11 A     | ", "| A   | 020 61 GTO| ", "| 05 | 030 42 STO | "),
      Row(kLabelBorder, kBranchBorder, "|    | 040 43 RCL | "),
      Row(kBlankCell, kBlankCell, kRegisterBorder),
      Row(kBlankCell, kBlankCell, "| 12 | 050 44 SUM | "),
      Row(kBlankCell, kBlankCell, kRegisterBorder),
  };
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
  // The page is padded to 63 lines, then its footer and the form feed.
  ASSERT_EQ(lines.size(), 65u);
  EXPECT_EQ(lines[62], " ");
  EXPECT_NE(lines[63].find("Page 1"), std::string::npos);
  EXPECT_EQ(lines[64], "\f");
  EXPECT_EQ(report.DocPageNumber, 1);
  EXPECT_EQ(report.DocLineOnPage, 0);
}

TEST_F(ReportLabelTablesTest, LabelKeysAndTheKeyOperandsThatAreNoRegisterUse) {
  // The RPN form of x=t names the test that takes a key as its label.
  k.instructions.mnemonics.MnemonicTable[67] = "X=Y";
  Program({{0, "76", "LBL"}, {1, "3A", "A''"},  // a label like any other
           {2, "76", "LBL"}, {3, "42", "STO"},  // a label named by a register key
           {4, "76", "LBL"}, {5, "05", "5"},    // a digit names no label
           // A key operand followed by a digit entry: the digit is no register.
           {6, "61", "GTO"}, {7, "42", "STO"}, {8, "02", "2"},
           {9, "87", "IFF"}, {10, "03", "03"}, {11, "42", "STO"}, {12, "04", "4"},
           {13, "67", "X=Y"}, {14, "43", "RCL"}, {15, "05", "5"},
           {16, "71", "SBR"}, {17, "48", "EXC"}, {18, "06", "6"},
           {19, "72", "ST*"}, {20, "08", "08"},  // an indirect form: register 08 holds the address
           {21, "42", "STO"}, {22, "40", "IND"},  // no register number follows
           {23, "44", "SUM"}, {24, "7", "7"}});
  DocReport report(k, true, false);
  PrintLabelsAndRegisterUse(report);

  const std::vector<std::string> labels = Cells(report.text, 0);
  const std::vector<std::string> labelData(labels.begin() + 3, labels.end() - 1);
  EXPECT_EQ(labelData, (std::vector<std::string>{"|    001 3A A''   | ", "|    003 42 STO   | "}));
  EXPECT_EQ(Cells(report.text, 2),
            (std::vector<std::string>{kRegisterBorder, "|Reg.|   Instr.   | ", kRegisterBorder, "| 07 | 023 44 SUM | ",
                                      kRegisterBorder, "| 08 | 019 72 ST* | ", kRegisterBorder}));
}

TEST_F(ReportLabelTablesTest, AProgramWithoutLabelsBranchesOrRegistersPrintsNothing) {
  Program({{0, "85", "+"}, {1, "01", "1"}, {2, "95", "="}, {3, "91", "R/S"}});
  for (const bool textFile : {true, false}) {
    DocReport report(k, textFile, !textFile);
    PrintLabelsAndRegisterUse(report);
    EXPECT_EQ(report.text, "");
    EXPECT_EQ(report.DocPageNumber, 0);
    EXPECT_EQ(report.DocLineOnPage, 0);
    EXPECT_TRUE(report.FinishedDocument().pages.empty());
  }
}

TEST_F(ReportLabelTablesTest, TheModuleProgramIsDescribedOnlyWhileItsCodeIsShown) {
  Program({{0, "76", "LBL"}, {1, "12", "B"}});
  SetStep(k, 1000, "76", "LBL");
  SetStep(k, 1001, "13", "C");
  SetStep(k, 1002, "42", "STO");
  SetStep(k, 1003, "09", "09");
  k.program.area.ModuleLastStep = 1003;
  k.machine.run.InModuleProgram = true;

  for (const bool shown : {false, true}) {
    k.program.ModuleCodeVisible = shown;
    DocReport report(k, true, false);
    PrintLabelsAndRegisterUse(report);
    const std::vector<std::string> labels = Cells(report.text, 0);
    ASSERT_EQ(labels.size(), 5u) << shown;
    EXPECT_EQ(labels[3], shown ? "|    001 13 C     | " : "|    001 12 B     | ");
    EXPECT_EQ(Cells(report.text, 2).size(), shown ? 5u : 3u);
  }
}

// Labels enough to fill the first page: it holds 55 table rows, then its closing line; a
// table's closing border alone in the next row still goes on that page.
TEST_F(ReportLabelTablesTest, LongTablesGoOnOverPagesWithTheirBordersRepeated) {
  struct Case {
    int labels;
    int pages;
  };
  for (const Case c : {Case{52, 1}, Case{53, 2}, Case{70, 2}}) {
    ClearProgramSteps(k, 0, 999);
    for (int i = 0; i < c.labels; ++i) {
      SetStep(k, 2 * i, "76", "LBL");
      SetStep(k, 2 * i + 1, "11", "A");
    }
    FindLastUsedStep(k);
    DocReport report(k, true, false);
    PrintLabelsAndRegisterUse(report);
    EXPECT_EQ(report.DocPageNumber, c.pages) << c.labels;
    const std::vector<std::string> lines = CrLfLines(report.text);
    ASSERT_EQ(lines.size(), 65u * static_cast<std::size_t>(c.pages)) << c.labels;
    if (c.labels == 52) {
      EXPECT_EQ(lines[59], Row(kLabelBorder, kBlankCell, kBlankCell));  // row 55, the last
      EXPECT_EQ(lines[60], " ");
    }
    if (c.labels != 70) continue;

    const std::string closing = Row(kLabelBorder, kBlankCell, kBlankCell);
    EXPECT_EQ(lines[58], Row("|    103 11 A     | ", kBlankCell, kBlankCell));  // row 54: the 52nd label
    EXPECT_EQ(lines[59], closing);
    EXPECT_EQ(lines[60], " ");
    EXPECT_NE(lines[63].find("Page 1"), std::string::npos);
    // Page 2: four blank lines, the border again, then the rest of the labels.
    const std::vector<std::string> top(lines.begin() + 65, lines.begin() + 72);
    EXPECT_EQ(top, (std::vector<std::string>{" ", " ", " ", " ", closing, Row("|    105 11 A     | ", kBlankCell, kBlankCell),
                                             Row("|    107 11 A     | ", kBlankCell, kBlankCell)}));
    EXPECT_EQ(lines[65 + 22], Row("|    139 11 A     | ", kBlankCell, kBlankCell));
    EXPECT_EQ(lines[65 + 23], closing);
    EXPECT_EQ(lines[65 + 24], " ");
    EXPECT_NE(lines[128].find("Page 2"), std::string::npos);
  }
}

TEST_F(ReportLabelTablesTest, EnhancedLayoutDrawsTitleBandsAndEachPagesFrames) {
  for (int i = 0; i < 70; ++i) {
    SetStep(k, 2 * i, "76", "LBL");
    SetStep(k, 2 * i + 1, "11", "A");
  }
  SetStep(k, 140, "42", "STO");
  SetStep(k, 141, "01", "01");
  FindLastUsedStep(k);
  DocReport report(k, false, true);
  PrintLabelsAndRegisterUse(report);
  const PrintedDocument document = report.FinishedDocument();
  ASSERT_EQ(document.pages.size(), 2u);

  const auto boxes = [](const PrintedPage& page, PrintedItem::Kind kind) {
    std::vector<std::vector<int>> found;
    for (const PrintedItem& item : page.items)
      if (item.kind == kind) found.push_back({item.x, item.y, item.x2, item.y2});
    return found;
  };
  EXPECT_EQ(boxes(document.pages[0], PrintedItem::Kind::FilledBox),
            (std::vector<std::vector<int>>{{1500, 1090, 4080, 1580}, {4800, 1090, 7400, 1580}, {8100, 1090, 10700, 1580}}));
  EXPECT_TRUE(boxes(document.pages[1], PrintedItem::Kind::FilledBox).empty());

  // Each frame is three outlines one twip apart; the middle one is the frame as asked.
  const auto middles = [&](const PrintedPage& page) {
    std::vector<std::vector<int>> found = boxes(page, PrintedItem::Kind::Outline);
    std::vector<std::vector<int>> middle;
    for (std::size_t i = 1; i < found.size(); i += 3) middle.push_back(found[i]);
    return middle;
  };
  const int kRow = 245;
  // Page 1: labels 54 rows past the first (no column rule), branches and registers by
  // their last line, each with its title rule; then the footer's two frames.
  EXPECT_EQ(middles(document.pages[0]),
            (std::vector<std::vector<int>>{{1500, 1090, 4080, 1090 + 54 * kRow},
                                           {1500, 1580, 4080, 1580},
                                           {4800, 1090, 7400, 1090 + 2 * kRow},
                                           {5670, 1090, 5670, 1090 + 2 * kRow},
                                           {4800, 1580, 7400, 1580},
                                           {8100, 1090, 10700, 1090 + 4 * kRow},
                                           {8830, 1090, 8830, 1090 + 4 * kRow},
                                           {8100, 1580, 10700, 1580},
                                           {1069, 15639, 11141, 16121},
                                           {1071, 15641, 11139, 16119}}));
  // Page 2: the labels' rest (73 - 54 rows), no title rules.
  EXPECT_EQ(middles(document.pages[1]), (std::vector<std::vector<int>>{{1500, 1090, 4080, 1090 + 19 * kRow},
                                                                       {1069, 15639, 11141, 16121},
                                                                       {1071, 15641, 11139, 16119}}));
  // The text has blanks in place of the bars and borders.
  for (const PrintedPage& page : document.pages)
    for (const PrintedItem& item : page.items)
      if (item.kind == PrintedItem::Kind::Text && item.text.find("Page") == std::string::npos) {
        EXPECT_EQ(item.text.find_first_of("|+"), std::string::npos) << item.text;
      }
  EXPECT_EQ(report.text, "");
}

}  // namespace
}  // namespace korva
