// The report's header section: the centred title, the classic label rows (five boxes or a
// banner, at most five labels), the help text in its column and over pages, and the
// enhanced card composed on the page from the generic card or the program's own picture.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/korva.h"
#include "docs/report_lines.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::Blanks;
using testing::ReportTextLines;
using testing::WriteFile;


const std::string kFiveBoxBorder =
    Blanks(20) + "+------------+ +------------+ +------------+ +------------+ +------------+";
const std::string kBannerBorder = Blanks(20) + "+" + std::string(72, '-') + "+";

class ReportHeaderTest : public ::testing::Test {
 protected:
  ReportHeaderTest() {
    fs::create_directories(tempFolder);
    k.config.DataFolder = (root / "data").string();
    k.config.TempFolder = tempFolder.string();
    k.config.env.ProgramFolder = (root / "program").string();
    k.shell.ProgramFilePath = (root / "demo.t59").string();
  }
  void Help(const std::string& bytes) { WriteFile(root / "demo.hlp", bytes); }

  testing::TempFolder scratch;
  fs::path root = scratch.path();
  fs::path tempFolder = root / "tmp";
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(ReportHeaderTest, TitleIsCentredWithHalvesToEvenThenTwoBlankLines) {
  struct Case {
    std::string title;
    std::size_t blanks;
  };
  const Case cases[] = {
      {"SQUARE ROOT", 22},
      {"MEAN", 26},             // 25.5 goes to the even 26
      {"AB", 26},               // 26.5 goes to the even 26
      {std::string(55, 'T'), 0},
      {std::string(60, 'T'), 0},  // wider than the line: no blanks
  };
  for (const Case& c : cases) {
    Help(c.title + "   \r\n");
    DocReport report(k, true, false);
    PrintHeaderAndCard(report);
    const std::vector<std::string> lines = ReportTextLines(report);
    EXPECT_EQ(lines, (std::vector<std::string>{Blanks(c.blanks) + c.title, " ", " "})) << c.title;
    EXPECT_EQ(report.DocTitle, c.title);
    EXPECT_EQ(report.DocLineOnPage, 3);
  }
}

TEST_F(ReportHeaderTest, ClassicLabelRowsAreBoxesOrABannerBetweenBorders) {
  struct Case {
    std::string line;
    std::string row;  // the line between the two borders
    bool banner;
  };
  const std::string sin = "|    Sin     | ";
  const std::string cos = "|    Cos     | ";
  const std::string tan = "|    Tan     | ";
  const Case cases[] = {
      {"Sin#Cos#Tan#", Blanks(20) + sin + cos + tan + " ", false},
      {"Sin#Cos#X", Blanks(20) + sin + cos + " ", false},  // text after the last "#" is not shown
      {"Run|", Blanks(20) + "|" + Blanks(34) + "Run" + Blanks(35) + "| " + " ", true},
      {"no separator", Blanks(20) + " ", false},
      // Five labels at most: a sixth would write past the row's five boxes.
      {"a#b#c#d#e#f#", Blanks(20) + "|     a      | |     b      | |     c      | |     d      | |     e      |  ", false},
      // A label is cut to the box: its first 14 characters trimmed, else the first 12.
      {"  Twelve chars  #Thirteen chars#",
       Blanks(20) + "|Twelve chars| " + "|Thirteen cha| " + " ", false},
  };
  for (const Case& c : cases) {
    Help("T\r\n" + c.line + "\r\n");
    DocReport report(k, true, false);
    PrintHeaderAndCard(report);
    const std::vector<std::string> lines = ReportTextLines(report);
    const std::string& border = c.banner ? kBannerBorder : kFiveBoxBorder;
    ASSERT_EQ(lines.size(), 6u) << c.line;
    EXPECT_EQ(lines[3], border) << c.line;
    EXPECT_EQ(lines[4], c.row) << c.line;
    EXPECT_EQ(lines[5], border) << c.line;
    EXPECT_EQ(report.DocLineOnPage, 6) << c.line;
  }
}

TEST_F(ReportHeaderTest, HelpTextIsIndentedAndCutIntoItsColumn) {
  const std::string word(120, 'x');
  Help("T\r\nA#\r\nB#\r\n" + word + "\r\n\r\nPress A to start   \r\n");
  DocReport report(k, true, false);
  PrintHeaderAndCard(report);
  const std::vector<std::string> lines = ReportTextLines(report);
  const std::vector<std::string> text(lines.begin() + 9, lines.end());
  EXPECT_EQ(text, (std::vector<std::string>{Blanks(18) + std::string(49, 'x'), Blanks(18) + std::string(49, 'x'),
                                            Blanks(18) + std::string(22, 'x'), Blanks(18),
                                            Blanks(18) + "Press A to start"}));
  EXPECT_EQ(report.DocLineOnPage, 14);
  EXPECT_EQ(report.DocPageNumber, 0);
}

TEST_F(ReportHeaderTest, HundredHelpLinesEndTheFirstPageAfterItsFiftyNinthCountedLine) {
  std::string help = "T\r\nA#\r\nB#\r\n";
  for (int n = 1; n <= 100; ++n) help += "line " + std::to_string(n) + "\r\n";
  Help(help);
  DocReport report(k, true, false);
  report.DocProgramPath = k.shell.ProgramFilePath;
  PrintHeaderAndCard(report);
  const std::vector<std::string> lines = ReportTextLines(report);
  // Title and labels count 9, so text line 50 is the 59th: four blank lines pad the page
  // to its 63rd, then the footer and the form feed.
  ASSERT_GT(lines.size(), 70u);
  EXPECT_EQ(lines[58], Blanks(18) + "line 50");
  for (std::size_t i = 59; i < 63; ++i) EXPECT_EQ(lines[i], " ") << i;
  EXPECT_EQ(lines[63], Blanks(9) + "demo.t59" + Blanks(52) + "Page 1");
  EXPECT_EQ(lines[64], "\f");
  EXPECT_EQ(lines[65], Blanks(18) + "line 51");
  EXPECT_EQ(lines.back(), Blanks(18) + "line 100");
  EXPECT_EQ(report.DocPageNumber, 1);
  EXPECT_EQ(report.DocLineOnPage, 50);  // the caller ends the last page
}

TEST_F(ReportHeaderTest, NoHelpFileWritesNothing) {
  DocReport report(k, true, false);
  report.DocLineOnPage = 2;
  PrintHeaderAndCard(report);
  EXPECT_EQ(report.text, "");
  EXPECT_EQ(report.DocTitle, "");
}

// The enhanced layout: the card is composed on the printed page.
class ReportCardTest : public ReportHeaderTest {
 protected:
  std::vector<PrintedItem> Items(PrintedItem::Kind kind, const DocReport& report) const {
    std::vector<PrintedItem> items;
    for (const PrintedItem& item : report.printed.pages.front().items)
      if (item.kind == kind) items.push_back(item);
    return items;
  }
  static PrintedItem CardText(int x, int y, const std::string& text, double points, bool bold) {
    PrintedItem item;
    item.x = x;
    item.y = y;
    item.text = text;
    item.points = points;
    item.bold = bold;
    item.colour = 0x298EFF;
    return item;
  }
};

TEST_F(ReportCardTest, BannerAboveFiveLabelsOnTheGenericCard) {
  const fs::path card = tempFolder / "carte.bmp";
  WriteFile(card, "BM card");
  Help("MEAN\r\nCompute all#\r\nA#B#Clear#D#Result#\r\nPress A\r\n");
  DocReport report(k, false, true);
  PrintHeaderAndCard(report);

  const std::vector<PrintedItem> pictures = Items(PrintedItem::Kind::Picture, report);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].text, card.string());
  EXPECT_EQ(pictures[0].x, 3000);
  EXPECT_EQ(pictures[0].y, 1600);
  EXPECT_EQ(pictures[0].x2, 6300);
  EXPECT_EQ(pictures[0].y2, 1185);

  // The top row's four separators covered, a picture pixel wider on each side; the bottom
  // row keeps its boxes.
  std::vector<std::array<int, 4>> covers;
  for (const PrintedItem& box : Items(PrintedItem::Kind::FilledBox, report)) {
    EXPECT_EQ(box.colour, 0x101010u);
    covers.push_back({box.x, box.y, box.x2, box.y2});
  }
  EXPECT_EQ(covers, (std::vector<std::array<int, 4>>{
                        {4245, 2020, 4290, 2380}, {5505, 2020, 5550, 2380}, {6765, 2020, 6825, 2380}, {8040, 2020, 8085, 2380}}));

  // The printed title first, then the card's texts: the title, the banner centred across
  // the card, the five labels of the bottom row, short ones centred in their boxes.
  std::vector<PrintedItem> texts = Items(PrintedItem::Kind::Text, report);
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[0].text, Blanks(26) + "MEAN");
  EXPECT_EQ(texts[0].points, 18);
  EXPECT_TRUE(texts[0].bold);
  const std::vector<PrintedItem> card_texts(texts.begin() + 1, texts.begin() + 8);
  EXPECT_EQ(card_texts, (std::vector<PrintedItem>{
                            CardText(3040, 1650, "MEAN", 12, true),
                            CardText(3000 + 30 + (6200 - 109 * 11) / 2, 2100, "Compute all", 9, false),
                            CardText(3000 + 30 + (1200 - 109) / 2, 2490, "A             ", 9, false),
                            CardText(3000 + 1320 + (1200 - 109) / 2, 2490, "B             ", 9, false),
                            CardText(3000 + 2590 + (1200 - 545) / 2, 2490, "Clear         ", 9, false),
                            CardText(3000 + 3860 + (1200 - 109) / 2, 2490, "D             ", 9, false),
                            CardText(3000 + 5130 + (1200 - 654) / 2, 2490, "Result        ", 9, false),
                        }));
  // The help text goes on below the card, six lines down, and no classic border is written.
  EXPECT_EQ(texts[8].text, Blanks(18) + "Press A");
  EXPECT_EQ(texts[8].y, texts[0].y + 3 * 360 + 6 * 240);
  EXPECT_EQ(report.DocLineOnPage, 3 + 6 + 1);

  // The title's double frame, the print position left where the text goes on.
  EXPECT_EQ(Items(PrintedItem::Kind::Outline, report).size(), 6u);
  EXPECT_EQ(Items(PrintedItem::Kind::Outline, report)[1].x, 1069);
}

