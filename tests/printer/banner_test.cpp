// OP 58, the banner of the print registers: glyphs against their rows drawn out from the
// font by hand, a whole banner against its golden text (the print file's lines), its stop
// after the glyph in progress and its cleared registers; and the pictures
// of OP 99 (x = 58, 59, 104, 2512): their lengths, their 20 columns and that no stop ends
// them.
//
// A golden file is written from the output when KORVA_WRITE_GOLDEN is set, then read line
// by line before it is committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "printer/paper.h"
#include "printer/print_file_fixture.h"

namespace korva {
namespace {

class BannerTest : public testing::PrintFileTest {
 protected:
  void SetRegisters(const char* r1, const char* r2, const char* r3, const char* r4) {
    k.printer.PrintRegisters = {r1, r2, r3, r4, "0000000000"};
  }
  std::string PrintedText() const {
    std::string text;
    for (const std::string& line : Printed()) text += line + "\n";
    return text;
  }
};

constexpr const char* kCleared = "0000000000";
// The glyph of "I" (code 24): two dot columns, five lines.
constexpr std::size_t kILines = 5;

// Rows drawn out by hand from the font's dot columns, "." for a blank: a dot column's bit k
// is a "*" at paper column 6 + 2k (7 + 2k for the "+"), and the next column's dots cast a
// "\" one line earlier, two columns to the left.
struct GlyphRows {
  const char* code;
  std::vector<std::string> rows;
};

const GlyphRows kGlyphs[] = {
    // "I", 7F 7F.
    {"24",
     {"....................",
      R"(...\.\.\.\.\.\.\....)",
      R"(...\.*.*.*.*.*.*.*..)",
      R"(.....*.*.*.*.*.*.*..)",
      "...................."}},
    // ".", 03 03.
    {"40",
     {"....................",
      R"(...\.\..............)",
      R"(...\.*.*............)",
      R"(.....*.*............)",
      "...................."}},
    // "-", 08 08 08 08 08.
    {"20",
     {"....................",
      R"(.........\..........)",
      R"(.........\.*........)",
      R"(.........\.*........)",
      R"(.........\.*........)",
      R"(.........\.*........)",
      R"(...........*........)",
      "...................."}},
    // "+", 04 04 04 04 1F 04 04 04 04, one column further right.
    {"47",
     {"....................",
      R"(........\...........)",
      R"(........\.*.........)",
      R"(........\.*.........)",
      R"(........\.*.........)",
      R"(....\.\.\.*.\.......)",
      R"(......*.*.*.*.*.....)",
      R"(........\.*.........)",
      R"(........\.*.........)",
      R"(........\.*.........)",
      R"(..........*.........)",
      "...................."}},
    // "D", 7F 7F 41 41 41 41 63 3E 1C: line 8 without the shadow at column 14.
    {"16",
     {"....................",
      R"(...\.\.\.\.\.\.\....)",
      R"(...\.*.*.*.*.*.*.*..)",
      R"(...\.*.*.*.*.*.*.*..)",
      R"(...\.*.........\.*..)",
      R"(...\.*.........\.*..)",
      R"(...\.*.........\.*..)",
      R"(...\.*.........\.*..)",
      R"(.....*.*.\.\.\.*.*..)",
      R"(.......*.*.*.*.*....)",
      R"(.........*.*.*......)",
      "...................."}},
    // "$", 39 79 49 6D 7F 49 49 4F 4E: line 5 without the shadows at columns 8 and 14.
    {"52",
     {"....................",
      R"(...\.....\.\.\......)",
      R"(...\.*...\.*.*.*....)",
      R"(...\.*...\.*.*.*.*..)",
      R"(...\.*...\.*...\.*..)",
      R"(...\.*.\.*.*.\.*.*..)",
      R"(...\.*.*.*.*.*.*.*..)",
      R"(...\.*...\.*...\.*..)",
      R"(...\.*.\.\.*...\.*..)",
      R"(.....*.*.*.*...\.*..)",
      R"(.......*.*.*.....*..)",
      "...................."}},
};

TEST_F(BannerTest, EachGlyphPrintsTheRowsOfItsDotColumns) {
  for (const GlyphRows& g : kGlyphs) {
    SCOPED_TRACE(g.code);
    ForgetPrinted();
    // 08 has no glyph: the register prints this one code.
    SetRegisters((std::string(g.code) + "08080808").c_str(), kCleared, kCleared, kCleared);
    Keys("CLR OP 5 8");
    std::vector<std::string> expected;
    for (std::string row : g.rows) {
      for (char& c : row)
        if (c == '.') c = ' ';
      expected.push_back(row);
    }
    EXPECT_EQ(Printed(), expected);
  }
}

// Register 1: three spaces, then "A" and "B" (the spaces print, they are no padding);
// register 2: codes without a glyph, which leave no gap; register 3 cleared, left out;
// register 4: "KORVA".
TEST_F(BannerTest, TheRegistersPrintAsTheGoldenBanner) {
  SetRegisters("0000001314", "0808080899", kCleared, "2632354213");
  ResetPaperTape(k);
  Keys("CLR OP 5 8");
  const std::filesystem::path golden = std::filesystem::path(KORVA_SOURCE_DIR) / "tests/printer/data/banner/korva.txt";
  if (std::getenv("KORVA_WRITE_GOLDEN")) testing::WriteFile(golden, PrintedText());
  EXPECT_EQ(PrintedText(), testing::ReadFile(golden));
  for (const std::string& line : Printed()) EXPECT_EQ(line.size(), 20u) << line;
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  // The blank lines go to the print file only.
  EXPECT_LT(k.printer.paper.Tape.Lines.size(), Printed().size());
}

TEST_F(BannerTest, ClearedRegistersPrintNothingButTheFileIsOpened) {
  SetRegisters(kCleared, kCleared, kCleared, kCleared);
  Keys("CLR OP 5 8");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "korva.lst"));
  EXPECT_TRUE(Printed().empty());
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  EXPECT_FALSE(PrinterChannelOpen(k));
}

