// The program sheet laid out on the report's printed pages: how many text, summary and step
// pages a help text and a program give and how they are numbered, the help rows and their
// wrapping across pages, the header's information, the key labels, the label addresses,
// the non-zero registers of the block files and the step columns.
#include "docs/program_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "docs/dossier.h"
#include "docs/report_output.h"
#include "program/program_memory.h"
#include "skins/skins_fixture.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::Bmp;
using testing::WriteFile;

// Each background its own size in pixels, so that a page tells which one it carries.
constexpr int kSheet0Width = 8, kSheet1Width = 9, kSheet2Width = 10;

class ProgramSheetTest : public testing::ConfigTest {
 protected:
  ProgramSheetTest() {
    progs = root / "progs";
    fs::create_directories(progs);
    k.config.TempFolder = temp.string();
    testing::MakeZip(program / "korva.img", {{"sheet0.bmp", Bmp(kSheet0Width, 12)},
                                             {"sheet1.bmp", Bmp(kSheet1Width, 12)},
                                             {"sheet2.bmp", Bmp(kSheet2Width, 12)}});
    k.shell.ProgramFilePath = (progs / "demo.t59").string();
    WriteFile(progs / "demo.t59", "LBL A R/S\r\n");
    Steps(10);
  }

  // A program whose area ends at `last`.
  void Steps(int last) {
    for (int s = 0; s <= last; ++s) SetStep(k, s, "91", "R/S");
    k.program.area.UserLastStep = last;
    k.program.area.AreaLastStep = last;
  }

  void Help(const std::string& title, const std::string& keys, const std::string& secondKeys,
            const std::vector<std::string>& lines) {
    std::string text = title + "\r\n" + keys + "\r\n" + secondKeys + "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    WriteFile(progs / "demo.hlp", text);
  }
  // Help text of n one-row lines "Line 1".."Line n".
  void HelpRows(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back("Line " + std::to_string(i));
    Help("Demo", "#####", "#####", lines);
  }

  PrintedDocument Print(const ProgramInfo& info = {}) {
    DocReport report(k, false, false);
    report.DocProgramPath = k.shell.ProgramFilePath;
    PrintProgramSheet(report, info);
    docTitle = report.DocTitle;
    return report.FinishedDocument();
  }

  fs::path progs;
  std::string docTitle;  // as the sheet left it
};

// The text printed at (x, y) on a page, if any.
std::optional<std::string> TextAt(const PrintedPage& page, int x, int y) {
  for (const PrintedItem& item : page.items)
    if (item.kind == PrintedItem::Kind::Text && item.x == x && item.y == y) return item.text;
  return std::nullopt;
}
const PrintedItem* ItemAt(const PrintedPage& page, int x, int y) {
  for (const PrintedItem& item : page.items)
    if (item.kind == PrintedItem::Kind::Text && item.x == x && item.y == y) return &item;
  return nullptr;
}
// The help rows of a page, top to bottom.
std::vector<std::string> HelpRowsOf(const PrintedPage& page) {
  std::vector<std::string> rows;
  for (int row = 4; row <= 55; ++row)
    if (auto text = TextAt(page, 2600, 248 * row + 1208)) rows.push_back(*text);
  return rows;
}
// Which background a page carries: 0, 1, 2, or -1 for none.
int BackgroundOf(const PrintedPage& page) {
  for (const PrintedItem& item : page.items) {
    if (item.kind != PrintedItem::Kind::Picture) continue;
    if (item.x2 == kSheet0Width * 15) return 0;
    if (item.x2 == kSheet1Width * 15) return 1;
    if (item.x2 == kSheet2Width * 15) return 2;
  }
  return -1;
}
bool IsStepPage(const PrintedPage& page) { return BackgroundOf(page) == 2; }

