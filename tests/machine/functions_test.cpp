// The scientific function keys: results, exact angles, error cases, INV forms and LASTX.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "machine/display_text.h"
#include "machine/entry_mode.h"
#include "machine/function_keys.h"
#include "machine/machine_keys.h"
#include "machine/number_text.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::Keys;

// Presses function keys on a fresh calculator and checks the result in x, the text displayed, and
// whether the calculator error was raised. Most tests are tables of key sequences run through
// Check, which compares the display and, where a number is given, x bit for bit. The remaining
// tests set registers or modes directly, for two-register conversions, random numbers, RPN stack
// effects and behaviour during a run. An error is recognised by Timer1 running on the fake host.
struct FunctionCase {
  const char* keys;
  const char* shown;  // the display afterwards; "error" for a calculator error
  double x;           // x exactly, unless NAN (then only the display is checked)
};

void Check(const FunctionCase& c) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, c.keys);
  // Read once after the last key, as the running timer is what tells an error from a result that
  // happens to look like one.
  const bool error = host.TimerRunning(TimerId::Timer1);
  if (std::string(c.shown) == "error") {
    EXPECT_TRUE(error) << c.keys;
    EXPECT_EQ(k.machine.XRegister, kErrorValue) << c.keys;
    // Error rows stop here, so their x column is ignored and may hold any number.
    return;
  }
  EXPECT_FALSE(error) << c.keys;
  EXPECT_EQ(DisplayText(k), c.shown) << c.keys;
  // NAN marks results whose last bits are not pinned down; for those the rounded display text is
  // enough.
  if (!std::isnan(c.x)) {
    EXPECT_EQ(k.machine.XRegister, c.x) << c.keys;
  }
  // Every sequence that succeeds must leave INV off, whether or not it used it.
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "") << c.keys;
}

// INV exchanges the paired keys: INV X2 takes a root and INV SQR squares. The factorial works on
// the integer part, so 3.5 gives 3! = 6 and .5 gives 0! = 1. 69! still fits the two exponent
// digits, while 70! is about 1.2E100 and does not.
TEST(Functions, OneOperandKeys) {
  const FunctionCase cases[] = {
      {"4 1/X", "0.25", 0.25},
      {"3 1/X", ".3333333333", 0.3333333333333},
      {"0 1/X", "error", 0},
      {"5 +/- IXI", "5.", 5},
      {"1 LNX", "0.", 0},
      {"0 LNX", "error", 0},
      {"2 +/- LNX", "error", 0},
      {"1 INV LNX", "2.718281828", NAN},
      {"231 INV LNX", "error", 0},  // e^x overflows
      {"1000 LOG", "3.", 3},
      {"0 LOG", "error", 0},
      {"2 INV LOG", "100.", 100},
      {"2 +/- INV LOG", "0.01", 0.01},
      {"12 X2", "144.", 144},
      {"16 INV X2", "4.", 4},
      {"16 SQR", "4.", 4},
      {"2 SQR", "1.414213562", NAN},
      {"4 +/- SQR", "error", 0},
      {"4 +/- INV X2", "error", 0},
      {"3 INV SQR", "9.", 9},
      {"5 X!", "120.", 120},
      {"0 X!", "1.", 1},
      {"3.5 X!", "6.", 6},
      {". 5 X!", "1.", 1},
      {"69 X!", "1.7112245 98", NAN},
      {"70 X!", "error", 0},
      {"1 +/- X!", "error", 0},
  };
  for (const FunctionCase& c : cases) Check(c);
}