// Register text that is not digits is read pair by pair: what is no code prints nothing.
TEST_F(BannerTest, PairsThatAreNoCodePrintNothing) {
  SetRegisters("ab", "24?", kCleared, "24x");
  Keys("CLR OP 5 8");
  EXPECT_EQ(Printed().size(), 2 * kILines);
}

TEST_F(BannerTest, StopEndsTheBannerOnceTheGlyphInProgressIsComplete) {
  SetRegisters("2424242424", "2424242424", kCleared, kCleared);
  bool stopped = false;
  host.onPollRunInput = [&] {
    if (stopped || Printed().size() != kILines + 2) return;  // inside the second glyph
    stopped = true;
    PaperStopClick(k);
  };
  Keys("CLR OP 5 8");
  EXPECT_TRUE(stopped);
  EXPECT_EQ(Printed().size(), 2 * kILines);
  EXPECT_TRUE(k.program.call.PrintStopFlag);

  // R/S stops it the same way, and the next banner prints whole.
  ForgetPrinted();
  stopped = false;
  host.onPollRunInput = [&] {
    if (stopped || Printed().size() != 2 * kILines + 1) return;
    stopped = true;
    Keys("R/S");
  };
  Keys("OP 5 8");
  EXPECT_EQ(Printed().size(), 3 * kILines);
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  host.onPollRunInput = nullptr;
  ForgetPrinted();
  Keys("OP 5 8");
  EXPECT_EQ(Printed().size(), 10 * kILines);
}

TEST_F(BannerTest, EachPictureHasItsLinesOfTwentyColumnsAndNoStopShortensIt) {
  const struct {
    const char* x;
    std::size_t lines;
    const char* last;
  } pictures[] = {
      {"5 8", 40, "                    "},
      {"5 9", 43, "                    "},
      {"1 0 4", 14, "   PESCE D'APRILE   "},
      {"2 5 1 2", 18, "    BUON NATALE     "},
  };
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.x);
    ForgetPrinted();
    std::size_t pressedAt = 0;
    host.onProcessEvents = [&] {
      const std::size_t printed = Printed().size();
      if (printed == pressedAt || (printed != 3 && printed != 4)) return;
      pressedAt = printed;
      if (printed == 3) Keys("R/S");
      else PaperStopClick(k);
    };
    Keys(std::string("CLR ") + p.x + " OP 9 9");
    EXPECT_EQ(pressedAt, 4u);
    host.onProcessEvents = nullptr;
    const std::vector<std::string> printed = Printed();
    ASSERT_EQ(printed.size(), p.lines);
    for (const std::string& line : printed) EXPECT_EQ(CharCount(DecodeText(line)), 20u) << line;
    EXPECT_EQ(printed.back(), p.last);
    EXPECT_FALSE(k.machine.run.ProgramRunning);
    EXPECT_TRUE(k.program.call.PrintStopFlag);
  }
}

TEST_F(BannerTest, APictureAfterACutStartsAFreshRightAlignedPaper) {
  Keys("CLR 1 0 4 OP 9 9");
  const std::size_t shown = k.printer.paper.Tape.Lines.size();
  Keys("CLR 1 0 4 OP 9 9");
  EXPECT_GT(k.printer.paper.Tape.Lines.size(), shown);  // after ordinary printing it goes on
  PaperCutClick(k);
  Keys("CLR 1 0 4 OP 9 9");
  EXPECT_EQ(k.printer.paper.Tape.Lines.size(), shown);
  EXPECT_EQ(k.printer.paper.Tape.Lines.back(), "   PESCE D'APRILE   ");
}

TEST_F(BannerTest, ValuesBesideThePicturesPrintNothing) {
  for (const char* x : {"2 5 1 2 . 5", "1 0 3", "6 0", "5 8 . 5"}) {
    SCOPED_TRACE(x);
    ForgetPrinted();
    Keys(std::string("CLR ") + x + " OP 9 9");
    EXPECT_TRUE(Printed().empty());
  }
}

}  // namespace
}  // namespace korva