TEST_F(ProgramSheetTest, PagesFollowFromTheHelpRowsAndTheSteps) {
  struct Case {
    int helpRows;  // -1: no help file
    int lastStep;
    std::vector<int> backgrounds;
    std::vector<int> rowsPerPage;  // help rows printed on each text and summary page
  };
  const Case cases[] = {
      {-1, 10, {2}, {}},
      {-1, 159, {2}, {}},
      {-1, 160, {2, 2}, {}},
      {0, 10, {1, 2}, {0}},
      {37, 10, {1, 2}, {37}},
      {38, 10, {0, 1, 2}, {38, 0}},
      {52, 10, {0, 1, 2}, {52, 0}},
      {89, 10, {0, 1, 2}, {52, 37}},
      {90, 319, {0, 0, 1, 2, 2}, {52, 38, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.helpRows << " rows, last step " << c.lastStep);
    fs::remove(progs / "demo.hlp");
    if (c.helpRows >= 0) HelpRows(c.helpRows);
    Steps(c.lastStep);
    const PrintedDocument doc = Print();
    ASSERT_EQ(doc.pages.size(), c.backgrounds.size());
    const std::string total = " " + std::to_string(c.backgrounds.size());
    int printedRows = 0;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
      const PrintedPage& page = doc.pages[p];
      EXPECT_EQ(BackgroundOf(page), c.backgrounds[p]) << "page " << p + 1;
      const int numberX = IsStepPage(page) ? 6250 : 5750;
      const int totalX = IsStepPage(page) ? 7300 : 6800;
      EXPECT_EQ(TextAt(page, numberX, 350), " " + std::to_string(p + 1));
      EXPECT_EQ(TextAt(page, totalX, 350), total);
      if (IsStepPage(page)) continue;
      const std::vector<std::string> rows = HelpRowsOf(page);
      EXPECT_EQ(static_cast<int>(rows.size()), c.rowsPerPage[p]) << "page " << p + 1;
      // Each page goes on with the first row not yet printed, from row 4.
      if (!rows.empty()) {
        EXPECT_EQ(rows.front(), "Line " + std::to_string(printedRows + 1));
      }
      printedRows += static_cast<int>(rows.size());
    }
    EXPECT_EQ(printedRows, std::max(c.helpRows, 0));
  }
}

TEST_F(ProgramSheetTest, LongHelpLinesWrapAndPushTheFollowingRowsDownAcrossAPage) {
  // 51 rows, then a line of 120 characters with blanks (three rows), then one more line:
  // the text page ends after the long line's first row, the summary page goes on with
  // the rest of it.
  std::vector<std::string> lines;
  for (int i = 1; i <= 51; ++i) lines.push_back("Line " + std::to_string(i));
  std::string words;
  while (words.size() < 120) words += "word" + std::to_string(words.size() % 10) + " ";
  words.resize(120);
  lines.push_back(words);
  lines.push_back("After");
  Help("Demo", "#####", "#####", lines);
  const std::vector<std::string> wrapped = WrapHelpTextLine(words);
  ASSERT_EQ(wrapped.size(), 3u);

  const PrintedDocument doc = Print();
  ASSERT_EQ(doc.pages.size(), 3u);
  const std::vector<std::string> first = HelpRowsOf(doc.pages[0]);
  ASSERT_EQ(first.size(), 52u);
  EXPECT_EQ(first.back(), wrapped[0]);
  EXPECT_EQ(TextAt(doc.pages[1], 2600, 2200), wrapped[1]);
  EXPECT_EQ(TextAt(doc.pages[1], 2600, 2448), wrapped[2]);
  EXPECT_EQ(TextAt(doc.pages[1], 2600, 2696), "After");

  // Without a blank or a hyphen: rows of 49, 49 and 22 characters.
  Help("Demo", "#####", "#####", {std::string(120, 'x')});
  const PrintedDocument unbroken = Print();
  EXPECT_EQ(HelpRowsOf(unbroken.pages[0]),
            (std::vector<std::string>{std::string(49, 'x'), std::string(49, 'x'), std::string(22, 'x')}));
}

TEST_F(ProgramSheetTest, HeadersCarryTheProgramInformation) {
  HelpRows(1);
  ProgramInfo info;
  info.Programmer = "  Ada ";
  info.Date = " 1 Jan 1980 ";
  info.Library = "ML";
  info.Partitioning = "479.59";
  info.Pc100 = true;
  const PrintedDocument doc = Print(info);
  ASSERT_EQ(doc.pages.size(), 2u);
  const PrintedPage& summary = doc.pages[0];
  EXPECT_EQ(TextAt(summary, 1350, 350), "Demo");
  EXPECT_EQ(TextAt(summary, 2200, 820), "Ada");
  EXPECT_EQ(TextAt(summary, 5850, 820), "1 Jan 1980");
  EXPECT_EQ(TextAt(summary, 2700, 1270), "479.59");
  EXPECT_EQ(TextAt(summary, 5300, 1270), "ML");
  EXPECT_EQ(TextAt(summary, 8900, 1270), "PC100");
  EXPECT_EQ(docTitle, "Demo");
  // The step page's shorter header: no library, partitioning or printer.
  const PrintedPage& steps = doc.pages[1];
  EXPECT_EQ(TextAt(steps, 1350, 350), "Demo");
  EXPECT_EQ(TextAt(steps, 2200, 820), "Ada");
  EXPECT_EQ(TextAt(steps, 6350, 820), "1 Jan 1980");
  for (int x : {2700, 5300, 8900}) EXPECT_FALSE(TextAt(steps, x, 1270)) << x;
  const PrintedItem* item = ItemAt(steps, 1350, 350);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->points, 11);
  EXPECT_TRUE(item->bold);

  // Empty fields print nothing but the date, which is today's "d mmm yyyy"; a blank title
  // gives the program's file name.
  Help("   ", "#####", "#####", {"Text"});
  host.localNow = {2026, 12, 2, 10, 0, 0};
  const PrintedDocument plain = Print();
  EXPECT_EQ(TextAt(plain.pages[0], 1350, 350), "demo");
  EXPECT_EQ(TextAt(plain.pages[0], 5850, 820), "2 Dec 2026");
  EXPECT_EQ(TextAt(plain.pages[1], 6350, 820), "2 Dec 2026");
  for (auto [x, y] : {std::pair{2200, 820}, {2700, 1270}, {5300, 1270}, {8900, 1270}})
    EXPECT_FALSE(TextAt(plain.pages[0], x, y)) << x << "," << y;
}

