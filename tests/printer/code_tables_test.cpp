// The OP 99 tables of codes, each compared whole with its golden text (one line a line, the
// blanks that end a line included), in the print file and on the paper; the stops that end
// some of them and not others, and a failure part-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "printer/paper.h"
#include "printer/print_file_fixture.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> GoldenLines(const std::string& name) {
  const std::string text = testing::ReadFile(fs::path(KORVA_SOURCE_DIR) / "tests/printer/data/code_tables" / name);
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    lines.push_back(text.substr(from, end - from));
  return lines;
}

class CodeTablesTest : public testing::PrintFileTest {
 protected:
  // The print file's lines as text (the file holds Windows-1252).
  std::vector<std::string> PrintedText() const {
    std::vector<std::string> lines = Printed();
    for (std::string& line : lines) line = DecodeText(line);
    return lines;
  }
  // Keys "x OP 9 9" after CLR; `event` happens once, in the wait after line `line` of the
  // table, whether the printout lets input in or only repaints. False when it never came.
  template <typename Event>
  bool KeysWithEventAfterLine(const std::string& keys, int line, Event event) {
    ForgetPrinted();
    Keys("CLR " + keys.substr(0, keys.size() - 1));
    bool happened = false;
    const auto atLine = [&] {
      if (happened || LinesPrinted() != line) return;
      happened = true;
      event();
    };
    host.onProcessEvents = atLine;
    host.onPollRunInput = atLine;
    Press("9");  // the last key runs the OP
    host.onProcessEvents = nullptr;
    host.onPollRunInput = nullptr;
    return happened;
  }
  int LinesPrinted() const { return static_cast<int>(Printed().size()); }
};

TEST_F(CodeTablesTest, EachTableIsPrintedLineForLine) {
  const struct {
    const char* model;
    const char* keys;
    const char* golden;
    int lineMs;  // the wait after each line (Tempo is 700)
    bool blankLinesOnPaper;  // the help-table loop feeds the paper for a blank line too
  } cases[] = {
      {"9", "0 OP 9 9", "char_codes.txt", 500, false},
      {"9", "8 OP 9 9", "letter_codes.txt", 500, false},
      {"9", "9 OP 9 9", "num_codes.txt", 500, false},
      {"9", "3 OP 9 9", "hir_codes.txt", 700, true},
      {"8", "3 OP 9 9", "hir_codes.txt", 700, true},  // the same on every model
      {"9", "2 OP 9 9", "wri_codes_ti59.txt", 700, true},
      {"8", "2 OP 9 9", "wri_codes_ti58.txt", 700, true},
  };
  k.shell.TempoMs = 700;  // tells the tables that wait Tempo from those that wait 500 ms
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " on model " + c.model + ": " + c.golden);
    k.program.partition.CalculatorModel = c.model;
    ForgetPrinted();
    ResetPaperTape(k);
    host.sleeps.clear();
    Keys("CLR");
    Keys(c.keys);

    const std::vector<std::string> golden = GoldenLines(c.golden);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(PrintedText(), golden);
    // The paper shows the same lines after its ready empty line (the grids leave the
    // all-blank ones off); a long table has pushed its first lines out of the top.
    std::vector<std::string> onPaper{""};
    for (const std::string& line : golden)
      if (c.blankLinesOnPaper || line.find_first_not_of(' ') != std::string::npos) onPaper.push_back(line);
    const std::deque<std::string>& paper = k.printer.paper.Tape.Lines;
    ASSERT_LE(paper.size(), onPaper.size());
    EXPECT_EQ(std::vector<std::string>(paper.begin(), paper.end()),
              std::vector<std::string>(onPaper.end() - static_cast<std::ptrdiff_t>(paper.size()), onPaper.end()));
    EXPECT_EQ(std::count(host.sleeps.begin(), host.sleeps.end(), c.lineMs), static_cast<long>(golden.size()));

    EXPECT_FALSE(PrinterChannelOpen(k));
    EXPECT_TRUE(k.program.call.PrintStopFlag);  // no stoppable printout runs
    EXPECT_FALSE(Blinking());
  }
}

TEST_F(CodeTablesTest, StopEndsTheHirAndWriTablesAfterTheCurrentLineButNotTheOthers) {
  const struct {
    const char* keys;
    int linesPrinted;
  } cases[] = {
      {"0 OP 9 9", 12}, {"8 OP 9 9", 8}, {"9 OP 9 9", 6},
      {"3 OP 9 9", 3},  {"2 OP 9 9", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_TRUE(KeysWithEventAfterLine(c.keys, 3, [&] { PaperStopClick(k); }));
    EXPECT_EQ(LinesPrinted(), c.linesPrinted);
    EXPECT_FALSE(PrinterChannelOpen(k));
  }
}

TEST_F(CodeTablesTest, AFailurePartWayIsACalculatorErrorAndClosesThePrinterChannel) {
  for (const char* keys : {"0 OP 9 9", "2 OP 9 9"}) {
    SCOPED_TRACE(keys);
    EXPECT_TRUE(KeysWithEventAfterLine(keys, 4, [] { throw std::runtime_error("out of memory"); }));
    EXPECT_TRUE(Blinking());
    EXPECT_EQ(LinesPrinted(), 4);
    EXPECT_FALSE(PrinterChannelOpen(k));
    EXPECT_TRUE(k.program.call.PrintStopFlag);

    // The next printout starts afresh and reaches the file.
    ForgetPrinted();
    Keys("CLR 9 OP 9 9");
    EXPECT_EQ(LinesPrinted(), 6);
  }
}

TEST_F(CodeTablesTest, APrintFileThatCannotBeWrittenLeavesTheTableOnThePaper) {
  k.printer.paper.PrintFile.PrinterFileFolder = (dir_ / "gone").string() + "/";
  ResetPaperTape(k);
  Keys("3 OP 9 9");
  EXPECT_EQ(host.messages.size(), 1u);  // told once, not once a line
  EXPECT_EQ(k.printer.paper.Tape.Lines.size(), 12u);  // the ready line and the table's eleven
  EXPECT_EQ(k.printer.paper.Tape.Lines.back(), std::string(20, ' '));
  EXPECT_FALSE(Blinking());
  EXPECT_FALSE(PrinterChannelOpen(k));
}

}  // namespace
}  // namespace korva