// INT cuts towards zero and FRC keeps the sign: -3.25 splits into -3 and -0.25, not -4 and 0.75.
// INV exchanges the two keys.
TEST(Functions, IntegerAndFractionalParts) {
  const FunctionCase cases[] = {
      {"3.25 INT", "3.", 3},
      {"3.25 INV INT", "0.25", 0.25},
      {"3.25 +/- FRC", "-0.25", -0.25},
      {"3.25 +/- INV FRC", "-3.", -3},
      {". 5 +/- INT", "0.", 0},
      // Exponent forms are decided by magnitude, not cut at their separator.
      {"1.5 EE 5 +/- INV EE INT", "0.", 0},
      {"1.5 EE 5 +/- INV EE FRC", "0.000015", 1.5e-5},
      {"1.5 EE 20 INT", "1.5 20", 1.5e20},
      {"1.5 EE 20 FRC", "0. 00", 0},
  };
  for (const FunctionCase& c : cases) Check(c);
}

TEST(Functions, IntegerPartSwitchesTheSecondLayerOff) {
  testing::FakeHost host;
  Korva k(host);
  SetKeyLayer(k, KeyLayer::Second);
  SetInv(k, true);
  // INV and the second layer are both on, so 0.25 rather than 3 proves that INV was honoured
  // before the layer was reset.
  k.machine.XRegister = 3.25;
  IntegerPartKey(k);  // INV INT reached through the 2nd layer is still FRC
  EXPECT_EQ(k.machine.XRegister, 0.25);
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
  EXPECT_EQ(k.machine.display.Indicateur1.Caption, "");
}

// Angles on the axes must give exact values. Converted to radians in doubles, 180 degrees would
// leave a sine of about 1.2E-16, and the tangent of 90 degrees would be a huge number instead of
// an error.
TEST(Functions, TrigonometryInDegrees) {
  const FunctionCase cases[] = {
      {"30 SIN", "0.5", 0.5},
      {"180 SIN", "0.", 0},  // exactly, with no remainder of the conversion
      {"360 SIN", "0.", 0},
      {"90 +/- SIN", "-1.", -1},
      {"540 SIN", "0.", 0},
      {"90 COS", "0.", 0},
      {"270 COS", "0.", 0},
      {"180 COS", "-1.", -1},
      {"60 COS", "0.5", 0.5},
      {"45 TAN", "1.", 1},
      {"135 TAN", "-1.", -1},
      {"180 TAN", "0.", 0},
      {"90 TAN", "error", 0},
      {"270 TAN", "error", 0},
      {"1 INV SIN", "90.", 90},
      {"1 +/- INV SIN", "-90.", -90},
      {"2 INV SIN", "error", 0},
      {". 5 INV SIN", "30.", NAN},
      {"1 +/- INV COS", "180.", 180},
      {"1 INV COS", "0.", 0},
      {"1.5 INV COS", "error", 0},
      {"1 INV TAN", "45.", 45},
  };
  for (const FunctionCase& c : cases) Check(c);
}

// The mode key leads each sequence because it governs how later angles are read. A right angle is
// 100 grads, so the sine there is 1 and the tangent is an error, just as at 90 degrees.
TEST(Functions, TrigonometryInRadiansAndGrads) {
  const FunctionCase cases[] = {
      {"RAD PI / 2 = SIN", "1.", 1},
      {"RAD 1 TAN", "1.557407725", NAN},
      {"RAD 1 INV SIN", "1.570796327", 2 * std::atan(1.0)},
      {"RAD 1 +/- INV COS", "3.141592654", 4 * std::atan(1.0)},
      {"GRD 200 TAN", "0.", 0},
      {"GRD 100 SIN", "1.", 1},
      {"GRD 200 SIN", "0.", 0},
      {"GRD 100 COS", "0.", 0},
      {"GRD 100 TAN", "error", 0},
      {"GRD 50 TAN", "1.", 1},
      {"GRD 1 INV SIN", "100.", 100},
      {"GRD 1 +/- INV COS", "200.", 200},
  };
  for (const FunctionCase& c : cases) Check(c);
}