TEST_F(ProgramSheetTest, WithoutAHelpFileOnlyTheStepPagesArePrintedUnderTheFileName) {
  Steps(200);
  const PrintedDocument doc = Print();
  ASSERT_EQ(doc.pages.size(), 2u);
  for (std::size_t p = 0; p < 2; ++p) {
    EXPECT_TRUE(IsStepPage(doc.pages[p]));
    EXPECT_EQ(TextAt(doc.pages[p], 1350, 350), "demo");
    EXPECT_EQ(TextAt(doc.pages[p], 6250, 350), " " + std::to_string(p + 1));
    EXPECT_EQ(TextAt(doc.pages[p], 7300, 350), " 2");
  }
}

TEST_F(ProgramSheetTest, KeyLabelsArePrintedOnlyForARowOfLabels) {
  struct Case {
    std::string keys, secondKeys;
    std::vector<std::string> expectKeys, expectSecond;  // "" for nothing printed
  };
  const Case cases[] = {
      {"Sin#Cos# Tan #", "2nd|x|", {"Sin", "Cos", " Tan ", "", ""}, {"", "", "", "", ""}},
      {"Banner#", "a#b#c#d#e#f#", {"", "", "", "", ""}, {"a", "b", "c", "d", "e"}},
      {"no separator", "#x#", {"", "", "", "", ""}, {"", "x", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys + " / " + c.secondKeys);
    Help("Demo", c.keys, c.secondKeys, {});
    const PrintedDocument doc = Print();
    const PrintedPage& summary = doc.pages[0];
    for (int n = 1; n <= 5; ++n) {
      EXPECT_EQ(TextAt(summary, 900, 285 * n + 13250).value_or(""), c.expectKeys[n - 1]) << n;
      EXPECT_EQ(TextAt(summary, 900, 285 * n + 11825).value_or(""), c.expectSecond[n - 1]) << n;
    }
  }
}

TEST_F(ProgramSheetTest, LabelAddressesFillTheGridInSmallLetters) {
  Help("Demo", "#####", "#####", {});
  SetStep(k, 3, "76", "LBL");
  SetStep(k, 4, "23", "LNX");  // cell 2 of row 1
  SetStep(k, 6, "76", "LBL");
  SetStep(k, 7, "99", "PRT");  // cell 2 of row 11
  const PrintedDocument doc = Print();
  const PrintedPage& summary = doc.pages[0];
  const PrintedItem* lnx = ItemAt(summary, 7900 + 505 * 2, 11950 + 250);
  ASSERT_NE(lnx, nullptr);
  EXPECT_EQ(lnx->text, "004");
  EXPECT_EQ(lnx->points, 6);
  EXPECT_EQ(TextAt(summary, 7900 + 505 * 2, 11950 + 250 * 11), "007");
  EXPECT_FALSE(TextAt(summary, 7900 + 505, 11950 + 250));  // no LBL 27
  // The rest of the page is in the sheet's size again.
  const PrintedItem* step = ItemAt(doc.pages[1], 710, 1700);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->points, 11);
}

