// The paper tape and the print file: what a printout puts on each, the scroll limit, the
// stop flag, ADV, STOP, CUT and the TRACE switch, and a print file that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "instructions/handlers.h"
#include "instructions/op_handlers.h"
#include "printer/paper.h"
#include "printer/print_file_form.h"
#include "printer/print_format.h"
#include "printer/printout.h"
#include "program/program_fixture.h"
#include "program/trace.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class PaperTest : public testing::ProgramTest {
 protected:
  PaperTest() {
    std::string pattern = (fs::temp_directory_path() / "korva-paper-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    k.printer.paper.PrintFile.PrinterFileFolder = dir_.string() + "/";
    k.printer.paper.PrintFile.PrinterFileName = "korva.lst";
  }
  ~PaperTest() override { fs::remove_all(dir_); }

  fs::path PrintFile() const { return dir_ / "korva.lst"; }
  std::string PrintFileText() const { return testing::ReadFile(PrintFile()); }
  const PaperTape& Tape() const { return k.printer.paper.Tape; }

  // A printout of these lines; how many it printed before it was stopped.
  int Print(const std::vector<std::string>& lines, PrintoutKind kind = PrintoutKind::Stoppable) {
    Printout out(k, kind);
    int printed = 0;
    for (const std::string& line : lines) {
      ++printed;
      if (!out.Line(line, 500)) break;
    }
    return printed;
  }

  fs::path dir_;
};

TEST_F(PaperTest, ThePaperGrowsUntilTheScrollLimitThenDropsItsOldestLine) {
  k.shell.ScreenHeightMode = ScreenHeight::H680;
  std::vector<std::string> lines;
  for (int i = 1; i <= 40; ++i) lines.push_back("LINE " + std::to_string(i));
  Print({lines.begin(), lines.begin() + 33});
  EXPECT_EQ(Tape().Top, 7590 - 33 * 240);
  EXPECT_EQ(Tape().Top, -330);
  EXPECT_EQ(Tape().Height, 395 + 33 * 240);
  EXPECT_EQ(Tape().Lines.size(), 34u);  // the ready paper's empty line and 33 lines

  Print({lines.begin() + 33, lines.end()});
  EXPECT_EQ(Tape().Top, -330);
  EXPECT_EQ(Tape().Height, 395 + 33 * 240);
  ASSERT_EQ(Tape().Lines.size(), 34u);
  EXPECT_EQ(Tape().Lines.front(), "LINE 7");
  EXPECT_EQ(Tape().Lines.back(), "LINE 40");
  EXPECT_EQ(Tape().Alignment, PaperAlignment::Right);

  // ADV goes past the limit: always one line more.
  PaperAdvanceKey(k);
  EXPECT_EQ(Tape().Top, -570);
  EXPECT_EQ(Tape().Height, 395 + 34 * 240);
}

// PRT from the keys: the value's file text into the print file, its paper text on the
// paper. PRT, ADV and every other line grow the paper by one line of its font as the window
// measures it (here 315 twips), so that the newest line is never behind the printer.
TEST_F(PaperTest, PrtPutsTheValueInTheFileAndOnThePaper) {
  k.printer.paper.Tape.LineHeight = 315;
  Keys("1 2 . 5 2nd +/-");
  const PrintedValue value = PrtFixedLine(12.5, PrinterNumberModesOf(k));
  EXPECT_EQ(PrintFileText(), value.file + "\r\n");
  ASSERT_FALSE(Tape().Lines.empty());
  EXPECT_EQ(Tape().Lines.back(), value.paper);
  EXPECT_EQ(Tape().Height, 395 + 315);
  EXPECT_EQ(k.machine.XRegister, 12.5);
  EXPECT_TRUE(k.program.call.PrintStopFlag);  // the printout is over

  Keys("1 +/- EE 2 0 2nd +/-");  // the scientific form
  PaperAdvanceKey(k);
  Print({"LINE"});
  EXPECT_EQ(Tape().Height, 395 + 4 * 315);
  EXPECT_EQ(Tape().Top, PaperReadyTop(k) - 4 * 315);
}

TEST_F(PaperTest, APrintoutReadiesTheCutPaperAndKeepsARightAlignedOne) {
  PaperCutClick(k);
  EXPECT_EQ(Tape().Top, 6850);
  EXPECT_EQ(Tape().Alignment, PaperAlignment::Centred);
  Print({"A"});
  // 370 twips of blank paper above the printer, then the line.
  EXPECT_EQ(PrinterTopForLayout(k) - PaperReadyTop(k), 370);
  EXPECT_EQ(Tape().Top, 6490 - 240);
  EXPECT_EQ(PaperText(k), "\nA\n");
  Print({"B"});
  EXPECT_EQ(PaperText(k), "\nA\nB\n");
}