TEST(Functions, TangentOfTwoPiInRadiansIsZero) {
  testing::FakeHost host;
  Korva k(host);
  RadModeKey(k);
  // Two pi goes through the digit normalisation, as x would hold a stored result rather than the
  // raw double; the tangent must still come out as exactly 0.
  k.machine.XRegister = NormalizeResultDigits(k, 8 * std::atan(1.0));
  TangentKey(k);
  EXPECT_EQ(k.machine.XRegister, 0);
}

// PI holds 13 digits, cut and not rounded: 3.141592653589 rather than ...590. INV PI gives the
// size of one radian in the current angle unit, 180/pi in degrees, 1 in radians and 200/pi in
// grads.
TEST(Functions, PiAndTheAngleFactor) {
  const FunctionCase cases[] = {
      {"PI", "3.141592654", 3.141592653589},
      {"INV PI", "57.29577951", 180 / (4 * std::atan(1.0))},
      {"RAD INV PI", "1.", 1},
      {"GRD INV PI", "63.66197724", 200 / (4 * std::atan(1.0))},
  };
  for (const FunctionCase& c : cases) Check(c);
}

TEST(Functions, AngleKeysLightOneLampAndKeepTheDisplay) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, "12");
  SetInv(k, true);
  GradModeKey(k);
  EXPECT_FALSE(k.machine.display.Lum[0].Visible);
  EXPECT_FALSE(k.machine.display.Lum[1].Visible);
  EXPECT_TRUE(k.machine.display.Lum[2].Visible);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
  // The key switches INV off yet leaves the number open, so the 3 typed next extends 12 to 123
  // instead of starting a new number.
  EXPECT_FALSE(k.machine.EntryTerminated);  // number entry goes on
  Keys(k, "3");
  EXPECT_EQ(DisplayText(k), "123");
  RadModeKey(k);
  EXPECT_TRUE(k.machine.display.Lum[1].Visible);
  DegModeKey(k);
  EXPECT_TRUE(k.machine.display.Lum[0].Visible);
  EXPECT_FALSE(k.machine.display.Lum[1].Visible);
}

// A start and an expected end for the two registers; t and x are both inputs and both results.
struct PolarCase {
  const char* setup;  // angle keys
  double t, x;
  bool inv;
  double tAfter, xAfter;  // compared to 1E-12
};

// Without INV, t is the radius and x the angle: 2 at 30 degrees becomes 2 cos 30 in t and 2 sin 30
// = 1 in x. With INV, t and x are the coordinates, and the angle counts from 0 up to a full turn,
// so (0, -1) gives 270 and not -90.
TEST(Functions, PolarAndRectangular) {
  const PolarCase cases[] = {
      {"", 2, 30, false, std::sqrt(3.0), 1},
      {"", 2, 90, false, 0, 2},
      {"RAD", 1, 2 * std::atan(1.0), false, 6.123233995737e-17, 1},
      {"", -1, 0, true, 1, 180},
      {"", 0, -1, true, 1, 270},
      {"", 1, -1, true, std::sqrt(2.0), 315},
      {"", 3, 4, true, 5, 53.13010235415},
      {"GRD", -1, 0, true, 1, 200},
  };
  for (const PolarCase& c : cases) {
    testing::FakeHost host;
    Korva k(host);
    Keys(k, c.setup);
    k.machine.TRegister = c.t;
    k.machine.XRegister = c.x;
    // INV comes after the setup keys, because an angle key would switch it off again.
    if (c.inv) SetInv(k, true);
    PolarRectKey(k);
    // A tolerance is needed because these results come from sines, cosines and roots; the radian
    // case leaves about 6E-17 where zero is meant.
    EXPECT_NEAR(k.machine.TRegister, c.tAfter, 1e-12) << c.t << " " << c.x;
    EXPECT_NEAR(k.machine.XRegister, c.xAfter, 1e-12) << c.t << " " << c.x;
    EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
  }
}