TEST_F(ReportCardTest, LongLabelsStartAtTheirBoxAndBannersInBothRows) {
  WriteFile(tempFolder / "carte.bmp", "BM card");
  Help("T\r\nA very long label#b#c#d#e#\r\nAll in one#\r\n");
  DocReport report(k, false, true);
  PrintHeaderAndCard(report);
  const std::vector<PrintedItem> texts = Items(PrintedItem::Kind::Text, report);
  ASSERT_GE(texts.size(), 3u);
  // 14 characters kept, 11 or more trimmed: not centred.
  EXPECT_EQ(texts[2].text, "A very long la");
  EXPECT_EQ(texts[2].x, 3040);
  EXPECT_EQ(texts.back().text, "All in one");
  EXPECT_EQ(texts.back().y, 2490);
  // Only the bottom row is a banner (numcard 2).
  for (const PrintedItem& box : Items(PrintedItem::Kind::FilledBox, report)) {
    EXPECT_EQ(box.y, 1600 + 825);
    EXPECT_EQ(box.y2, 1600 + 1170);
  }
}

TEST_F(ReportCardTest, TheProgramsOwnPictureOrCardStripReplacesTheGenericCard) {
  WriteFile(tempFolder / "carte.bmp", "BM card");
  struct Case {
    std::vector<std::string> files;
    std::string painted;
  };
  const Case cases[] = {
      {{"demo.bmp", "demo.crd"}, "demo.bmp"},
      {{"demo.crd"}, "demo.crd"},
  };
  for (const Case& c : cases) {
    for (const char* name : {"demo.bmp", "demo.crd"}) fs::remove(root / name);
    for (const std::string& name : c.files) WriteFile(root / name, "BM picture");
    Help("T\r\nA#B#\r\nC#\r\n");
    DocReport report(k, false, true);
    PrintHeaderAndCard(report);
    const std::vector<PrintedItem> pictures = Items(PrintedItem::Kind::Picture, report);
    ASSERT_EQ(pictures.size(), 1u) << c.painted;
    EXPECT_EQ(pictures[0].text, (root / c.painted).string());
    EXPECT_EQ(pictures[0].x, 3000);
    EXPECT_EQ(pictures[0].y, 1600);
    EXPECT_EQ(pictures[0].x2, 0) << "its own size";
    EXPECT_TRUE(Items(PrintedItem::Kind::FilledBox, report).empty());
    EXPECT_EQ(Items(PrintedItem::Kind::Text, report).size(), 1u) << "only the printed title";
    EXPECT_EQ(report.DocLineOnPage, 9);
  }
}

TEST_F(ReportCardTest, NoCardPictureEndsTheSection) {
  Help("T\r\nA#\r\nB#\r\nhelp text\r\n");
  DocReport report(k, false, true);
  PrintHeaderAndCard(report);
  EXPECT_TRUE(Items(PrintedItem::Kind::Picture, report).empty());
  EXPECT_EQ(Items(PrintedItem::Kind::Text, report).size(), 1u) << "the title only";
  EXPECT_EQ(report.DocLineOnPage, 3);
}

}  // namespace
}  // namespace korva
