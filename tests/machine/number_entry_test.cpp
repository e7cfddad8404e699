// Keying numbers: digits, the point, +/-, EE with its exponent, CE and CLR.
#include <gtest/gtest.h>

#include "keyboard/prompts.h"
#include "machine/display.h"
#include "machine/display_text.h"
#include "machine/machine_keys.h"
#include "machine/number_entry.h"
#include "machine/rpn_stack.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::Keys;
using testing::SetEe;
using testing::SetEng;
using testing::SetFix;
using testing::ShowResult;

// The keys are separated by blanks as Keys splits them, so "1 2" and "12" key the same digits. The
// display text and x are checked separately because they can differ: "0 . 0 0" shows its trailing
// zeros while x is plain 0.
struct EntryCase {
  const char* keys;
  const char* shown;
  double x;
};

// A number still being keyed shows without a closing point ("5"), while a result after = carries
// one ("4.").
TEST(NumberEntry, KeySequences) {
  // Exponent digits shift through two places: in "2 EE 1 2 3" the exponent goes 01, 12, 23, the
  // first 1 falls out, and x ends as 2e23.
  const EntryCase cases[] = {
      {"5", "5", 5},
      {"0 0 5", "5", 5},
      {". 0 5", "0.05", 0.05},
      {"0 . 0 0", "0.00", 0},
      {"1 2 . 5", "12.5", 12.5},
      {"1 . 2 .", "1.2", 1.2},  // a second point is ignored
      {". 1234567890", ".1234567890", 0.123456789},
      {". 1234567890 5", ".1234567890", 0.123456789},  // the eleventh digit is ignored
      {"1234567890 1", "1234567890", 1234567890},
      {"0 +/- 5", "-5", -5},
      {"0 +/- 0 5", "5", 5},
      {"2 +/- . 5", "-2.5", -2.5},
      {"2 EE 1 2 3", "2 23", 2e23},
      {"2 EE 5 +/-", "2 -05", 2e-5},
      {"2 EE 5 +/- +/-", "2 05", 2e5},
      {"2 EE +/-", "2 -00", 2},  // the sign toggles while the exponent is still 0
      {"2 . 5 EE 3", "2.5 03", 2500},
      {"123456789 EE 5", "123456789", 123456789},  // more than 8 integer digits: no exponent
      {"3 CE", "0", 0},
      {"5 + CE", "5", 5},  // CE shows a shown result again
      {"2 + ( 3 + CLR 4 =", "4.", 4},
  };
  for (const EntryCase& c : cases) {
    testing::FakeHost host;
    Korva k(host);
    Keys(k, c.keys);
    EXPECT_EQ(DisplayText(k), c.shown) << c.keys;
    // The comparison allows a few units in the last place, so x need not be the very double that
    // the literal gives.
    EXPECT_DOUBLE_EQ(k.machine.XRegister, c.x) << c.keys;
  }
}

// Ten digits fill the ten cells, which leaves none for a leading zero. Position -1 stands for a
// point left of the first cell, and the full entry is why the table above ignores an eleventh
// digit.
TEST(NumberEntry, TenDigitsAfterThePointPutItBeforeTheFirstCell) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, ". 1234567890");
  EXPECT_EQ(k.machine.shown.DecimalPointPosition(), -1);
  EXPECT_TRUE(k.machine.EntryFull);
}

TEST(NumberEntry, SignOfAShownResultAndOfAShownZero) {
  testing::FakeHost host;
  Korva k(host);
  // ShowResult ends the entry, so +/- works on a finished result and the closing point stays. The
  // 3 keyed next starts a new positive number instead of extending -5.
  ShowResult(k, 5);
  Keys(k, "+/-");
  EXPECT_EQ(DisplayText(k), "-5.");
  EXPECT_EQ(k.machine.XRegister, -5);
  Keys(k, "3");
  EXPECT_EQ(DisplayText(k), "3");
  EXPECT_EQ(k.machine.XRegister, 3);

  Keys(k, "CLR");
  // After CLR the zero still counts as an entry. Ending it turns it into a shown result, whose
  // sign then toggles visibly although the value is zero.
  EndNumberEntry(k);
  Keys(k, "+/-");
  EXPECT_EQ(DisplayText(k), "-0.");
  Keys(k, "+/-");
  EXPECT_EQ(DisplayText(k), "0.");
}