TEST_F(ProgramSheetTest, NonZeroRegistersOfTheBlockFilesUpToTwenty) {
  Help("Demo", "#####", "#####", {});
  k.shell.DecimalSeparator = '.';
  // Block 1: zeros skipped, a text that is no number kept, the other decimal mark made
  // the system's; what follows the last "#" of a line is no value. Block 2 is missing;
  // block 3 starts at register 50 and goes on over two lines.
  WriteFile(progs / "demo_01.wri", "0#2,5#0#abc#-1E-12#0.0#tail\r\n");
  WriteFile(progs / "demo_03.wri", "7# 0 #\r\n8#\r\n");
  const PrintedDocument doc = Print();
  const PrintedPage& summary = doc.pages[0];
  const std::vector<std::string> first{"01 2.5", "03 abc", "04 -1E-12", "50 7", "52 8"};
  for (int v = 1; v <= 10; ++v) {
    const std::string expected = v <= static_cast<int>(first.size()) ? first[v - 1] : "";
    EXPECT_EQ(TextAt(summary, 3250, 285 * v + 11825).value_or(""), expected) << v;
  }
  EXPECT_FALSE(TextAt(summary, 7530, 14675));

  // 20 registers fill both columns; a 21st puts "..." after them.
  for (int count : {20, 21}) {
    SCOPED_TRACE(count);
    std::string block;
    for (int i = 1; i <= 25; ++i) block += (i <= count ? std::to_string(i) : "0") + "#";
    WriteFile(progs / "demo_01.wri", block);
    fs::remove(progs / "demo_03.wri");
    const PrintedPage page = Print().pages[0];
    EXPECT_EQ(TextAt(page, 3250, 12110), "00 1");
    EXPECT_EQ(TextAt(page, 3250, 14675), "09 10");
    EXPECT_EQ(TextAt(page, 5700, 12110), "10 11");
    EXPECT_EQ(TextAt(page, 5700, 14675), "19 20");
    EXPECT_EQ(TextAt(page, 7530, 14675).has_value(), count == 21);
  }
}

TEST_F(ProgramSheetTest, StepsRunInThreeColumnsWithAddressCodeMnemonicAndComment) {
  Steps(170);
  SetStep(k, 5, "5", "5  ");
  SetStepComment(k, 5, "## Start ##");
  SetStep(k, 55, "42", "STO");
  SetStep(k, 110, "91", "R/S");
  SetStep(k, 159, "61", "GTO");
  SetStep(k, 160, "76", "LBL");
  const PrintedDocument doc = Print();
  ASSERT_EQ(doc.pages.size(), 2u);
  const PrintedPage& first = doc.pages[0];
  const int y5 = 248 * 5 + 1700;
  EXPECT_EQ(TextAt(first, 710, y5), "005");
  EXPECT_EQ(TextAt(first, 1300, y5), "05");
  EXPECT_EQ(TextAt(first, 1900, y5), "5  ");
  const PrintedItem* comment = ItemAt(first, 2880, y5);
  ASSERT_NE(comment, nullptr);
  EXPECT_EQ(comment->text, "Start");
  EXPECT_EQ(comment->points, 10);
  EXPECT_EQ(ItemAt(first, 710, y5 + 248)->points, 11);

  EXPECT_EQ(TextAt(first, 3590 + 710, 1700), "055");
  EXPECT_EQ(TextAt(first, 3590 + 1900, 1700), "STO");
  EXPECT_EQ(TextAt(first, 7180 + 710, 1700), "110");
  EXPECT_EQ(TextAt(first, 7180 + 710, 248 * 49 + 1700), "159");
  EXPECT_EQ(TextAt(first, 7180 + 1900, 248 * 49 + 1700), "GTO");
  EXPECT_EQ(TextAt(doc.pages[1], 710, 1700), "160");
  EXPECT_EQ(TextAt(doc.pages[1], 1900, 1700), "LBL");
  EXPECT_EQ(TextAt(doc.pages[1], 710, 248 * 10 + 1700), "170");
  EXPECT_FALSE(TextAt(doc.pages[1], 710, 248 * 11 + 1700));
}

TEST_F(ProgramSheetTest, BackgroundsArePaintedAtTheirOwnSizeOrLeftOut) {
  // The program's own bitmaps hold two pixels to 15 twips.
  std::string own = Bmp(20, 30);
  own[6] = 'K';
  own[7] = 'v';
  own[8] = 2;
  testing::MakeZip(program / "korva.img", {{"sheet2.bmp", own}});
  const PrintedDocument doc = Print();
  ASSERT_EQ(doc.pages.size(), 1u);
  const PrintedItem& picture = doc.pages[0].items.front();
  EXPECT_EQ(picture.kind, PrintedItem::Kind::Picture);
  EXPECT_EQ(picture.x, 10);
  EXPECT_EQ(picture.y, 10);
  EXPECT_EQ(picture.x2, 150);
  EXPECT_EQ(picture.y2, 225);

  // No background to be had: the page is printed without it.
  fs::remove(temp / "sheet2.bmp");
  fs::remove(program / "korva.img");
  const PrintedDocument bare = Print();
  ASSERT_EQ(bare.pages.size(), 1u);
  EXPECT_EQ(BackgroundOf(bare.pages[0]), -1);
  EXPECT_EQ(TextAt(bare.pages[0], 710, 1700), "000");
}

}  // namespace
}  // namespace korva
