// The calculator error: the error value, the blink driven by the host's timer, the latch
// during a run, and arithmetic faults turned into the error.
#include <gtest/gtest.h>

#include <vector>

#include "keyboard/prompts.h"
#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/display_text.h"
#include "machine/machine_keys.h"
#include "machine/number_entry.h"
#include "core/korva.h"
#include "shell/timers.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::Keys;
using testing::ShowResult;

class ErrorTest : public ::testing::Test {
 protected:
  void Tick() { OnTimerTick(k, TimerId::Timer1); }
  int Interval() const { return host.timers.count(TimerId::Timer1) ? host.timers.at(TimerId::Timer1) : 0; }

  testing::FakeHost host;
  Korva k{host};
};

TEST_F(ErrorTest, DivisionByZeroBlinksUntilCe) {
  Keys(k, "1 / 0 =");
  EXPECT_EQ(k.machine.XRegister, kErrorValue);
  EXPECT_EQ(k.machine.Pile[0], (std::vector<PendingOperation>{{1, AosOperator::Divide}}));
  // The digit entry had hidden the point, so the display lights at once.
  EXPECT_EQ(Interval(), 100);
  EXPECT_EQ(DisplayText(k), "9.9999999 99");
  EXPECT_EQ(host.sleeps, std::vector<int>{10});

  const char* phases[] = {"", "9.9999999 99", "", "9.9999999 99"};
  for (const char* shown : phases) {
    Tick();
    EXPECT_EQ(Interval(), 500);
    EXPECT_EQ(DisplayText(k), shown);
  }
  Tick();  // blank again
  ClearEntryKey(k);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
  EXPECT_EQ(DisplayText(k), "9.9999999 99");  // CE keeps a shown result, steadily
  EXPECT_EQ(k.machine.XRegister, kErrorValue);
  Tick();
  EXPECT_EQ(DisplayText(k), "9.9999999 99");
}

TEST_F(ErrorTest, ClrStopsTheBlinkAndShowsZero) {
  Keys(k, "1 / 0 =");
  Tick();
  ClearKey(k);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
  EXPECT_EQ(k.machine.XRegister, 0);
  EXPECT_EQ(DisplayText(k), "0");
}

TEST_F(ErrorTest, ArithmeticFaultsBecomeTheCalculatorError) {
  const char* sequences[] = {
      "5 / 0 =",
      "0 / 0 =",
      "7 INV / 0 =",
      "0 ^ 1 +/- =",          // 0 to a negative power
      "8 +/- ^ . 5 =",        // no real value
      "8 INV ^ 0 =",          // root of index 0
      "1 EE 99 ^ 5 =",        // beyond the range of a double
      "1 EE 99 * 1 EE 99 =",  // beyond the two exponent digits of the display
      "1 EE 99 * 1 EE 99 %",
  };
  for (const char* keys : sequences) {
    testing::FakeHost h;
    Korva calc(h);
    Keys(calc, keys);
    EXPECT_EQ(calc.machine.XRegister, kErrorValue) << keys;
    EXPECT_TRUE(h.TimerRunning(TimerId::Timer1)) << keys;
  }
}

TEST_F(ErrorTest, TheFailedOperationStaysPending) {
  Keys(k, "2 + 5 / 0 =");
  // 5 / 0 failed before 2 + could be reduced.
  EXPECT_EQ(k.machine.Pile[0], (std::vector<PendingOperation>{{2, AosOperator::Add}, {5, AosOperator::Divide}}));
}

TEST_F(ErrorTest, SignalClearsInvAndThePrompt) {
  PromptSto(k);
  SetInv(k, true);
  ASSERT_EQ(k.machine.display.Indicateur3.Caption, "STO __");
  SignalCalculatorError(k);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
  EXPECT_EQ(k.machine.display.Indicateur3.Caption, "");
}

TEST_F(ErrorTest, TrapReportsWhetherTheBodyCompleted) {
  EXPECT_TRUE(TrapCalculatorErrors(k, [] {}));
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
  EXPECT_FALSE(TrapCalculatorErrors(k, [] { CheckedQuotient(1, 0); }));
  EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
  EXPECT_THROW(Checked(std::sqrt(-1.0)), CalculatorError);
  EXPECT_EQ(CheckedPower(-8, 3), -512);
}

