// The report's primitives: lines to the text file or the printed page, the page end with
// its padding, footer and form feed, the three outlines of a frame, and the text rules the
// sections share (help text rows, label addresses, short comments, frame sides).
#include "docs/report_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/korva.h"
#include "program/program_memory.h"
#include "support/fake_host.h"

namespace korva {
namespace {

// Each test gets a fresh host and calculator and builds its reports on k. The two flags after k
// choose the output: true, false writes the text file, false, false fills printed pages, and
// false, true fills printed pages in the enhanced form.
class ReportOutputTest : public ::testing::Test {
 protected:
  ReportOutputTest() { k.shell.ProgramFilePath = "/p/demo.t59"; }

  // The text file's lines (without their CR LF).
  static std::vector<std::string> Lines(const std::string& text) {
    // Stops at the first piece without a CR LF and returns what came before it. A form feed
    // written as a line of its own comes back as the element "\f".
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
      const std::size_t end = text.find("\r\n", from);
      EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
      // EXPECT_NE only records the failure. Without this break, npos + 2 would wrap round to 1 and
      // the loop would never reach the end of the text.
      if (end == std::string::npos) break;
      lines.push_back(text.substr(from, end - from));
      from = end + 2;
    }
    return lines;
  }
  // Imprime leaves DocLineOnPage alone, so the helper adds the lines itself; EndPage works out its
  // padding from that count.
  static void WriteLines(DocReport& report, int count) {
    for (int i = 0; i < count; ++i) report.Imprime("line " + std::to_string(i));
    report.DocLineOnPage += count;
  }

  // The host must stay declared above k: members are built in declaration order, and k is built
  // from host.
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(ReportOutputTest, EndPagePadsToSixtyThreeLinesThenTheFooterAndAFormFeed) {
  struct Case {
    int written;
    std::size_t blanks;
  };
  // The padding fills up to 63 counted lines: 20 written lines get 43 blanks. A page already past
  // 63, such as 70, gets none and is not cut.
  for (const Case& c : {Case{0, 63}, Case{20, 43}, Case{62, 1}, Case{63, 0}, Case{70, 0}}) {
    DocReport report(k, true, false);
    report.DocProgramPath = "/p/demo.t59";
    WriteLines(report, c.written);
    report.EndPage();
    const std::vector<std::string> lines = Lines(report.text);
    // The two extra lines are the footer and the form feed, so an empty page gives 0 + 63 + 2 = 65
    // lines.
    ASSERT_EQ(lines.size(), c.written + c.blanks + 2) << c.written;
    for (std::size_t i = 0; i < c.blanks; ++i) EXPECT_EQ(lines[c.written + i], " ");
    // The name is padded to 60 columns, 8 letters and 52 blanks. The page number was 0 before the
    // call, so it is raised before the footer is built.
    EXPECT_EQ(lines[lines.size() - 2], std::string(9, ' ') + "demo.t59" + std::string(52, ' ') + "Page 1");
    EXPECT_EQ(lines.back(), "\f");
    EXPECT_EQ(report.DocLineOnPage, 0);
    EXPECT_EQ(report.DocPageNumber, 1);
    EXPECT_TRUE(report.printed.pages.front().items.empty()) << "nothing reaches a printer";
  }
}

TEST_F(ReportOutputTest, TheFooterNamesTheProgramInSixtyColumns) {
  DocReport report(k, true, false);
  report.DocProgramPath = "/some/folder/demo.t59";
  report.DocPageNumber = 12;
  const std::string footer = report.FooterLine();
  // 9 columns of margin and 60 for the name put the page text at column 69.
  EXPECT_EQ(footer.find("Page 12"), 69u);
  EXPECT_EQ(footer.substr(0, 17), std::string(9, ' ') + "demo.t59");

  // A name of 60 characters or more gets no padding.
  report.DocProgramPath = "/p/" + std::string(61, 'n');
  EXPECT_EQ(report.FooterLine(), std::string(9, ' ') + std::string(61, 'n') + "Page 12");

  // A library-module program: its module's code and program number.
  k.machine.run.InModuleProgram = true;
  k.program.call.LoadedModuleCode = "ML";
  k.program.call.LoadedProgramNumber = "02";
  report.DocPageNumber = 3;
  EXPECT_EQ(report.FooterLine(), std::string(9, ' ') + "ML 02" + std::string(55, ' ') + "Page 3");
}

TEST_F(ReportOutputTest, OnThePrinterTheFooterStandsLowOnThePageAndANewPageFollows) {
  DocReport report(k, false, false);
  report.DocProgramPath = "/p/demo.t59";
  WriteLines(report, 2);
  report.EndPage();
  // The page end starts the next page at once; FinishedDocument later leaves that one out while it
  // is still empty.
  ASSERT_EQ(report.printed.pages.size(), 2u);
  const std::vector<PrintedItem>& items = report.printed.pages[0].items;
  ASSERT_EQ(items.size(), 3u) << "two lines and the footer; the blank padding leaves no item";
  EXPECT_EQ(items[0].y, 0);
  EXPECT_EQ(items[1].y, ReportLineTwips(12));
  EXPECT_EQ(items[2].y, kReportFooterY);
  EXPECT_EQ(items[2].x, 0);
  EXPECT_EQ(items[2].text, report.FooterLine());
  EXPECT_EQ(report.currentY, 0);
  EXPECT_TRUE(report.text.empty());
  // The empty page the last page end started is not part of the finished document.
  EXPECT_EQ(report.FinishedDocument().pages.size(), 1u);
}

TEST_F(ReportOutputTest, TheEnhancedFooterHasTheLogoAndATwoFoldFrame) {
  DocReport report(k, false, true);
  report.logoPath = std::string(KORVA_SOURCE_DIR) + "/CMakeLists.txt";  // any file that exists
  report.EndPage();
  std::vector<PrintedItem> outlines;
  const PrintedItem* logo = nullptr;
  // Iterate by reference: logo keeps the address of an item stored in the report, and a copy would
  // be gone after the loop.
  for (const PrintedItem& item : report.printed.pages[0].items) {
    if (item.kind == PrintedItem::Kind::Outline) outlines.push_back(item);
    if (item.kind == PrintedItem::Kind::Picture) logo = &item;
  }
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->x, 5950);
  EXPECT_EQ(logo->y, 15670);
  EXPECT_EQ(logo->x2, 0) << "the logo at its own size";
  // Two frames of three outlines each. Items 1 and 4 are the middle outlines, the ones that carry
  // the coordinates the frame was asked for.
  ASSERT_EQ(outlines.size(), 6u);
  EXPECT_EQ(outlines[1].x, 1069);
  EXPECT_EQ(outlines[1].y, 15639);
  EXPECT_EQ(outlines[4].x2, 11139);
  EXPECT_EQ(outlines[4].y2, 16119);

