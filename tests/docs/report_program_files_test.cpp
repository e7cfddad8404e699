// The report's sub-program table (the files LPG and LDP load, found as the loaders find
// them, with their help titles) and its register block tables (which files are the
// program's, their values by register, two bands of three tables a page).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"
#include "instructions/step_space.h"
#include "program/program_memory.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ConfigTest;
using testing::CrLfLines;
using testing::WriteFile;

// The middle of each frame ImprLig draws (three outlines one twip apart), with its pen.
std::vector<std::vector<int>> Frames(const PrintedPage& page) {
  // Only outlines are counted, so text and boxes in between do not matter. The second of each
  // three has the exact corners. This holds only while outlines come in threes from ImprLig; a
  // single stray one would shift all later picks.
  std::vector<std::vector<int>> frames;
  int n = 0;
  for (const PrintedItem& item : page.items) {
    if (item.kind != PrintedItem::Kind::Outline) continue;
    if (n++ % 3 == 1) frames.push_back({item.x, item.y, item.x2, item.y2, item.penWidth});
  }
  return frames;
}
// The corners of the filled boxes, in the order they were drawn.
std::vector<std::vector<int>> Boxes(const PrintedPage& page) {
  std::vector<std::vector<int>> boxes;
  for (const PrintedItem& item : page.items)
    if (item.kind == PrintedItem::Kind::FilledBox) boxes.push_back({item.x, item.y, item.x2, item.y2});
  return boxes;
}

class ReportProgramFilesTest : public ConfigTest {
 protected:
  // Although progs is declared further down, it is already set here: members are initialised
  // before the constructor's body runs.
  ReportProgramFilesTest() { fs::create_directories(progs); }
  std::string Path(const std::string& name) const { return (progs / name).string(); }
  // A program of one LPG or LDP step (at `step`) with its two-digit operand.
  void LoadCall(int step, const char* mnemonic, const char* number) {
    // The std::string is needed for a comparison by content; two const char pointers would be
    // compared by address. Any mnemonic other than LPG gets the key code of LDP.
    SetStep(k, step, std::string(mnemonic) == "LPG" ? "1P" : "1R", mnemonic);
    SetStep(k, step + 1, number, number);
    // Must follow the two SetStep calls, so that the search for the last used step takes in the
    // operand as well.
    FindLastUsedStep(k);
  }
  fs::path progs = root / "progs";
};

// ----- Sub-programs -----

TEST_F(ReportProgramFilesTest, ASubProgramRowShowsItsStepFileAndHelpTitle) {
  LoadCall(15, "LPG", "02");
  WriteFile(progs / "demo02.t58", "LBL A\r\n");
  // Only the first line is the title, and it is trimmed; the line after it must not show in the
  // table.
  WriteFile(progs / "demo02.hlp", "  Second part  \r\nA|B|C|D|E|\r\n");
  DocReport report(k, true, false);
  report.DocProgramPath = Path("demo.lst");
  PrintSubPrograms(report);

  const std::vector<std::string> lines = CrLfLines(report.text);
  const std::string rule = "       +-----+----------------+---------------------------------------------+";
  const std::vector<std::string> expected{
      " ",
      " ",
      "       +--------------------------------------------------------------------+",
      "       |                       S U B - P R O G R A M S                      |",
      rule,
      "       | 015 | demo02.t58     | Second part" + std::string(33, ' ') + "| ",
      rule,
  };
  // The row counts a line before it: 8 lines counted, 7 written, padded to 63 counted.
  ASSERT_EQ(lines.size(), 62u + 2);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), expected);
  EXPECT_EQ(lines[7], " ");
  // The section ends its own page, unlike PrintRegisterTables, which leaves the last page open.
  EXPECT_EQ(report.DocPageNumber, 1);
}