TEST_F(ErrorTest, ALightingPhaseHidesTheListingOutsideLearnMode) {
  for (const bool learn : {false, true}) {
    SCOPED_TRACE(learn);
    Korva c(host);
    ProgramListing& listing = c.program.listing;
    listing.Prog.Visible = true;
    listing.PicProg.Visible = true;
    c.keyboard.LrnMode = learn;
    ShowResult(c, 7);
    c.machine.display.Virgule.Visible = false;  // the first phase lights the display
    SignalCalculatorError(c);
    EXPECT_EQ(listing.Prog.Visible, learn);
    EXPECT_EQ(listing.PicProg.Visible, learn);
  }
  // Shown again during the blink, the listing goes at the next lighting phase.
  k.program.listing.Prog.Visible = true;
  ShowResult(k, 7);
  SignalCalculatorError(k);  // the point was shown: this phase blanks
  EXPECT_TRUE(k.program.listing.Prog.Visible);
  Tick();
  EXPECT_FALSE(k.program.listing.Prog.Visible);
}

TEST_F(ErrorTest, RunWithFlag8OffLatchesTheError) {
  Keys(k, "4 2");
  k.machine.run.ProgramRunning = true;
  SignalCalculatorError(k);
  EXPECT_TRUE(k.machine.RunErrorPending);
  EXPECT_EQ(k.machine.XRegister, 42);
  EXPECT_TRUE(k.machine.EntryTerminated);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
  EXPECT_TRUE(k.machine.run.ProgramRunning);
}

TEST_F(ErrorTest, RunWithFlag8OnStopsAtTheError) {
  // Whichever phase the blink starts in, the run stops at once, before any later step.
  for (const bool pointShown : {true, false}) {
    SCOPED_TRACE(pointShown);
    Korva c(host);
    c.program.CalculatorFlags[8] = 1;
    ShowResult(c, 7);
    c.machine.run.ProgramRunning = true;
    c.program.returns.ReturnStackTop = 3;
    c.machine.display.IndicEXE.Visible = true;
    c.machine.display.Indicateur0.Visible = false;
    c.machine.display.Virgule.Visible = pointShown;
    SignalCalculatorError(c);
    EXPECT_EQ(c.machine.XRegister, kErrorValue);
    EXPECT_FALSE(c.machine.run.ProgramRunning);
    EXPECT_EQ(c.program.returns.ReturnStackTop, 0);
    EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
  }
  // The blink then shows the error value in its lighting phase.
  k.program.CalculatorFlags[8] = 1;
  ShowResult(k, 7);
  k.machine.run.ProgramRunning = true;
  k.machine.display.Virgule.Visible = true;
  SignalCalculatorError(k);
  Tick();
  EXPECT_EQ(DisplayText(k), "9.9999999 99");
  EXPECT_FALSE(k.machine.display.IndicEXE.Visible);
  EXPECT_TRUE(k.machine.display.Indicateur0.Visible);
}

TEST_F(ErrorTest, ReportedRunErrorKeepsTheRunsX) {
  ShowResult(k, 5e-12);
  k.instructions.pending.Waiting = {CodeOf("R/S"), false};
  k.machine.display.Virgule.Visible = false;
  SignalCalculatorError(k);
  EXPECT_EQ(k.machine.XRegister, 5e-12);
  EXPECT_EQ(DisplayText(k), "5. -12");
  EXPECT_TRUE(k.instructions.pending.Waiting.Empty());
  // The blank phase leaves the exponent sign cell as it is.
  Tick();
  for (size_t i = 0; i <= 9; ++i) EXPECT_EQ(k.machine.display.D[i].Glyph, kBlankDigitGlyph);
  EXPECT_EQ(k.machine.display.D[10].Glyph, LetterGlyph(30));
  EXPECT_FALSE(k.machine.display.moins.Visible);
}

}  // namespace
}  // namespace korva
