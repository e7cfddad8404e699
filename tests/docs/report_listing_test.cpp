// The report's program listing: source text in its 68-character frame (comments apart,
// words kept whole across the edge, pages of 59 framed lines, the last one filled), and the
// step table from program memory (four columns of 51, module steps as 000..999, five pages
// at most, the program pointer brought back into the area).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/korva.h"
#include "docs/report_lines.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"
#include "instructions/mnemonic_table.h"
#include "program/program_memory.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::Blanks;
using testing::ReportTextLines;
using testing::WriteFile;


// Seven blanks, a corner, 68 dashes and a corner make 77 characters, the same width Framed gives a
// text line, so the bars stand under the corners.
const std::string kSourceBorder = Blanks(7) + "+" + std::string(68, '-') + "+";
const std::string kStepBorder = Blanks(7) + "+----------------+----------------+----------------+----------------+";

// The text may hold at most 68 characters. A longer one would wrap the unsigned 68 - size() to a
// huge count, and building the blanks would throw. At exactly 68, nothing is padded.
std::string Framed(const std::string& text) { return Blanks(7) + "|" + text + Blanks(68 - text.size()) + "|"; }

// Gives each test its own temporary folder, host and Korva, so steps and pointers set by one test
// don't reach the next. Loops inside a single test do share k and have to set up again what they
// depend on.
class ReportListingTest : public ::testing::Test {
 protected:
  // The data folder is pointed into the test's temporary folder before the mnemonic table is
  // loaded, so the order of these two statements matters.
  ReportListingTest() {
    k.config.DataFolder = (root / "data").string();
    LoadMnemonicTable(k);
  }
  // A source program whose report is written to the text file.
  std::vector<std::string> SourceReport(const std::string& source, DocReport& report) {
    // Every call uses the same file name, so the cases of a loop replace each other's source. The
    // report comes from the caller, who can then check its page counters after the lines are
    // returned.
    const fs::path path = root / "demo.t58";
    WriteFile(path, source);
    report.DocProgramPath = path.string();
    PrintSourceListing(report);
    return ReportTextLines(report);
  }
  // Steps first..last of "1/X", the area's last step set.
  void FillSteps(int first, int last) {
    // Only stores the steps. Before printing, the tests fix the end of the area themselves, with
    // FindLastUsedStep for the user program or ModuleLastStep for the module.
    for (int s = first; s <= last; ++s) SetStep(k, s, "35", "1/X");
  }