// The file a step names is found as the loaders find it: the program's own type first,
// then lst, t59, t58 in turn, in any letter case; 00 is the family's main program.
TEST_F(ReportProgramFilesTest, TheSubProgramFileIsSoughtDownTheTypesAsTheLoadersSeekIt) {
  struct Case {
    const char* program;
    const char* instruction;
    const char* number;
    std::vector<const char*> files;
    const char* shown;
  };
  const std::vector<Case> cases{
      {"demo.lst", "LPG", "02", {"demo02.t58"}, "demo02.t58"},
      {"demo.lst", "LPG", "02", {"DEMO02.T59", "demo02.t58"}, "demo02.t59"},
      {"demo.t59", "LPG", "04", {"demo04.lst"}, "demo04.???"},  // lst comes before t59 only
      {"demo.rpn", "LDP", "03", {"demo03.t59"}, "demo03.???"},  // .rpn is outside the chain
      {"demo01.t59", "LPG", "00", {"demo.t58"}, "demo.t58"},
      {"demo01.t59", "LDP", "00", {"demo.t59"}, "demo.t59"},
      {"game01.t59", "LDP", "02", {"game02.t59", "game0102.t59"}, "game02.t59"},  // as LDP chains
      {"game01.t59", "LPG", "02", {"game02.t59", "game0102.t59"}, "game0102.t59"},
      {"", "LPG", "02", {"02.t59"}, "02.???"},  // a program without a file has no siblings
  };
  for (const Case& c : cases) {
    // Files left from the case before could satisfy this one, so the folder is emptied, and the
    // steps are cleared for the same reason.
    fs::remove_all(progs);
    fs::create_directories(progs);
    for (const char* file : c.files) WriteFile(progs / file, "LBL A\r\n");
    ClearProgramSteps(k, 0, 999);
    LoadCall(0, c.instruction, c.number);
    DocReport report(k, true, false);
    // An empty name must stay empty: Path("") would give the folder itself, which is a path and
    // not the absence of one.
    report.DocProgramPath = c.program[0] != '\0' ? Path(c.program) : "";
    PrintSubPrograms(report);
    const std::vector<std::string> lines = CrLfLines(report.text);
    // Stops the test before lines[5] is read from a report that printed too little.
    ASSERT_GT(lines.size(), 5u) << c.program;
    // The first 30 columns are the 7 of the margin, 8 for the step with its bars and 15 for the
    // file name.
    EXPECT_EQ(lines[5].substr(0, 30), "       | 000 | " + FixedText(c.shown, 15)) << c.program << " " << c.number;
    // No help file: the title is empty.
    EXPECT_EQ(lines[5].substr(30), "| " + std::string(44, ' ') + "| ") << c.program;
  }
}

TEST_F(ReportProgramFilesTest, SubProgramRowsGoOnOnANewPageWithoutTheHeading) {
  // Each row counts three lines (one of them unwritten) and the heading five: the 20th
  // row passes 61, and the first page holds 43 written lines.
  for (int i = 0; i < 20; ++i) {
    // Each call takes two steps, so row i stands at step 2 * i: the 19th row shows 036 and the
    // 20th 038.
    SetStep(k, 2 * i, "1P", "LPG");
    const std::string nn = (i < 9 ? "0" : "") + std::to_string(i + 1);
    SetStep(k, 2 * i + 1, nn, nn);
  }
  FindLastUsedStep(k);
  DocReport report(k, true, false);
  report.DocProgramPath = Path("demo.t59");
  PrintSubPrograms(report);
  const std::vector<std::string> lines = CrLfLines(report.text);
  // The first page has 5 heading lines and 19 rows of two, 43 in all, and gets no padding; with
  // footer and form feed that is 45. The second page has 2 written lines, 61 blanks and the same
  // two at its end, 65.
  ASSERT_EQ(lines.size(), 45u + 65);
  EXPECT_EQ(report.DocPageNumber, 2);
  EXPECT_EQ(lines[5 + 2 * 18].substr(0, 30), "       | 036 | demo19.???     ");
  EXPECT_NE(lines[43].find("Page 1"), std::string::npos);
  EXPECT_EQ(lines[45].substr(0, 30), "       | 038 | demo20.???     ");
  EXPECT_EQ(lines[46].substr(0, 14), "       +-----+");
  EXPECT_EQ(lines[47], " ");
}