TEST_F(PaperTest, ThePrintFileHoldsEveryLineAsPrintedWithCrLf) {
  Print({"         1.5", "                    ", "TOTAL   "});
  PaperAdvanceKey(k);
  PrintPaperLine(k, "*STO 05");
  PrintPaperLine(k, "*");  // one character: a blank line, print file only
  EXPECT_EQ(PrintFileText(),
            "         1.5\r\n"
            "                    \r\n"
            "TOTAL   \r\n"
            "\r\n"
            "STO 05              \r\n"
            "                    \r\n");
  // Blank lines leave the paper as it was; ADV adds its line break.
  EXPECT_EQ(PaperText(k), "\n         1.5\nTOTAL   \n\nSTO 05              \n");
  EXPECT_TRUE(k.program.call.PrintStopFlag);
}

TEST_F(PaperTest, ATraceLineInLearnModePrintsOnlyWithTraceLrn) {
  k.keyboard.LrnMode = true;
  PrintPaperLine(k, "*000  LBL");
  EXPECT_FALSE(fs::exists(PrintFile()));
  k.config.trace.TraceInLrn = true;
  k.machine.TraceLine = "pending";
  PrintPaperLine(k, "*000  LBL");
  EXPECT_EQ(PrintFileText(), "000  LBL            \r\n");
  EXPECT_TRUE(k.machine.TraceLine.empty());
}

TEST_F(PaperTest, StopEndsAStoppablePrintoutAfterItsCurrentLineAndNotAnUnstoppableOne) {
  // STOP is clicked in the wait after a line: the stoppable printout lets the click in and
  // ends, the unstoppable one prints on.
  std::string stopAfter = "2";
  auto click = [&] {
    if (Tape().Lines.empty() || Tape().Lines.back() != stopAfter) return;
    stopAfter.clear();  // one click: the click's own events do not click again
    PaperStopClick(k);
  };
  host.onPollRunInput = click;
  host.onProcessEvents = click;
  EXPECT_EQ(Print({"1", "2", "3", "4"}), 2);
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  EXPECT_EQ(PrintFileText(), "1\r\n2\r\n");

  stopAfter = "6";
  EXPECT_EQ(Print({"5", "6", "7"}, PrintoutKind::Unstoppable), 3);
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  host.onProcessEvents = nullptr;
  host.onPollRunInput = nullptr;

  // STOP with no printout: only the sound.
  k.config.sounds.SoundOn = true;
  host.sounds.clear();
  PaperStopClick(k);
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  EXPECT_EQ(host.sounds.size(), 1u);
}

TEST_F(PaperTest, RunStopDuringAPrintoutEndsItAndLeavesTheProgramAlone) {
  bool pressed = false;
  host.onPollRunInput = [&] {
    if (pressed) return;
    pressed = true;
    Keys("5");  // no key but R/S meanwhile
    Keys("R/S");
  };
  EXPECT_EQ(Print({"1", "2", "3"}), 1);
  host.onPollRunInput = nullptr;
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(pressed);
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_TRUE(k.program.call.PrintStopFlag);
}

TEST_F(PaperTest, CutEmptiesThePrintFileOnlyWithEraseLogOnCut) {
  testing::WriteFile(PrintFile(), "kept\r\n");
  PaperCutClick(k);
  EXPECT_EQ(PrintFileText(), "kept\r\n");

  k.printer.paper.PrintFile.EraseLogOnCut = true;
  PaperCutClick(k);
  EXPECT_TRUE(fs::exists(PrintFile()));
  EXPECT_EQ(PrintFileText(), "");
  EXPECT_EQ(Tape().Lines.size(), 1u);
  EXPECT_EQ(Tape().Height, 395);

  // Cut in the middle of a printout: the rest goes on into the new file and the cut paper.
  int lines = 0;
  host.onPollRunInput = [&] {
    if (++lines == 1) PaperCutClick(k);
  };
  Print({"OLD", "NEW"});
  host.onPollRunInput = nullptr;
  EXPECT_EQ(PrintFileText(), "NEW\r\n");
  EXPECT_EQ(PaperText(k), "\nNEW\n");
}