TEST(NumberEntry, SecondEeRestartsTheExponent) {
  testing::FakeHost host;
  Korva k(host);
  // The exponent stands at 23 before the second EE. Resetting it to 00 makes the following 5 read
  // 05, where a plain shift would give 35; the mantissa 2 is kept.
  Keys(k, "2 EE 1 2 3 EE");
  EXPECT_EQ(k.machine.SciExponent, 0);
  EXPECT_EQ(k.machine.EntryDigits, "00");
  Keys(k, "5");
  EXPECT_EQ(DisplayText(k), "2 05");
  EXPECT_EQ(k.machine.XRegister, 2e5);
}

TEST(NumberEntry, EeContinuesFromTheExponentOfALargeValue) {
  testing::FakeHost host;
  Korva k(host);
  // EE splits the shown value into mantissa -1.5 and exponent 20. Keying 3 shifts 20 to 03, so x
  // becomes -1.5e3.
  ShowResult(k, -1.5e20);
  Keys(k, "EE");
  EXPECT_EQ(DisplayText(k), "-1.5 20");
  EXPECT_EQ(k.machine.SciMantissa, -1.5);
  EXPECT_EQ(k.machine.SciExponent, 20);
  Keys(k, "3");
  EXPECT_EQ(DisplayText(k), "-1.5 03");
  EXPECT_EQ(k.machine.XRegister, -1500);

  // A digit shifts into the exponent and keeps its sign.
  ShowResult(k, 2.5e-7);
  // The exponent -07 shifts to -71 under its minus sign.
  Keys(k, "EE 1");
  EXPECT_EQ(DisplayText(k), "2.5 -71");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 2.5e-71);
}

TEST(NumberEntry, InvEeReturnsToTheNormalDisplay) {
  testing::FakeHost host;
  Korva k(host);
  // The mode is set before the value is shown, because DisplayNumber runs inside ShowResult and
  // has to find the scientific form already on.
  SetEe(k);
  ShowResult(k, 2.0 / 3);
  EXPECT_EQ(DisplayText(k), "6.6666667 -01");
  // x is rounded to what the ten cells show: ten decimals, the leading zero left out.
  Keys(k, "INV EE");
  EXPECT_FALSE(k.machine.EeMode);
  EXPECT_EQ(k.machine.XRegister, 0.6666666667);
  EXPECT_EQ(DisplayText(k), ".6666666667");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");

  // In the ENG display INV EE only clears INV.
  SetEng(k);
  // ENG keeps the exponent a multiple of three, so 0.05 reads 50 times 10^-3. INV is used up here,
  // yet the scientific mode stays on.
  ShowResult(k, 0.05);
  Keys(k, "INV EE");
  EXPECT_TRUE(k.machine.EeMode);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
  EXPECT_EQ(DisplayText(k), "50. -03");
}

TEST(NumberEntry, LeavingTheScientificDisplayKeepsSmallNumbers) {
  // Keyed in EE form, then INV EE or INV ENG: x keeps what the display showed.
  const struct {
    const char* keys;
    double x;
    const char* shown;
  } cases[] = {
      {"1 . 2 3 4 5 EE 2 0 +/- INV EE", 1.2345e-20, "1.2345 -20"},
      {"1 . 5 EE 9 +/- INV EE", 1.5e-9, ".0000000015"},
      {"1 . 5 EE 9 +/- ENG INV ENG", 1.5e-9, ".0000000015"},
      {"1 . 2 3 4 5 EE 2 0 +/- ENG INV ENG", 1.2345e-20, "1.2345 -20"},
      {"1 2 3 . 4 5 6 7 8 9 1 2 EE INV EE", 123.4567891, "123.4567891"},
  };
  // 1.5e-9 fits in ten decimals and returns to the plain form. 1.2345e-20 would show as zero
  // there, so it keeps its exponent on the display even with EeMode off. In the last row the final
  // 2 is an eleventh digit and is dropped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    testing::FakeHost host;
    Korva k(host);
    Keys(k, c.keys);
    EXPECT_FALSE(k.machine.EeMode);
    EXPECT_DOUBLE_EQ(k.machine.XRegister, c.x);
    EXPECT_EQ(DisplayText(k), c.shown);
  }
}