TEST_F(ReportProgramFilesTest, EnhancedSubProgramsAreFramedAsGraphics) {
  LoadCall(15, "LDP", "02");
  WriteFile(progs / "demo02.t59", "LBL A\r\n");
  WriteFile(progs / "demo02.hlp", "Second part\r\n");
  DocReport report(k, false, true);
  report.DocProgramPath = Path("demo.t59");
  PrintSubPrograms(report);
  const PrintedDocument document = report.FinishedDocument();
  // FinishedDocument leaves out the empty page that the page end started.
  ASSERT_EQ(document.pages.size(), 1u);
  const PrintedPage& page = document.pages[0];

  std::vector<std::pair<int, std::string>> texts;
  // The footer's text is left out by its word "Page", so that only the table's own text is
  // compared.
  for (const PrintedItem& item : page.items)
    if (item.kind == PrintedItem::Kind::Text && item.text.find("Page") == std::string::npos) texts.push_back({item.y, item.text});
  EXPECT_EQ(texts, (std::vector<std::pair<int, std::string>>{
                       {720, std::string(32, ' ') + "S U B - P R O G R A M S"},
                       {1200, "        015  demo02.t59    Second part"}}));
  EXPECT_EQ(Boxes(page), (std::vector<std::vector<int>>{{1070, 600, 11140, 1080}}));
  // The heading's rule, the row's rule, then the frame and the column rules down to the
  // last row; all in the pen of width 4; then the footer's frames.
  const std::vector<std::vector<int>> frames = Frames(page);
  // Five frames belong to the table and two to the footer, which is drawn when the section ends
  // its page.
  ASSERT_EQ(frames.size(), 7u);
  // A rule is a frame without height or width: both its y or both its x are equal. The column
  // rules start at 1080, under the heading, and run to 1595, where the outer frame also ends.
  EXPECT_EQ(std::vector<std::vector<int>>(frames.begin(), frames.begin() + 5),
            (std::vector<std::vector<int>>{{1070, 1080, 11140, 1080, 4},
                                           {1070, 1590, 11140, 1590, 4},
                                           {1070, 600, 11140, 1595, 4},
                                           {1725, 1080, 1725, 1595, 4},
                                           {3755, 1080, 3755, 1595, 4}}));
  EXPECT_EQ(report.penWidth, 4);
}

TEST_F(ReportProgramFilesTest, NoLoadStepPrintsNothing) {
  SetStep(k, 0, "76", "LBL");
  SetStep(k, 1, "11", "A");
  FindLastUsedStep(k);
  DocReport report(k, true, false);
  report.DocProgramPath = Path("demo.t59");
  PrintSubPrograms(report);
  // Without a load step not even the heading is printed, and no page is ended, so the page number
  // stays 0.
  EXPECT_EQ(report.text, "");
  EXPECT_EQ(report.DocPageNumber, 0);
}

// ----- Register banks -----

TEST_F(ReportProgramFilesTest, TheRegisterFilesAreTheProgramsOwnBlocksInBlockOrder) {
  // Only two of these belong to demo. The others fail by another program's name, a block number of
  // one digit, the number 41, a further ending after .wri, or another type.
  for (const char* name : {"demo_03.wri", "DEMO_01.WRI", "demo2_01.wri", "demo_1.wri", "demo_41.wri",
                           "demo_02.wri.bak", "demo_04.w59", "demo.t59"})
    WriteFile(progs / name, "1#\r\n");
  fs::create_directories(progs / "demo_05.wri");  // a folder is no file
  DocReport report(k, true, false);
  report.DocProgramPath = Path("demo.t59");
  // The match ignores case but returns the name as it is on disk. Block 01 comes first although it
  // was created after 03.
  EXPECT_EQ(ReportRegisterFiles(report), (std::vector<std::string>{Path("DEMO_01.WRI"), Path("demo_03.wri")}));

  // demo2's blocks are its own, not demo's.
  report.DocProgramPath = Path("demo2.t59");
  EXPECT_EQ(ReportRegisterFiles(report), (std::vector<std::string>{Path("demo2_01.wri")}));

  // A program without a file, or a name without a type, has none.
  WriteFile(data / "Korva_01.wri", "1#\r\n");
  for (const char* path : {"", "demo"}) {
    // As above, the empty path is passed on as it is, since Path would turn it into the folder.
    report.DocProgramPath = path[0] ? Path(path) : "";
    EXPECT_TRUE(ReportRegisterFiles(report).empty()) << path;
  }
}