  // Without the logo's file the frame is still drawn.
  DocReport bare(k, false, true);
  bare.logoPath = "/no/such/logo.bmp";
  bare.EndPage();
  for (const PrintedItem& item : bare.printed.pages[0].items) EXPECT_NE(item.kind, PrintedItem::Kind::Picture);
}

TEST_F(ReportOutputTest, ImprLigDrawsThreeOutlinesOneTwipApartAndLeavesThePositionAtTheLastCorner) {
  DocReport report(k, false, true);
  report.SetPenWidth(4);
  report.ImprLig(100, 200, 300, 400);
  const std::vector<PrintedItem>& items = report.printed.pages[0].items;
  ASSERT_EQ(items.size(), 3u);
  // The first outline lies one twip outside the given corners, the second on them and the third
  // one inside: for x, 99 to 301, 100 to 300, 101 to 299.
  const int expected[3][4] = {{99, 199, 301, 401}, {100, 200, 300, 400}, {101, 201, 299, 399}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(items[i].kind, PrintedItem::Kind::Outline);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ((std::vector<int>{items[i].x, items[i].y, items[i].x2, items[i].y2}),
              (std::vector<int>(expected[i], expected[i] + 4)));
    EXPECT_EQ(items[i].penWidth, 4);
  }
  EXPECT_EQ(report.currentX, 299);
  EXPECT_EQ(report.currentY, 399);
}

TEST_F(ReportOutputTest, PrintDirectReachesOnlyThePrinterWhileImprimeReachesBoth) {
  DocReport file(k, true, false);
  file.PrintDirect("printer only");
  // The second argument 1 holds the line open, so "cd" joins "ab" and only then does CR LF follow.
  file.Imprime("ab", 1);
  file.Imprime("cd");
  EXPECT_EQ(file.text, "abcd\r\n");
  EXPECT_TRUE(file.printed.pages[0].items.empty());

  DocReport printer(k, false, false);
  printer.Imprime("ab", 1);
  printer.Imprime("cd");
  printer.PrintDirect("next");
  const std::vector<PrintedItem>& items = printer.printed.pages[0].items;
  // Three items but two printed lines: "cd" starts two letter widths to the right of "ab", and
  // "next" opens the second line.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].x, 2 * ReportLetterTwips(12)) << "the same line goes on after the text";
  EXPECT_EQ(items[1].y, 0);
  EXPECT_EQ(items[2].x, 0);
  EXPECT_EQ(items[2].y, ReportLineTwips(12));
  EXPECT_TRUE(printer.text.empty());
}

TEST_F(ReportOutputTest, HelpTextRowsOfAFiftyCharacterColumn) {
  struct Case {
    std::string line;
    std::vector<std::string> rows;
  };
  const std::string word49(49, 'w');
  const auto E = [](int n) {
    std::string text;
    // One character in two UTF-8 bytes, so E(60) is 120 bytes long; a cut by bytes would split it
    // differently.
    for (int i = 0; i < n; ++i) text += "\xC3\xA9";
    return text;
  };
  // With no blank or hyphen to cut at, a row takes 49 characters: 120 gives 49, 49 and 22. A row
  // cut at a blank or hyphen keeps that character at its end, while the blanks that end the whole
  // line are dropped.
  const std::vector<Case> cases{
      {std::string(120, 'x'), {std::string(49, 'x'), std::string(49, 'x'), std::string(22, 'x')}},
      // Characters, not bytes, are counted.
      {E(60), {E(49), E(11)}},
      {"", {""}},
      {"   ", {""}},
      {"short text  ", {"short text"}},
      // Cut at the last blank of the first 50 characters.
      {"aaaa bbbb " + std::string(45, 'c'), {"aaaa bbbb ", std::string(45, 'c')}},
      // No blank there: at the last hyphen.
      {std::string(30, 'a') + "-" + std::string(30, 'b'), {std::string(30, 'a') + "-", std::string(30, 'b')}},
      // A line of 50 characters is cut although it would fit a row of 50.
      {word49 + "z", {word49, "z"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapHelpTextLine(c.line), c.rows) << '"' << c.line << '"';
}

TEST_F(ReportOutputTest, QuelLBLGivesTheLabelsKeyCodeStepInThreeDigits) {
  struct Case {
    int lbl;  // the LBL step, its key code on the next step; -1 for none
    std::string address;
  };
  for (const Case& c : {Case{5, "006"}, Case{99, "100"}, Case{0, "001"}, Case{998, "999"}, Case{-1, ""}}) {
    // Clears the label of the case before, which would otherwise still be found.
    ClearProgramSteps(k, 0, 999);
    SetStep(k, 3, "12", "B  ");  // a B that follows no LBL
    if (c.lbl >= 0) {
      SetStep(k, c.lbl, "76", "LBL");
      SetStep(k, c.lbl + 1, "12", "B  ");
    }
    // A second label stands in each case, so the search has to compare the key code after an LBL
    // and not merely find an LBL.
    SetStep(k, 200, "76", "LBL");
    SetStep(k, 201, "11", "A  ");
    k.program.area.AreaLastStep = 999;
    EXPECT_EQ(QuelLBL(k, "12"), c.address) << c.lbl;
  }
  // Only the steps of the area are searched.
  k.program.area.AreaLastStep = 100;
  // The A label is still at steps 200 and 201, now beyond the area's last step of 100.
  EXPECT_EQ(QuelLBL(k, "11"), "");
}

TEST_F(ReportOutputTest, CommentsLoseTheirDecorationAndKeepTenCharacters) {
  struct Case {
    std::string comment;
    std::string shown;
  };
  const std::vector<Case> cases{
      {"## Start ##", "Start"}, {"*** Loop", "Loop"}, {"a#b", "a#b"}, {"Compute the mean", "Compute th"},
      {"== x = 1", "x  1"},     {"   ", ""},          {"", ""},
  };
  // Signs around the text go, but a "#" inside a word stays. The "=" inside "x = 1" also goes and
  // leaves both its blanks. The cut comes at ten characters, even within a word.
  for (const Case& c : cases) {
    SetStepComment(k, 7, c.comment);
    EXPECT_EQ(Epl_Comments(k, 7), c.shown) << c.comment;
  }
  // A step this far out must give empty text and not fail.
  EXPECT_EQ(Epl_Comments(k, 5000), "");
}

TEST_F(ReportOutputTest, EplAdrPutsTheCharacterInPlaceOfEveryBar) {
  EXPECT_EQ(EplAdr("| 012 | 005 61 GTO| ", " "), "  012   005 61 GTO  ");
  // Replacing bars by bars gives the text back unchanged, so one line can serve both with and
  // without its borders.
  EXPECT_EQ(EplAdr("| 012 | ", "|"), "| 012 | ");
}

}  // namespace
}  // namespace korva