TEST(NumberEntry, EeAndEngWithFixKeepSmallNumbers) {
  // FIX 2 rounds x to two decimals on EE and ENG, but never wipes a value that the
  // scientific display shows: its mantissa takes the two decimals instead.
  const struct {
    // The value is closed with = so that EE or ENG meets a finished result and not an open entry.
    const char* value;
    const char* key;
    double x;
    const char* shown;
  } cases[] = {
      {"1 . 2 3 4 5 EE 5 +/- =", "EE", 1.23e-5, "1.23 -05"},
      {"1 . 2 3 4 5 EE 5 +/- =", "ENG", 12.35e-6, "12.35 -06"},
      {"1 . 2 3 4 5 EE 5 +/- = +/-", "EE", -1.23e-5, "-1.23 -05"},
      {"1 . 2 3 4 5 =", "EE", 1.23, "1.23 00"},
  };
  // Rounding 0.000012345 itself to two decimals would give 0. Rounding the mantissa gives 1.23
  // with exponent -05 for EE, and 12.345 becomes 12.35 with exponent -06 for ENG.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " FIX 2 " + c.key);
    testing::FakeHost host;
    Korva k(host);
    Keys(k, c.value);
    // SetFix changes just the digit count and its lamp, without redrawing or touching x, so the
    // rounding checked below comes from the key that follows.
    SetFix(k, 2);
    Keys(k, c.key);
    EXPECT_DOUBLE_EQ(k.machine.XRegister, c.x);
    EXPECT_EQ(DisplayText(k), c.shown);
  }
}

TEST(NumberEntry, ClrLeavesEeButNotEng) {
  testing::FakeHost host;
  Korva k(host);
  // CLR leaves an open entry, shown as "0" with its point dark. EndNumberEntry is what brings the
  // point back.
  Keys(k, "2 EE 3 CLR");
  EXPECT_FALSE(k.machine.EeMode);
  EXPECT_EQ(DisplayText(k), "0");
  EXPECT_FALSE(k.machine.display.Virgule.Visible);
  EndNumberEntry(k);
  EXPECT_EQ(DisplayText(k), "0.");

  // Here the mode outlives CLR, and the next result is still written with an exponent.
  Keys(k, "5 ENG CLR");
  EXPECT_TRUE(k.machine.EeMode);
  EXPECT_TRUE(EngNotation(k));
  Keys(k, "5 =");
  EXPECT_EQ(DisplayText(k), "5. 00");
}

TEST(NumberEntry, ClrClearsPromptAndPendingState) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, "2 + ( 3 *");
  PromptSto(k);
  // DigitKey is called directly because Keys sends digits to EnterDigit, while this 5 has to reach
  // the open STO prompt.
  DigitKey(k, 5);
  // These two assertions prove that a prompt is really pending; otherwise the empty checks after
  // ClearKey could pass without anything having been cleared.
  ASSERT_EQ(k.machine.display.Indicateur3.Caption, "STO 5_");
  ASSERT_EQ(k.instructions.pending.PendingRegisterArg, 2);
  SetKeyLayer(k, KeyLayer::Second);
  SetInv(k, true);
  ClearKey(k);
  EXPECT_EQ(k.machine.display.Indicateur1.Caption, "");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
  EXPECT_EQ(k.machine.display.Indicateur3.Caption, "");
  EXPECT_TRUE(k.instructions.pending.Waiting.Empty());
  EXPECT_EQ(k.instructions.pending.PendingRegisterArg, 0);
  EXPECT_EQ(k.machine.ParenLevelOrNoLift, 0);
  // The unfinished 2 + and 3 * must be gone from all levels, or a later = could still work them
  // off.
  for (const auto& level : k.machine.Pile) EXPECT_TRUE(level.empty());
}

// The lift has to happen at the first key of the number, and once. With ". 5" a second lift at the
// 5 would push the 3 past level 1.
TEST(NumberEntry, RpnLiftsTheSameForAPointAsForADigit) {
  for (const char* keys : {". 5", "5"}) {
    testing::FakeHost host;
    Korva k(host);
    k.machine.CalcMode = EntryMode::Rpn;
    Keys(k, "3");
    ShowResult(k, 3);  // a result shown: the next number pushes it
    Keys(k, keys);
    EXPECT_EQ(k.machine.PileRPN[1], 3) << keys;
    EXPECT_EQ(k.machine.PileRPN[0], keys[0] == '.' ? 0.5 : 5) << keys;
    // In RPN t follows level 1 of the stack, so it must show the pushed 3 as well.
    EXPECT_EQ(k.machine.TRegister, 3);
  }
}

TEST(NumberEntry, RpnClearEntrySavesLastX) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.CalcMode = EntryMode::Rpn;
  Keys(k, "7");
  ClearEntryKey(k);
  // Level 5 of the array is LASTX. Clearing must put the 7 there before x is zeroed, and both
  // copies of x, the register and level 0, must end at 0.
  EXPECT_EQ(k.machine.PileRPN[5], 7);
  EXPECT_EQ(k.machine.PileRPN[0], 0);
  EXPECT_EQ(k.machine.XRegister, 0);
}

}  // namespace
}  // namespace korva