TEST_F(ReportProgramFilesTest, FourBlocksFillOnePageInTwoBands) {
  for (int block = 1; block <= 4; ++block) {
    std::string values;
    // The hundreds give the block and the rest the place in it, so a value in the wrong table or
    // row shows at once: block 4 ends with 400 + 24 = 424.
    for (int i = 0; i < 25; ++i) values += std::to_string(100 * block + i) + "#";
    WriteFile(progs / ("demo_0" + std::to_string(block) + ".wri"), values + "\r\n");
  }
  DocReport report(k, true, false);
  report.DocProgramPath = Path("demo.t59");
  PrintRegisterTables(report, ReportRegisterFiles(report));

  const std::vector<std::string> lines = CrLfLines(report.text);
  // A band takes 29 lines: border, caption, border, 25 values and a closing border. Two bands make
  // 58, with no blank line between them.
  ASSERT_EQ(lines.size(), 58u);
  EXPECT_EQ(report.DocLineOnPage, 58);
  EXPECT_EQ(report.DocPageNumber, 0);  // the caller ends the page
  const std::string border = "+---+-----------------+ ";
  // As wide as a table with the blank after it, so a missing table still fills its place in the
  // line.
  const std::string none(24, ' ');
  const auto row = [](const std::string& a, const std::string& b, const std::string& c) { return "       " + a + b + c; };
  EXPECT_EQ(lines[0], row(border, border, border));
  EXPECT_EQ(lines[1], row("|Reg|     demo_01     | ", "|Reg|     demo_02     | ", "|Reg|     demo_03     | "));
  // Block n starts at register 25 * (n - 1): the first values of the top band are registers 0, 25
  // and 50.
  EXPECT_EQ(lines[3], row("|  0| 100             | ", "| 25| 200             | ", "| 50| 300             | "));
  EXPECT_EQ(lines[27], row("| 24| 124             | ", "| 49| 224             | ", "| 74| 324             | "));
  EXPECT_EQ(lines[28], row(border, border, border));
  EXPECT_EQ(lines[30], row("|Reg|     demo_04     | ", none, none));
  EXPECT_EQ(lines[32], row("| 75| 400             | ", none, none));
  EXPECT_EQ(lines[56], row("| 99| 424             | ", none, none));
}