  // Declaration order counts here: root is initialised from scratch and k from host, so each must
  // follow the member it uses.
  testing::TempFolder scratch;
  fs::path root = scratch.path();
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(ReportListingTest, SourceLinesInTheirFrame) {
  struct Case {
    const char* name;
    std::string source;
    std::vector<std::string> framed;
  };
  // Two characters longer than the frame and without a blank to cut at, so the word itself has to
  // be split: 66 characters on the first line and the other 4 on the next.
  const std::string seventy(70, 'w');
  // The expected texts show a blank after each line's last word, except where the text fills all
  // 68 places. In the last three cases the blank falls at 68, 67 or 69. At 67 only one place is
  // left, too few for "bbbbb", so the whole word moves down. At 69 the blank itself is dropped and
  // the next line starts with "bb".
  const Case cases[] = {
      {"a comma stays in its line", "LBL A // start, then init\r\n", {"LBL A // start, then init "}},
      {"blanks round a line and blank lines go", "   \r\n  STO 01  \r\n\r\nRCL 01\r\n", {"STO 01 ", "RCL 01 "}},
      {"a comment stands apart from the line above", "LBL A\r\n// note\r\nR/S\r\n",
       {"LBL A ", "", "// note ", "R/S "}},
      {"a comment opening the frame has no empty line before it", "// first\r\nR/S\r\n", {"// first ", "R/S "}},
      {"a long comment loses what passes the frame", "//" + std::string(78, 'c') + "\r\n",
       {"//" + std::string(66, 'c')}},
      {"a 70-character word crossing the edge goes on the next line", seventy + "\r\n",
       {std::string(66, 'w') + "  ", "wwww "}},
      {"a blank at character 68 cuts there", std::string(67, 'a') + " bbb\r\n",
       {std::string(67, 'a') + " ", "bbb "}},
      {"a blank at character 67 cuts before the word", std::string(66, 'a') + " bbbbb\r\n",
       {std::string(66, 'a') + "  ", "bbbbb "}},
      {"a blank at character 69 cuts after 68", std::string(68, 'a') + " bb\r\n",
       {std::string(68, 'a'), "bb "}},
  };
  // A new report for each case starts the page count at zero again, which the check for page 1
  // needs.
  for (const Case& c : cases) {
    DocReport report(k, true, false);
    const std::vector<std::string> lines = SourceReport(c.source, report);
    // Two blank lines and the border, the framed lines, empty framed lines up to the 63rd
    // counted line, the border, the footer and the form feed.
    ASSERT_EQ(lines.size(), 66u) << c.name;
    EXPECT_EQ(lines[0], " ") << c.name;
    EXPECT_EQ(lines[1], " ") << c.name;
    EXPECT_EQ(lines[2], kSourceBorder) << c.name;
    std::vector<std::string> expected;
    for (const std::string& text : c.framed) expected.push_back(Framed(text));
    // The size assertion above keeps this range inside the vector. The cast gives the iterator
    // offset a signed type.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + static_cast<long>(expected.size())), expected)
        << c.name;
    // Padding runs through index 62, so a filled last page has 60 framed lines (3 to 62), one more
    // than a page that breaks because it is full.
    for (std::size_t i = 3 + expected.size(); i < 63; ++i) EXPECT_EQ(lines[i], Framed("")) << c.name << " " << i;
    EXPECT_EQ(lines[63], kSourceBorder) << c.name;
    EXPECT_EQ(lines[65], "\f") << c.name;
    EXPECT_EQ(report.DocPageNumber, 1) << c.name;
    EXPECT_EQ(report.DocLineOnPage, 0) << c.name;
  }
}

TEST_F(ReportListingTest, BlankOrMissingSourcePrintsNothing) {
  DocReport blank(k, true, false);
  // Lines of blanks and tabs count as empty, so no page is opened at all: neither heading nor
  // footer appears and the page number stays 0.
  EXPECT_TRUE(SourceReport("  \r\n\r\n\t\r\n", blank).empty());
  EXPECT_EQ(blank.DocPageNumber, 0);

  DocReport missing(k, true, false);
  // The path is set by hand because SourceReport would create the file first.
  missing.DocProgramPath = (root / "gone.t58").string();
  PrintSourceListing(missing);
  EXPECT_EQ(missing.text, "");
  EXPECT_EQ(missing.DocPageNumber, 0);
}

TEST_F(ReportListingTest, SourcePageBreaksAfterFiftyNineFramedLines) {
  std::string source;
  // Sixty short lines are one more than a page takes, so exactly one line goes over to page 2.
  for (int n = 1; n <= 60; ++n) source += "line " + std::to_string(n) + "\r\n";
  DocReport report(k, true, false);
  const std::vector<std::string> lines = SourceReport(source, report);
  // Page 1: 3 heading lines, 59 framed lines, the border: 63 lines, then footer and feed.
  ASSERT_EQ(lines.size(), 65u + 66u);
  EXPECT_EQ(lines[61], Framed("line 59 "));
  EXPECT_EQ(lines[62], kSourceBorder);
  EXPECT_EQ(lines[63].substr(lines[63].size() - 6), "Page 1");
  EXPECT_EQ(lines[64], "\f");
  // Page 2 starts its own frame and is filled to the border.
  EXPECT_EQ(lines[65], " ");
  EXPECT_EQ(lines[67], kSourceBorder);
  EXPECT_EQ(lines[68], Framed("line 60 "));
  EXPECT_EQ(lines[69], Framed(""));
  // Page 2 starts at index 65 and its closing border is 63 lines further on, at 128, as on any
  // filled last page.
  EXPECT_EQ(lines[128], kSourceBorder);
  EXPECT_EQ(lines[129].substr(lines[129].size() - 6), "Page 2");
  EXPECT_EQ(report.DocPageNumber, 2);
}

TEST_F(ReportListingTest, EnhancedSourceHasBlankSidesAndADrawnFrame) {
  const fs::path path = root / "demo.t58";
  WriteFile(path, "LBL A\r\nR/S\r\n");
  DocReport report(k, false, true);
  report.DocProgramPath = path.string();
  PrintSourceListing(report);
  ASSERT_GE(report.printed.pages.size(), 1u);
  std::vector<std::string> texts;
  std::vector<PrintedItem> outlines;
  for (const PrintedItem& item : report.printed.pages.front().items) {
    if (item.kind == PrintedItem::Kind::Text) texts.push_back(item.text);
    if (item.kind == PrintedItem::Kind::Outline) outlines.push_back(item);
  }
  ASSERT_GE(texts.size(), 2u);
  // Eight blanks stand for the margin and the left bar. With the 5 characters of text and 64
  // blanks the line is still 77 wide, so the text keeps its columns without the bars.
  EXPECT_EQ(texts[0], Blanks(8) + "LBL A" + Blanks(64));
  EXPECT_EQ(texts[1], Blanks(8) + "R/S" + Blanks(66));
  // The content frame in the wide pen, then the footer's frames.
  ASSERT_GE(outlines.size(), 3u);
  // A frame is drawn as three outlines one twip apart, and the middle one, index 1, has the
  // coordinates asked for.
  EXPECT_EQ(outlines[1].x, 1070);
  EXPECT_EQ(outlines[1].y, 600);
  EXPECT_EQ(outlines[1].x2, 11140);
  EXPECT_EQ(outlines[1].y2, 15401);
  EXPECT_EQ(outlines[1].penWidth, 4);
  EXPECT_EQ(report.penWidth, 4);
  EXPECT_EQ(report.DocPageNumber, 1);
}

// The row of four cells of a step table page.
std::string StepRow(const std::vector<std::string>& cells) {
  // Cells must be 12 characters wide: two blanks on either side make the 16 between the border's
  // corners. Missing cells become blanks, so a short row keeps all its bars, and cells past the
  // fourth are ignored.
  std::string row = Blanks(7);
  for (std::size_t c = 0; c < 4; ++c) row += "|  " + (c < cells.size() ? cells[c] : Blanks(12)) + "  ";
  return row + "|";
}

std::string Entry(int address) {
  // Takes addresses 0 to 999. A fourth digit would wrap the unsigned 3 - size(). Address 7 gives
  // "007  35  1/X", the 12 characters StepRow expects.
  std::string a = std::to_string(address);
  return std::string(3 - a.size(), '0') + a + "  35  1/X";
}

// The rows of a step table page: the lines after its three blank lines and border.
std::vector<std::string> PageRows(const std::vector<std::string>& lines, int page) {
  // Pages are 66 lines long, so page 1, counted from 0, has its rows at indexes 70 to 120. Callers
  // assert the total line count first, since the range isn't checked here.
  const std::size_t first = static_cast<std::size_t>(page) * 66 + 4;
  return std::vector<std::string>(lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(first) + 51);
}

TEST_F(ReportListingTest, StepTableOfThreeHundredStepsOverTwoPages) {
  FillSteps(0, 299);
  // These three steps replace filler to show how mnemonics print: a short one such as "A" is
  // padded to three characters, and "~HI" comes out unchanged.
  SetStep(k, 0, "76", "LBL");
  SetStep(k, 1, "11", "A");
  SetStep(k, 5, "01", "~HI");
  FindLastUsedStep(k);
  DocReport report(k, true, false);
  PrintStepTable(report);
  const std::vector<std::string> lines = ReportTextLines(report);
  // Each page: three blank lines, the border, 51 rows, the border, eight blank lines, the
  // footer and the form feed.
  ASSERT_EQ(lines.size(), 2u * 66u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[3], kStepBorder);
  EXPECT_EQ(lines[55], kStepBorder);
  for (std::size_t i = 56; i < 64; ++i) EXPECT_EQ(lines[i], " ") << i;
  EXPECT_EQ(lines[65], "\f");

  const std::vector<std::string> page1 = PageRows(lines, 0);
  // The table runs down its columns, so neighbours in a row are 51 steps apart, and a full page
  // takes 4 * 51 = 204 steps.
  EXPECT_EQ(page1[0], StepRow({"000  76  LBL", Entry(51), Entry(102), Entry(153)}));
  EXPECT_EQ(page1[1], StepRow({"001  11  A  ", Entry(52), Entry(103), Entry(154)}));
  EXPECT_EQ(page1[5], StepRow({"005  01  ~HI", Entry(56), Entry(107), Entry(158)}));
  EXPECT_EQ(page1[50], StepRow({Entry(50), Entry(101), Entry(152), Entry(203)}));

  const std::vector<std::string> page2 = PageRows(lines, 1);
  // Page 2 has the remaining 96 steps: 204 to 254 fill the first column and 255 to 299 take 45
  // rows of the second. From row 45 on only the first column has an entry.
  EXPECT_EQ(page2[0], StepRow({Entry(204), Entry(255)}));
  EXPECT_EQ(page2[44], StepRow({Entry(248), Entry(299)}));
  EXPECT_EQ(page2[45], StepRow({Entry(249)}));
  EXPECT_EQ(page2[50], StepRow({Entry(254)}));
  EXPECT_EQ(report.DocPageNumber, 2);
  EXPECT_EQ(report.DocLineOnPage, 0);
}

TEST_F(ReportListingTest, AShortTableIsFilledWithEmptyRows) {
  FillSteps(0, 9);
  FindLastUsedStep(k);
  DocReport report(k, true, false);
  PrintStepTable(report);
  const std::vector<std::string> lines = ReportTextLines(report);
  ASSERT_EQ(lines.size(), 66u);
  const std::vector<std::string> rows = PageRows(lines, 0);
  EXPECT_EQ(rows[9], StepRow({Entry(9)}));
  // Ten steps use rows 0 to 9 of the first column. The rows below keep their bars, so the closing
  // border stays at the same line as on a full page.
  for (std::size_t r = 10; r < 51; ++r) EXPECT_EQ(rows[r], StepRow({})) << r;
  EXPECT_EQ(lines[55], kStepBorder);
}

TEST_F(ReportListingTest, ModuleProgramOfAThousandStepsOverFivePages) {
  FillSteps(1000, 1999);
  // The flag makes the table describe the module's steps, stored from 1000 on, and the end of that
  // area is set directly instead of being searched for.
  k.machine.run.InModuleProgram = true;
  k.program.area.ModuleLastStep = 1999;
  k.program.ProgramPointer = 1500;
  DocReport report(k, true, false);
  PrintStepTable(report);
  const std::vector<std::string> lines = ReportTextLines(report);
  ASSERT_EQ(lines.size(), 5u * 66u);
  EXPECT_EQ(PageRows(lines, 0)[0], StepRow({Entry(0), Entry(51), Entry(102), Entry(153)}));
  // The fifth page holds the last 184 entries: 816..999.
  const std::vector<std::string> page5 = PageRows(lines, 4);
  // Four full pages take 4 * 204 = 816 entries. The 184 left are three columns of 51 and 31 more,
  // so the fourth column ends at row 30 with 999.
  EXPECT_EQ(page5[0], StepRow({Entry(816), Entry(867), Entry(918), Entry(969)}));
  EXPECT_EQ(page5[30], StepRow({Entry(846), Entry(897), Entry(948), Entry(999)}));
  EXPECT_EQ(page5[31], StepRow({Entry(847), Entry(898), Entry(949)}));
  EXPECT_EQ(page5[50], StepRow({Entry(866), Entry(917), Entry(968)}));
  EXPECT_EQ(report.DocPageNumber, 5);
  // The pointer was already inside the module's area, so printing leaves it where it was.
  EXPECT_EQ(k.program.ProgramPointer, 1500);
}

TEST_F(ReportListingTest, PointerBeyondTheAreaMovesToItsLastStep) {
  struct Case {
    int pointer;
    int after;
  };
  // Covers a pointer far past the end, one step past it, exactly on the last step and well inside.
  // Only the first two move.
  for (const Case c : {Case{500, 299}, Case{300, 299}, Case{299, 299}, Case{12, 12}}) {
    FillSteps(0, 299);
    FindLastUsedStep(k);
    k.program.ProgramPointer = c.pointer;
    DocReport report(k, true, false);
    PrintStepTable(report);
    EXPECT_EQ(k.program.ProgramPointer, c.after) << c.pointer;
  }

  // No step read: no table, and the pointer does not go below the area.
  k.program.area.UserLastStep = -1;
  // Bringing the pointer back to a last step of -1 would make it negative, so an empty area has to
  // leave it at 0.
  k.program.ProgramPointer = 0;
  DocReport empty(k, true, false);
  PrintStepTable(empty);
  EXPECT_EQ(empty.text, "");
  EXPECT_EQ(k.program.ProgramPointer, 0);
}

TEST_F(ReportListingTest, EnhancedStepTableDrawsItsFourColumns) {
  FillSteps(0, 9);
  FindLastUsedStep(k);
  DocReport report(k, false, true);
  PrintStepTable(report);
  std::vector<std::string> texts;
  std::vector<PrintedItem> outlines;
  for (const PrintedItem& item : report.printed.pages.front().items) {
    if (item.kind == PrintedItem::Kind::Text) texts.push_back(item.text);
    if (item.kind == PrintedItem::Kind::Outline) outlines.push_back(item);
  }
  ASSERT_FALSE(texts.empty());
  // Ten blanks replace the margin, the first bar and the cell's two leading blanks. After the
  // 12-character entry, 3 blanks end its cell and 3 * 17 cover the other columns, 76 in all like
  // the plain row.
  EXPECT_EQ(texts[0], Blanks(10) + Entry(0) + Blanks(3 * 17 + 3));
  ASSERT_GE(outlines.size(), 12u);
  for (int column = 0; column < 4; ++column) {
    // With three outlines to a frame, the middle ones of the four columns are at indexes 1, 4, 7
    // and 10.
    const PrintedItem& frame = outlines[static_cast<std::size_t>(column * 3 + 1)];
    EXPECT_EQ(frame.x, 1205 + 2450 * column);
    EXPECT_EQ(frame.y, 850);
    // Frames adjoin: the first column's right edge, 3655, is the second one's left edge, 1205 +
    // 2450.
    EXPECT_EQ(frame.x2, 3655 + 2450 * column);
    EXPECT_EQ(frame.y2, 13461);
    EXPECT_EQ(frame.penWidth, 4);
  }
}

}  // namespace
}  // namespace korva