TEST(Functions, PolarOfTheOriginChangesNothing) {
  testing::FakeHost host;
  Korva k(host);
  // Typing the 0 opens a number entry, which the last check then finds still open.
  Keys(k, "0");
  k.machine.TRegister = 0;
  SetInv(k, true);
  PolarRectKey(k);
  EXPECT_EQ(k.machine.XRegister, 0);
  EXPECT_EQ(k.machine.TRegister, 0);
  EXPECT_FALSE(k.machine.EntryTerminated);  // number entry goes on
}

// DMS reads the digits after the point as two for minutes and then seconds: 12.3045 is 12 + 30/60
// + 45/3600 = 12.5125. A missing digit counts as zero, so 12.3 means 30 minutes and gives 12.5.
// INV goes the other way.
TEST(Functions, DegreesMinutesSeconds) {
  const FunctionCase cases[] = {
      {"12.3045 DMS", "12.5125", 12.5125},
      {"12.3045 +/- DMS", "-12.5125", -12.5125},
      {"12.5125 INV DMS", "12.3045", 12.3045},
      {"12.5125 +/- INV DMS", "-12.3045", -12.3045},
      {"12.3 DMS", "12.5", 12.5},
      {"7 DMS", "7.", 7},
      {"1.5 EE 5 +/- INV EE DMS", ".0000416667", NAN},  // 0.000015: 0.15 seconds
  };
  for (const FunctionCase& c : cases) Check(c);

  testing::FakeHost host;
  Korva k(host);
  testing::SetFix(k, 2);
  Keys(k, "12.3045 +/- DMS");
  // With FIX 2 the conversion rounds x itself, not just the text: -12.5125 becomes -12.51.
  EXPECT_EQ(k.machine.XRegister, -12.51);
  EXPECT_EQ(DisplayText(k), "-12.51");
}

TEST(Functions, RandomNumbers) {
  for (int i = 0; i < 50; ++i) {
    testing::FakeHost host;
    // A fixed seed for each round makes a failure repeatable.
    host.random.seed(static_cast<unsigned>(i));
    Korva k(host);
    // t and x are the bounds, both included: whole numbers from 1 to 6. With x at 0 the
    // instruction gives a fraction from 0 up to but not including 1.
    k.machine.TRegister = 1;
    k.machine.XRegister = 6;
    RandomNumberInstruction(k);
    const double die = k.machine.XRegister;
    EXPECT_TRUE(die >= 1 && die <= 6 && die == std::floor(die)) << die;
    k.machine.XRegister = 0;
    RandomNumberInstruction(k);
    EXPECT_TRUE(k.machine.XRegister >= 0 && k.machine.XRegister < 1);
  }
}

TEST(Functions, RpnSavesLastXAndReplacesX) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.CalcMode = EntryMode::Rpn;
  ApplyEntryMode(k);
  // In RPN, = enters the 3, so it moves up to place 1 when 16 is typed. The root replaces only x
  // in place 0, and the operand 16 is kept in place 5 as LASTX.
  Keys(k, "3 = 16 SQR");
  EXPECT_EQ(k.machine.PileRPN[0], 4);
  EXPECT_EQ(k.machine.PileRPN[1], 3);
  EXPECT_EQ(k.machine.PileRPN[5], 16);
  Keys(k, "PI");  // π pushes the stack at once
  EXPECT_EQ(k.machine.PileRPN[1], 4);
  EXPECT_EQ(k.machine.PileRPN[2], 3);
  EXPECT_EQ(k.machine.PileRPN[5], 16);  // π does not save LASTX
}

// Outside a run this key gives the error value and the blink. During a run the root of the
// magnitude, 2 for -4, stays in x and the error is only latched, so the run can go on.
TEST(Functions, SquareRootOfANegativeKeepsTheRootDuringARun) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.run.ProgramRunning = true;
  k.machine.XRegister = -4;
  SquareRootKey(k);
  EXPECT_EQ(k.machine.XRegister, 2);
  EXPECT_TRUE(k.machine.RunErrorPending);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
}

}  // namespace
}  // namespace korva