TEST_F(ReportProgramFilesTest, ValuesCaptionsAndTheirWidths) {
  // Pieces closed by "#" on each trimmed line; what follows the last "#" is none; a long
  // value keeps its first 15 characters; past 25 values the file is not read.
  std::string many;
  // Thirty values, five more than a block holds; the table must stop after value 24.
  for (int i = 0; i < 30; ++i) many += std::to_string(i) + "#";
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> values;
    std::string caption;
  };
  // In the second case the 2 has no "#" after it and is lost, but reading goes on with the next
  // line. Captions are centred in 17 columns: demo_02 has 5 blanks on each side. A name too long
  // for that is cut down to dots and its block number.
  const std::vector<Case> cases{
      {"demo_02.wri", "1.5#2#-3e-5#\r\n", {"1.5", "2", "-3e-5"}, "     demo_02     "},
      {"demo_02.wri", "  1#2\r\n3#  \r\n", {"1", "3"}, "     demo_02     "},
      {"demo_02.wri", "12345678901234567890#\r\n", {"12345678901234567890"}, "     demo_02     "},
      {"demo_02.wri", many, {}, "     demo_02     "},
      {"a_very_long_program_name_07.wri", "1#", {"1"}, "      ... 07     "},
      {"abcdef_12.wri", "", {}, "    abcdef_12    "},
  };
  for (const Case& c : cases) {
    fs::remove_all(progs);
    WriteFile(progs / c.name, c.bytes);
    const std::optional<RegisterTable> table = ReadRegisterTable(Path(c.name));
    // An empty file still gives a table, one without values; only a file that cannot be read gives
    // none.
    ASSERT_TRUE(table) << c.name;
    // The values of this case are left empty in the list, so its count and last value are checked
    // here instead.
    if (c.bytes == many) {
      EXPECT_EQ(table->values.size(), 25u);
      EXPECT_EQ(table->values.back(), "24");
    } else {
      EXPECT_EQ(table->values, c.values) << c.bytes;
    }

    DocReport report(k, true, false);
    PrintRegisterTables(report, {Path(c.name)});
    const std::vector<std::string> lines = CrLfLines(report.text);
    // A single table still takes the height of a whole band, however few values it has.
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[1].substr(7, 24), "|Reg|" + c.caption + "| ") << c.name;
    if (c.caption.find("demo_02") != std::string::npos && !table->values.empty()) {
      EXPECT_EQ(lines[3].substr(7, 6), "| 25| ");
      // The table keeps the long value whole; the cut to 15 characters happens when it is printed.
      EXPECT_EQ(lines[3].substr(13, 15), FixedText(table->values[0].substr(0, 15), 15));
    }
  }
  DocReport report(k, true, false);
  // The loop removed the folder's earlier files, so the three-value file is written anew.
  WriteFile(progs / "demo_02.wri", "1.5#2#-3e-5#\r\n");
  PrintRegisterTables(report, {Path("demo_02.wri")});
  const std::vector<std::string> lines = CrLfLines(report.text);
  EXPECT_EQ(lines[3].substr(7, 24), "| 25| 1.5             | ");
  EXPECT_EQ(lines[4].substr(7, 24), "| 26| 2               | ");
  EXPECT_EQ(lines[5].substr(7, 24), "| 27| -3e-5           | ");
  // The closing border follows the last value directly; the rows below it are blank.
  EXPECT_EQ(lines[6].substr(7, 24), "+---+-----------------+ ");
}

TEST_F(ReportProgramFilesTest, SevenBlocksTakeASecondPage) {
  std::vector<std::string> files;
  for (int block = 1; block <= 7; ++block) {
    const std::string name = "demo_0" + std::to_string(block) + ".wri";
    WriteFile(progs / name, std::to_string(block) + "#\r\n");
    files.push_back(Path(name));
  }
  DocReport report(k, true, false);
  report.DocProgramPath = Path("demo.t59");
  // The found files must equal the list made by hand, in block order, before their printing is
  // tested.
  ASSERT_EQ(ReportRegisterFiles(report), files);
  PrintRegisterTables(report, files);
  const std::vector<std::string> lines = CrLfLines(report.text);
  EXPECT_EQ(report.DocPageNumber, 1);
  // The new page opens with two blank lines, which are counted, and then one band of 29.
  EXPECT_EQ(report.DocLineOnPage, 2 + 29);
  // The first page is full, 58 lines and 5 blanks, then footer and form feed, 65 in all; the open
  // second page adds 31.
  ASSERT_EQ(lines.size(), 65u + 2 + 29);
  EXPECT_NE(lines[63].find("Page 1"), std::string::npos);
  EXPECT_EQ(lines[65], " ");
  EXPECT_EQ(lines[66], " ");
  EXPECT_EQ(lines[68].substr(7, 24), "|Reg|     demo_07     | ");
  // Block 7 starts at register 25 * 6 = 150, whose three digits fill the column.
  EXPECT_EQ(lines[70].substr(7, 24), "|150| 7               | ");
}