// A print file that cannot be written stops nothing: the paper goes on, and the user is
// told once, when the run (or the printout) is over, then no more until the print-file
// setting changes.
TEST_F(PaperTest, APrintFileThatCannotBeWrittenIsToldOnceAfterTheRunAndThePaperGoesOn) {
  k.printer.paper.PrintFile.PrinterFileFolder = (dir_ / "gone").string() + "/";
  Program("LBL A 1 2nd +/- 2 2nd +/- 3 2nd +/- R/S");
  // Told while a run or a printout is under way.
  bool toldMeanwhile = false;
  host.onProcessEvents = [&] {
    const bool busy = k.machine.run.ProgramRunning || PrinterChannelOpen(k) || !k.program.call.PrintStopFlag;
    toldMeanwhile = toldMeanwhile || (busy && !host.messages.empty());
  };
  host.onPollRunInput = host.onProcessEvents;
  Keys("A");
  EXPECT_FALSE(toldMeanwhile);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("gone/korva.lst"), std::string::npos);
  EXPECT_EQ(Tape().Lines.size(), 4u);  // the ready line and the three values
  EXPECT_FALSE(PrinterChannelOpen(k));

  // Silence: another run, PRT, ADV, a printout, a keyboard-trace line.
  Keys("A 4 2nd +/-");
  PaperAdvanceKey(k);
  Print({"5"});
  PrintPaperLine(k, "*STO 05");
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(Tape().Lines.back(), "STO 05              ");

  // Another print file chosen: its failure is told, after the printout.
  PrintFileForm form;
  form.folder = (dir_ / "gone too").string();
  form.name = "korva";
  form.extension = ".lst";
  AcceptPrintFileForm(k, form);
  toldMeanwhile = false;
  host.messages.clear();
  Print({"6", "7"});
  EXPECT_FALSE(toldMeanwhile);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("gone too/korva.lst"), std::string::npos);
  Print({"8"});
  EXPECT_EQ(host.messages.size(), 1u);
  host.onProcessEvents = nullptr;
  host.onPollRunInput = nullptr;
}

// The run's trace goes on the paper and into the trace log, not into the print file, which
// keeps what the program printed; each trace line on paper waits half the Tempo.
TEST_F(PaperTest, TraceLinesGoOnThePaperButNotIntoThePrintFile) {
  Program("LBL A 5 2nd +/- R/S");
  k.config.DataFolder = dir_.string();
  host.sleeps.clear();
  Keys("A");
  std::vector<int> untraced = host.sleeps;
  fs::remove(PrintFile());
  PaperCutClick(k);

  k.machine.run.TraceOn = true;
  host.sleeps.clear();
  Keys("A");
  EXPECT_EQ(PrintFileText(), PrtFixedLine(5, PrinterNumberModesOf(k)).file + "\r\n");
  const std::vector<std::string> paper(Tape().Lines.begin(), Tape().Lines.end());
  EXPECT_EQ(paper, (std::vector<std::string>{"", "002  5              ", "003  PRT            ",
                                             PrtFixedLine(5, PrinterNumberModesOf(k)).paper,
                                             "004  R/S            "}));
  // The three trace lines add half a Tempo each to what the run waits, and nothing else.
  std::vector<int> traced = host.sleeps;
  std::sort(untraced.begin(), untraced.end());
  std::sort(traced.begin(), traced.end());
  std::vector<int> added;
  std::set_difference(traced.begin(), traced.end(), untraced.begin(), untraced.end(), std::back_inserter(added));
  EXPECT_EQ(added, (std::vector<int>{250, 250, 250}));
  EXPECT_EQ(traced.size(), untraced.size() + 3);
}

TEST_F(PaperTest, AnErrorInsideAPrintoutClosesTheChannelAndLowersTheFlag) {
  try {
    Printout out(k, PrintoutKind::Stoppable);
    out.Line("BEFORE", 500);
    EXPECT_TRUE(PrinterChannelOpen(k));
    EXPECT_FALSE(k.program.call.PrintStopFlag);
    throw std::runtime_error("calculator error");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(PrinterChannelOpen(k));
  EXPECT_TRUE(k.program.call.PrintStopFlag);
  EXPECT_EQ(PrintFileText(), "BEFORE\r\n");
}

TEST_F(PaperTest, APrintoutInsideAnotherOnesWaitLeavesTheOuterOnePrinting) {
  bool inner = false;
  host.onPollRunInput = [&] {
    if (inner) return;
    inner = true;
    PrintPaperLine(k, "*KEY");
  };
  Print({"OUTER 1", "OUTER 2"});
  host.onPollRunInput = nullptr;
  EXPECT_EQ(PrintFileText(), "OUTER 1\r\nKEY                 \r\nOUTER 2\r\n");
  EXPECT_FALSE(PrinterChannelOpen(k));
}

TEST_F(PaperTest, TheTraceSwitchWithTheKeyboardTraceMakesThePrintFileExist) {
  TraceSwitchClick(k);
  EXPECT_TRUE(k.machine.run.TraceOn);
  EXPECT_FALSE(fs::exists(PrintFile()));
  TraceSwitchClick(k);

  k.config.trace.TraceKeyboard = true;
  TraceSwitchClick(k);
  EXPECT_TRUE(fs::exists(PrintFile()));
  EXPECT_EQ(PrintFileText(), "");
  EXPECT_EQ(Tape().Alignment, PaperAlignment::Right);
  EXPECT_EQ(Tape().Top, 6490);
}

}  // namespace
}  // namespace korva
