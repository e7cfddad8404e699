// Drawing x on the display cells: fixed, FIX, EE and ENG forms, and the layout of cells,
// minus sign and point.
#include <gtest/gtest.h>

#include <cmath>

#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/display_layout.h"
#include "machine/display_text.h"
#include "machine/machine_keys.h"
#include "machine/number_entry.h"
#include "core/korva.h"
#include "shell/timers.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::SetEe;
using testing::SetEng;
using testing::SetFix;
using testing::ShowResult;

// Draws values in the fixed, FIX, EE and ENG forms and checks the resulting text, the stored state
// and the position of every kind of display element. ShowResult or DisplayNumber takes a value to
// the cells, DisplayText reads them back, and the layout tests compare coordinates directly. A
// value that cannot be shown turns into the error value and starts Timer1 on the host. During an
// untraced run the value is computed without touching the controls, and several tests compare that
// path with the drawn one.
enum class Form { Normal, Ee, Eng };

struct DisplayCase {
  double value;
  int fix;  // 99 floating
  Form form;
  const char* shown;
};

class DisplayTest : public ::testing::Test {
 protected:
  // The host must be declared before the calculator: members are built in this order and destroyed
  // in reverse, and the calculator is constructed from the host.
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(DisplayTest, ShowsResultsAsTheCalculatorDoes) {
  const DisplayCase cases[] = {
      {0, 99, Form::Normal, "0."},
      {-0.0, 99, Form::Normal, "0."},
      {5, 99, Form::Normal, "5."},
      {-1.5, 99, Form::Normal, "-1.5"},
      {2.0 / 3, 99, Form::Normal, ".6666666667"},
      {-2.0 / 3, 99, Form::Normal, "-.6666666667"},
      {0.123456789, 99, Form::Normal, "0.123456789"},
      {0.05, 99, Form::Normal, "0.05"},
      {1e-9, 99, Form::Normal, "0.000000001"},
      {1.5e-9, 99, Form::Normal, ".0000000015"},
      {9.99e-10, 99, Form::Normal, "9.99 -10"},
      {999999999.96, 99, Form::Normal, "1000000000."},
      {9999999999, 99, Form::Normal, "9999999999."},
      {9999999999.5, 99, Form::Normal, "1. 10"},  // the mantissa rounds to 10: 1 and the next exponent
      {9.999999996, 99, Form::Ee, "1. 01"},
      {-9.999999996e-5, 99, Form::Ee, "-1. -04"},
      {9.999999996e-1, 99, Form::Ee, "1. 00"},
      {9.996, 2, Form::Ee, "1.00 01"},
      {999.9999999996, 99, Form::Eng, "1. 03"},  // ENG never shows 1000
      {999999.99999999, 99, Form::Eng, "1. 06"},
      {9.99999999996e-4, 99, Form::Eng, "1. -03"},
      {9.999999996e-3, 99, Form::Eng, "10. -03"},
      {5, 2, Form::Normal, "5.00"},
      {1.5, 2, Form::Normal, "1.50"},
      {1234567890, 2, Form::Normal, "1234567890."},
      {-0.0001, 2, Form::Normal, "-0.00"},
      {2.0 / 3, 4, Form::Normal, "0.6667"},
      {1.5e10, 3, Form::Normal, "1.5 10"},
      {2e10, 3, Form::Normal, "2.000 10"},
      {123456789012, 99, Form::Ee, "1.2345679 11"},
      {123456789012, 99, Form::Eng, "123.45678 09"},
      {0.05, 99, Form::Ee, "5. -02"},
      {0.05, 99, Form::Eng, "50. -03"},
      {1.5, 3, Form::Ee, "1.5 00"},
      {2, 3, Form::Ee, "2.000 00"},
      {2, 8, Form::Ee, "2.0000000 00"},
      {0, 99, Form::Ee, "0. 00"},
      {-0.0, 99, Form::Ee, "0. 00"},
      {-5e10, 99, Form::Normal, "-5. 10"},
      {1e100, 99, Form::Eng, "10. 99"},
      {1e-99, 99, Form::Ee, "1. -99"},
      {-1.2345678e20, 99, Form::Ee, "-1.2345678 20"},
      {kErrorValue, 99, Form::Normal, "9.9999999 99"},
  };
  for (const DisplayCase& c : cases) {
    // The format set for one row would otherwise carry over to the next.
    Korva fresh(host);
    SetFix(fresh, c.fix);
    if (c.form == Form::Ee) SetEe(fresh);
    if (c.form == Form::Eng) SetEng(fresh);
    ShowResult(fresh, c.value);
    EXPECT_EQ(DisplayText(fresh), c.shown) << c.value << " FIX " << c.fix;
    // Rounding belongs to the display only. With FIX 4, 2/3 shows 0.6667 while x keeps its full
    // value.
    EXPECT_EQ(fresh.machine.XRegister, c.value);
  }
}

TEST_F(DisplayTest, ScientificTextForThePrinter) {
  ShowResult(k, 0);
  // Outside EE and ENG there is no scientific text, so the printer text stays empty.
  EXPECT_EQ(k.machine.ScientificText, "");
  SetEe(k);
  const std::pair<double, const char*> cases[] = {
      {0, "0E+00"}, {-5e10, "-5E+10"}, {5e-10, "5E-10"}, {-2.25e-3, "-2.25E-03"}, {1.5e10, "1.5E+10"}};
  for (const auto& [value, text] : cases) {
    ShowResult(k, value);
    EXPECT_EQ(k.machine.ScientificText, text);
    // After a drawn result the mantissa field reads 0; the untraced run below is the case that
    // leaves a value in it.
    EXPECT_EQ(k.machine.SciMantissa, 0);
  }
  // The printer text takes the decimal separator of the shell, just as number entry does.
  k.shell.DecimalSeparator = ',';
  ShowResult(k, 1.5e10);
  EXPECT_EQ(k.machine.ScientificText, "1,5E+10");
}

TEST_F(DisplayTest, ExponentBeyondTwoDigitsIsTheError) {
  // 9.999999996E+99 rounds to 10 and so passes 99 as well.
  for (double value : {1e100, 1e-100, -3e-120, 9.999999996e99}) {
    Korva fresh(host);
    SetEe(fresh);
    fresh.machine.XRegister = value;
    DisplayNumber(fresh, value);
    EXPECT_EQ(fresh.machine.XRegister, kErrorValue) << value;
    EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
    // The calculators share one host, so a timer left running would make the next value's timer
    // check pass without an error.
    host.StopTimer(TimerId::Timer1);
  }
}

TEST_F(DisplayTest, InfinityOrNanNeverReachesTheCells) {
  for (double value : {INFINITY, -INFINITY, NAN}) {
    Korva fresh(host);
    fresh.machine.XRegister = value;
    DisplayNumber(fresh, value);
    EXPECT_EQ(fresh.machine.XRegister, kErrorValue);
    // The blink begins with a blank phase here, so one tick is needed before there is text to
    // read.
    OnTimerTick(fresh, TimerId::Timer1);  // the lit phase
    EXPECT_EQ(DisplayText(fresh), "9.9999999 99");
    host.StopTimer(TimerId::Timer1);
  }
}

// Eight mantissa digits fill D(0) to D(7), which leaves no free cell for the sign. It goes one
// cell width left of the origin, where D(0) starts in the scientific layout.
TEST_F(DisplayTest, NegativeMantissaOfEightDigitsPutsTheMinusLeftOfTheCells) {
  SetEe(k);
  ShowResult(k, -1.2345678e20);
  const int origin = DisplayOrigin(k.machine);
  EXPECT_EQ(k.machine.display.moins.Left, origin - k.machine.display.D[11].Width);
  EXPECT_LT(k.machine.display.moins.Left, k.machine.display.D[0].Left);
  EXPECT_TRUE(k.machine.display.moins.Visible);
}

TEST_F(DisplayTest, UntracedRunComputesWithoutDrawing) {
  ShowResult(k, 12);
  // A copy of all controls, so that comparing it afterwards catches a change to any of them.
  const DisplayControls before = k.machine.display;
  k.machine.run.ProgramRunning = true;
  DisplayNumber(k, -0.25);
  EXPECT_EQ(k.machine.display, before);
  EXPECT_TRUE(k.machine.DisplayNegative);
  // The point position counts cells from the left. Right-aligned, 0.25 would put its digits in
  // cells 7, 8 and 9, and the point follows the 0 in cell 7.
  EXPECT_EQ(k.machine.shown.DecimalPointPosition(), 7);

  SetEe(k);
  DisplayNumber(k, -0.25);
  EXPECT_EQ(k.machine.display, before);
  // In EE the parts are kept apart: -0.25 is -2.5 times ten to the power -1.
  EXPECT_EQ(k.machine.SciMantissa, -2.5);
  EXPECT_EQ(k.machine.SciExponent, -1);

  // Traced, or asked for, the run draws.
  k.machine.run.TraceOn = true;
  DisplayNumber(k, 3);
  EXPECT_NE(k.machine.display, before);
}

// A result of an untraced run is drawn by nobody; its point and digits, read afterwards
// (the run's next entry, the display once the run stops), are those of the display drawn.
TEST_F(DisplayTest, AResultNotDrawnReadsAsTheDrawnOne) {
  struct Case {
    double value;
    int fix;
  };
  const Case cases[] = {{2.0 / 3, 99}, {0.05, 99},         {1.5e-9, 99},  {999999999.96, 99}, {5, 2},
                        {1.5, 2},      {1234567890, 2},    {-0.0001, 2}, {-12.3456, 0},      {0, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Set again for each case, because the previous pass leaves the format at 99 and the run flag
    // on.
    k.machine.FixDigits = c.fix;
    k.machine.run.ProgramRunning = false;
    DisplayNumber(k, c.value);
    // The drawn pass supplies the reference for the same value computed during the run.
    const int drawnPoint = k.machine.shown.DecimalPointPosition();
    const std::string drawnDigits = k.machine.shown.FormattedNumber();

    k.machine.run.ProgramRunning = true;
    DisplayNumber(k, c.value);
    k.machine.FixDigits = 99;  // a later change of format leaves the result as it was
    EXPECT_EQ(k.machine.shown.FormattedNumber(), drawnDigits);
    EXPECT_EQ(k.machine.shown.DecimalPointPosition(), drawnPoint);
    // A point set after the result stands; the digits stay the result's.
    k.machine.run.ProgramRunning = false;
    // The format is now 99, so a second reference is drawn. For 2/3 nothing changes, but 5 with
    // FIX 2 gave 5.00 and now gives the floating form.
    DisplayNumber(k, c.value);
    const std::string floating = k.machine.shown.FormattedNumber();
    k.machine.run.ProgramRunning = true;
    DisplayNumber(k, c.value);
    k.machine.shown.SetDecimalPointPosition(99);
    // Here the point is read before the digits, while the check above reads the digits first;
    // neither order may disturb the other value.
    EXPECT_EQ(k.machine.shown.DecimalPointPosition(), 99);
    EXPECT_EQ(k.machine.shown.FormattedNumber(), floating);
  }
}

TEST_F(DisplayTest, RefreshRule) {
  // A reference, so each assignment changes the calculator's own run conditions.
  RunConditions& r = k.machine.run;
  EXPECT_TRUE(DisplayRefreshAllowed(k));
  r.ProgramRunning = true;
  EXPECT_FALSE(DisplayRefreshAllowed(k));
  k.machine.DisplayWhileRunning = true;
  EXPECT_TRUE(DisplayRefreshAllowed(k));
  // Must be cleared again, since it allows drawing by itself and would hide the effect of the
  // trace settings tested next.
  k.machine.DisplayWhileRunning = false;
  r.TraceOn = true;
  EXPECT_TRUE(DisplayRefreshAllowed(k));
  // This setting takes back the permission that tracing gave, and single stepping restores it.
  k.config.trace.TraceStopOnNop = true;
  EXPECT_FALSE(DisplayRefreshAllowed(k));
  r.SingleStepActive = true;
  EXPECT_TRUE(DisplayRefreshAllowed(k));
}

TEST_F(DisplayTest, EngAndInvEngAndFixKeys) {
  ShowResult(k, 0.05);
  // ENG keeps the exponent a multiple of three, so 0.05 becomes 50 times ten to the power -3.
  EngKey(k);
  EXPECT_TRUE(EngNotation(k));
  EXPECT_TRUE(k.machine.display.LumEE.Visible);
  EXPECT_EQ(DisplayText(k), "50. -03");
  // Choosing ENG changes the form of the result; it does not open the entry of an exponent.
  EXPECT_FALSE(k.machine.ExponentEntry);
  SetInv(k, true);
  EngKey(k);
  EXPECT_FALSE(EngNotation(k));
  EXPECT_FALSE(k.machine.display.LumEE.Visible);
  EXPECT_FALSE(k.machine.EeMode);
  EXPECT_EQ(DisplayText(k), "0.05");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");

  // Without INV the key changes no format yet. It leaves FIX waiting for one digit and shows the
  // prompt.
  FixKey(k);
  EXPECT_EQ(k.instructions.pending.Waiting, (PendingInstruction{CodeOf("FIX"), false}));
  EXPECT_EQ(k.instructions.pending.PendingDigitArg, 1);
  EXPECT_EQ(k.machine.display.Indicateur3.Caption, "FIX _");

  SetFix(k, 2);
  SetInv(k, true);
  // INV FIX needs no digit: it returns to floating at once, puts out the lamp and leaves no
  // argument awaited.
  FixKey(k);
  EXPECT_EQ(k.machine.FixDigits, 99);
  EXPECT_FALSE(k.machine.display.LumFix.Visible);
  EXPECT_EQ(k.instructions.pending.PendingDigitArg, 0);
}

TEST_F(DisplayTest, EngRoundsToTheFixDecimalsFirst) {
  SetFix(k, 2);
  ShowResult(k, 1234.5678);
  EngKey(k);
  // Unlike a plain display, the key changes x itself. With FIX 2, 1234.5678 is first rounded to
  // 1234.57, and only then is the mantissa cut to two decimals, giving 1.23 03.
  EXPECT_EQ(k.machine.XRegister, 1234.57);
  EXPECT_EQ(DisplayText(k), "1.23 03");
}

TEST_F(DisplayTest, NormalLayoutPlacesCellsRightOfTheRunIndicator) {
  const DisplayControls& d = k.machine.display;
  const int origin = DisplayOrigin(k.machine);
  // Left edge of the run indicator, its width and a gap: 960 in all. The first digit cell begins
  // one cell width of 360 further, at 1320.
  EXPECT_EQ(origin, 340 + 330 + 290);
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(d.D[static_cast<size_t>(i)].Left, origin + 360 * (i + 1));
  EXPECT_EQ(d.D[10].Left, d.D[7].Left);
  EXPECT_FALSE(d.D[10].Visible);  // beneath D(7)
  EXPECT_TRUE(d.D[11].Visible);
  EXPECT_EQ(d.IndicEXE.Top + d.IndicEXE.Height, d.D[11].Top + d.D[11].Height);
  EXPECT_EQ(d.LblAffich[4].Left, d.D[4].Left);

  // Scientific layout and back: the mantissa cells move one cell left, then right again.
  SetEe(k);
  ShowResult(k, 1.5);
  // The mantissa takes eight cells from the origin; the exponent sign D(10) and the exponent
  // digits D(8) and D(9) follow in the next three places.
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(d.D[static_cast<size_t>(i)].Left, origin + 360 * i);
  EXPECT_EQ(d.D[10].Left, origin + 8 * 360);
  EXPECT_EQ(d.D[8].Left, origin + 9 * 360);
  EXPECT_EQ(d.D[9].Left, origin + 10 * 360);
  EXPECT_TRUE(d.D[10].Visible);
  EXPECT_EQ(d.D[11].Left, d.D[7].Left);
  EXPECT_FALSE(d.D[11].Visible);  // beneath D(7)
  // The minus gets its place even though 1.5 is positive: the digits stand in D(6) and D(7), so
  // the sign belongs over D(5).
  EXPECT_EQ(d.moins.Left, d.D[5].Left);
  k.machine.EeMode = false;
  ShowResult(k, -1.5);
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(d.D[static_cast<size_t>(i)].Left, origin + 360 * (i + 1));
  // In the normal layout 1.5 ends at D(9), so the digits use D(8) and D(9) and the minus falls on
  // D(7).
  EXPECT_EQ(d.moins.Left, d.D[7].Left);
  ShowResult(k, -1234567890);
  // Ten digits occupy D(0) to D(9), and the minus takes the free cell width between the origin and
  // D(0).
  EXPECT_EQ(d.moins.Left, origin);
}

TEST_F(DisplayTest, PointStandsAtTheRightEdgeOfItsCell) {
  DisplayControls& d = k.machine.display;
  PlaceDecimalPoint(k, 1, 9);
  EXPECT_EQ(d.Virgule.Left, d.D[9].Left + 360 - 30);
  // Position -1 means before the first digit, so the point lies just left of D(0).
  PlaceDecimalPoint(k, 1, -1);
  EXPECT_EQ(d.Virgule.Left, d.D[0].Left - 30);
  // The inset from the cell edge grows with the cell: 30 for a width of 360 and 60 for 720, a
  // twelfth in both cases.
  for (LedCell& cell : d.D) cell.Width = 720;
  PlaceDecimalPoint(k, 1, 0);
  EXPECT_EQ(d.Virgule.Left, d.D[1].Left - 60);
}

TEST_F(DisplayTest, IndicatorLabelsFollowNarrowDigits) {
  DisplayControls& d = k.machine.display;
  EXPECT_EQ(d.Indicateur1.Left, 950);
  EXPECT_EQ(d.Indicateur2.Left, 1650);
  EXPECT_EQ(d.Indicateur3.Left, 2500);
  EXPECT_EQ(d.Indicateur3.Width, 2300);

  for (LedCell& cell : d.D) cell.Width = 240;
  d.IndicEXE.Left = 300;
  d.IndicEXE.Width = 220;
  // Assigning widths and positions moves nothing by itself; the layout has to be computed again.
  LayoutDisplayDigits(k);
  EXPECT_EQ(d.Indicateur1.Left, 600);
  EXPECT_EQ(d.Indicateur2.Left, 1200);
  EXPECT_EQ(d.Indicateur3.Left, 1650);
  EXPECT_EQ(d.Indicateur3.Width, 1500);
  // The gap after the run indicator shrinks with the digits, from 290 at width 360 to 193 at width
  // 240.
  EXPECT_EQ(d.D[0].Left, 300 + 220 + 193 + 240);

  // With the run indicator this far right, the label can no longer stay at 600 and moves to 2600,
  // beyond the indicator's left edge.
  d.IndicEXE.Left = 2500;
  LayoutDisplayDigits(k);
  EXPECT_EQ(d.Indicateur1.Left, 2600);
}

}  // namespace
}  // namespace korva