TEST_F(ReportProgramFilesTest, AFileThatCannotBeReadEndsTheSection) {
  WriteFile(progs / "demo_01.wri", "1#\r\n");
  WriteFile(progs / "demo_03.wri", "3#\r\n");
  WriteFile(progs / "demo_ab.wri", "3#\r\n");
  // The first name has no file; the second file exists, but its ending is not a block number.
  // Either one stops the section, so demo_03 is not printed.
  for (const std::string& bad : {Path("demo_02.wri"), Path("demo_ab.wri")}) {
    DocReport report(k, true, false);
    PrintRegisterTables(report, {Path("demo_01.wri"), bad, Path("demo_03.wri")});
    const std::vector<std::string> lines = CrLfLines(report.text);
    // The band begun with demo_01 is still completed, with blanks in place of its other two
    // tables.
    ASSERT_EQ(lines.size(), 29u) << bad;
    EXPECT_EQ(lines[1], "       |Reg|     demo_01     | " + std::string(48, ' '));
    EXPECT_EQ(report.DocPageNumber, 0);
  }
  DocReport report(k, true, false);
  PrintRegisterTables(report, {Path("demo_09.wri")});
  // When the first file is already unreadable, no empty band is printed.
  EXPECT_EQ(report.text, "");
}

TEST_F(ReportProgramFilesTest, EnhancedRegisterTablesHaveBandsAndFrames) {
  for (int block = 1; block <= 4; ++block) WriteFile(progs / ("demo_0" + std::to_string(block) + ".wri"), "1#\r\n");
  DocReport report(k, false, true);
  report.DocProgramPath = Path("demo.t59");
  PrintRegisterTables(report, ReportRegisterFiles(report));
  const PrintedDocument document = report.FinishedDocument();
  ASSERT_EQ(document.pages.size(), 1u);
  const PrintedPage& page = document.pages[0];
  // Tables stand 3450 twips apart across the page: 1070, 4520, 7970. The fourth starts again at
  // 1070, one band lower.
  EXPECT_EQ(Boxes(page), (std::vector<std::vector<int>>{{1070, 600, 4240, 1090},
                                                        {4520, 600, 7690, 1090},
                                                        {7970, 600, 11140, 1090},
                                                        {1070, 7645, 4240, 8135}}));
  const std::vector<std::vector<int>> frames = Frames(page);
  // Six frames for each of four tables, three level rules and three upright ones. The page has not
  // been ended, so no footer frames are among them.
  ASSERT_EQ(frames.size(), 24u);
  // The top left table, and the bottom left one.
  const int pen = report.penWidth;
  EXPECT_EQ(std::vector<std::vector<int>>(frames.begin(), frames.begin() + 6),
            (std::vector<std::vector<int>>{{1070, 600, 4240, 600, pen},
                                           {1070, 1090, 4240, 1090, pen},
                                           {1070, 7400, 4240, 7400, pen},
                                           {1070, 600, 1070, 7400, pen},
                                           {1650, 600, 1650, 7400, pen},
                                           {4240, 600, 4240, 7400, pen}}));
  // The fourth table's frames start at index 3 * 6 = 18; index 22 is its second upright rule. Its
  // height, 14445 - 7645 = 6800, is that of the top tables.
  EXPECT_EQ(frames[18], (std::vector<int>{1070, 7645, 4240, 7645, pen}));
  EXPECT_EQ(frames[22], (std::vector<int>{1650, 7645, 1650, 14445, pen}));
  // The tables' text has blanks for bars and borders.
  for (const PrintedItem& item : page.items) {
    if (item.kind == PrintedItem::Kind::Text) {
      EXPECT_EQ(item.text.find_first_of("|+"), std::string::npos) << item.text;
    }
  }
}

}  // namespace
}  // namespace korva
