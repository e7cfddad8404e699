/*
 * Turns key presses into x while a number is being keyed, and closes that entry. EntryValue
 * collects the digits as one unsigned whole number, the point position and DisplayNegative hold
 * the rest, and XRegister is worked out again from them after each accepted mantissa digit.
 * EntryTerminated decides whether a digit starts a new number or extends the current one. In
 * exponent entry the digits go to the exponent of SciMantissa instead.
 */
#include "machine/number_entry.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "instructions/pending_argument.h"
#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/display_layout.h"
#include "machine/number_text.h"
#include "machine/rpn_stack.h"
#include "core/korva.h"

namespace korva {

namespace {

// EeMode outlives the entry while EndNumberEntry drops ExponentEntry, so after a result the next
// digit goes to a new mantissa.
bool InExponentEntry(const MachineState& m) { return m.EeMode && m.ExponentEntry; }

// The mantissa with the exponent keyed so far.
double WithExponent(double mantissa, int exponent) {
  // Pow10 is exact from 0 to 22, so 5 with exponent -3 is 5 / 1000, rounded once; 0.001 has no
  // exact double, and multiplying by it would round twice.
  return exponent < 0 ? mantissa / Pow10(-exponent) : mantissa * Pow10(exponent);
}

}  // namespace

bool InvPending(const Korva& k) { return k.machine.Inv; }

void SetInv(Korva& k, bool on) {
  k.machine.Inv = on;
  // Clearing also takes away whatever else the caption showed ("Alpha").
  std::string& caption = k.machine.display.Indicateur2.Caption;
  if (on) {
    caption = "INV";
  } else if (!caption.empty()) {
    caption.clear();
  }
  k.changes.Touch(View::Display);
}

void ClearInv(Korva& k) { SetInv(k, false); }

void SetKeyLayer(Korva& k, KeyLayer layer) {
  k.keyboard.ShiftState = layer;
  std::string& caption = k.machine.display.Indicateur1.Caption;
  switch (layer) {
    case KeyLayer::Primary: caption.clear(); break;
    case KeyLayer::Second: caption = "2nd"; break;
    case KeyLayer::Third: caption = "3rd"; break;
  }
  k.changes.Touch(View::Display);
}

void EndNumberEntry(Korva& k) {
  MachineState& m = k.machine;
  m.ExponentEntry = false;
  m.EntryTerminated = true;
  if (!m.run.ProgramRunning && !m.LedTextHeld) {
    m.display.Virgule.Visible = true;
    k.changes.Touch(View::Display);
  }
  k.host.ProcessEvents();
}

void EnterDigit(Korva& k, int digit) {
  MachineState& m = k.machine;
  ClearInv(k);
  // RpnLiftStack runs while XRegister still holds the previous result, which the reset below
  // overwrites.
  if (m.EntryTerminated) {
    RpnLiftStack(k);
    m.shown.SetDecimalPointPosition(99);
    m.EntryValue = 0;
    m.EntryFull = false;
    m.XRegister = 0;
    m.DisplayNegative = false;
    m.SciExponent = 0;
    m.ExponentNegative = false;
    m.SciMantissa = 0;
    m.display.D[10].Glyph = kBlankDigitGlyph;
    m.EntryTerminated = false;
  }
  if (m.EntryFull) return;

  if (m.EntryValue == 0) m.EntryDigits.clear();
  m.EntryValue = m.EntryValue * 10 + digit;
  // Position 9 is a point without decimals, and each mantissa digit after it moves it down by one.
  // Keying 1 . 2 5 gives EntryValue 125 and position 7, so x becomes 125 / 10^2 = 1.25 below. At
  // 99 there is no point and nothing moves.
  if (!m.ExponentEntry && m.shown.DecimalPointPosition() < 10) m.shown.SetDecimalPointPosition(m.shown.DecimalPointPosition() - 1);
  // The digits keyed so far: a whole number of at most ten digits, its own text.
  if (m.EntryValue >= 0 && IsShortWholeNumber(m.EntryValue)) {
    std::array<char, 24> keyed{};
    char* const end =
        std::to_chars(keyed.data(), keyed.data() + keyed.size(), static_cast<std::uint64_t>(m.EntryValue)).ptr;
    m.EntryDigits.assign(keyed.data(), static_cast<std::size_t>(end - keyed.data()));
  } else {
    m.EntryDigits = NumberText(m.EntryValue);
  }
  if (m.EntryValue == 0 && m.shown.DecimalPointPosition() < 9) {
    // Zeros keyed after the point stay in the entry.
    m.EntryDigits.append(static_cast<size_t>(9 - m.shown.DecimalPointPosition()), '0');
  }

  if (InExponentEntry(m)) {
    // Only the last two digits count, so a wrong exponent is corrected by keying on: 1 2 3 leaves
    // 23.
    if (m.EntryDigits.size() > 2) m.EntryDigits.erase(0, m.EntryDigits.size() - 2);
    m.EntryValue = NumberTextValue(m.EntryDigits).value_or(0);
    DisplayExponentEntry(k);
    m.XRegister = WithExponent(m.SciMantissa, m.SciExponent);
  } else {
    if (m.EntryDigits.size() > 9) m.EntryFull = true;
    m.XRegister = NormalizeResultDigits(k, m.EntryValue);
    // EntryValue has no sign, so it is put back at each digit: 1 2 +/- 5 gives 125, then -125.
    if (m.DisplayNegative) m.XRegister = -m.XRegister;
    if (m.shown.DecimalPointPosition() < 10) {
      m.XRegister = NormalizeResultDigits(k, m.XRegister / Pow10(9 - m.shown.DecimalPointPosition()));
    }
    DisplayEntryDigits(k);
  }
  RpnLiftStack(k);
}

void DecimalPointKey(Korva& k) {
  MachineState& m = k.machine;
  ClearInv(k);
  // Within an entry, a position other than 99 means the point is already there and a second one is
  // ignored. After a result the position is left over from the display and does not count.
  if (m.shown.DecimalPointPosition() != 99 && !m.EntryTerminated) return;
  if (m.EntryTerminated) {
    RpnLiftStack(k);
    m.XRegister = 0;
    m.EntryValue = 0;
    m.EntryDigits = "0";
    m.EntryFull = false;
  }
  m.shown.SetDecimalPointPosition(9);
  PlaceDecimalPoint(k, 1, 9);
  if (!m.run.ProgramRunning) m.display.Virgule.Visible = true;
  m.EntryTerminated = false;
  DisplayEntryDigits(k);
}

void ChangeSignKey(Korva& k) {
  MachineState& m = k.machine;
  DisplayControls& d = m.display;
  ClearInv(k);
  if (InExponentEntry(m)) {
    m.SciExponent = -m.SciExponent;
    // Negating exponent 00 changes nothing, so ExponentNegative alone carries its sign: the first
    // press sets it, the next clears it. With exponent 5 the presses give -5, then 5 again.
    if (m.SciExponent < 0 || !m.ExponentNegative) {
      m.ExponentNegative = true;
      d.D[10].Glyph = kMinusGlyph;
      m.XRegister = WithExponent(m.SciMantissa, -std::abs(m.SciExponent));
    } else {
      m.ExponentNegative = false;
      d.D[10].Glyph = kBlankDigitGlyph;
      m.XRegister = WithExponent(m.SciMantissa, m.SciExponent);
    }
  } else {
    m.XRegister = NormalizeResultDigits(k, -m.XRegister);
    if (m.XRegister == 0 && m.DisplayNegative) {
      d.moins.Visible = false;
      m.DisplayNegative = false;
    } else {
      // On a zero the sign toggles in front of the 0.
      m.DisplayNegative = m.XRegister <= 0;
    }
  }
  if (RpnActive(k)) {
    m.ParenLevelOrNoLift = 1;
    m.PileRPN[0] = RoundTo15(m.XRegister);
  }
  if (DisplayRefreshAllowed(k)) d.moins.Visible = m.DisplayNegative;
  k.changes.Touch(View::Display);
}

void ClearEntryKey(Korva& k) {
  MachineState& m = k.machine;
  // Stopped first, so that no tick during the redraw below blanks the display again.
  StopDisplayBlink(k);
  ClearInv(k);
  m.LedTextHeld = false;
  if (RpnActive(k)) {
    RpnSaveLastX(k);
    m.XRegister = 0;
    m.EntryValue = 0;
    m.EntryFull = false;
    m.shown.SetDecimalPointPosition(99);
    m.PileRPN[0] = 0;
  }
  // After a result in AOS, CE keeps x and only redraws it, while an unfinished entry falls to 0.
  // In RPN x is already 0 here either way.
  if (m.EntryTerminated) {
    DisplayNumber(k, m.XRegister);
  } else {
    m.XRegister = 0;
    m.EntryValue = 0;
    m.EntryDigits = "0";
    m.EntryFull = false;
    m.shown.SetDecimalPointPosition(99);
    DisplayEntryDigits(k);
  }
}

void ClearKey(Korva& k) {
  MachineState& m = k.machine;
  DisplayControls& d = m.display;
  StopDisplayBlink(k);
  if (!EngNotation(k)) m.EeMode = false;

  ClearInv(k);
  m.LedTextHeld = false;
  m.SciMantissa = 0;
  m.SciExponent = 0;
  m.ExponentNegative = false;
  m.ExponentEntry = false;
  m.XRegister = 0;
  m.EntryValue = 0;
  m.EntryFull = false;
  m.EntryDigits = "0";
  m.shown.SetDecimalPointPosition(99);
  DisplayEntryDigits(k);
  PlaceDecimalPoint(k, 1, 9);
  d.Virgule.Visible = false;

  SetKeyLayer(k, KeyLayer::Primary);
  d.Indicateur3.Caption.clear();
  ClearPendingArguments(k);
  k.instructions.pending.Waiting = {};

  for (auto& level : m.Pile) level.clear();
  if (!RpnActive(k)) m.ParenLevelOrNoLift = 0;
  // Fills all six cells, so LASTX and the roll's scratch cell are cleared along with X, Y, Z and
  // T.
  if (RpnActive(k)) m.PileRPN.fill(0);
  k.changes.Touch(View::Display);
}

void ExponentEntryKey(Korva& k) {
  MachineState& m = k.machine;
  if (InvPending(k)) {
    ClearInv(k);
    if (EngNotation(k)) return;  // the ENG display is left by INV ENG only
    m.EeMode = false;
    ParkEngLamp(k);
    m.XRegister = RoundForNormalDisplay(k, m.XRegister);
    m.SciMantissa = 0;
    m.SciExponent = 0;
    m.ExponentNegative = false;
    m.ExponentEntry = false;
    DisplayNumber(k, m.XRegister);
    EndNumberEntry(k);
    return;
  }

  if (!m.EeMode) {
    ParkEngLamp(k);
    m.EeMode = true;
  }
  m.XRegister = RoundForScientificEntry(k, m.XRegister, EngNotation(k));

  m.ExponentNegative = false;
  m.EntryValue = 0;
  m.EntryFull = false;
  m.ExponentEntry = true;
  m.EntryDigits = "00";
  // Returns before SciMantissa is taken from x: with mantissa 2 and exponent 5, x is 200000 but
  // the mantissa must stay 2 for the new exponent.
  if (m.SciExponent != 0) {
    // A second EE restarts the exponent.
    m.SciExponent = 0;
    return;
  }
  m.SciMantissa = m.XRegister;
  m.SciExponent = 0;
  m.EntryTerminated = false;
  DisplayExponentEntry(k);

  const std::string t = NumberText(m.XRegister);
  const size_t e = t.find('E');
  if (e == std::string::npos) return;
  // Too large or too small for a plain text: go on from x's own mantissa and exponent.
  DisplayNumber(k, m.XRegister);
  // For x = 0.00002 the text is "2E-05": the mantissa is 2 and atoi reads the signed exponent -5.
  // EntryValue and EntryDigits take only its size, 5, and ExponentNegative keeps the sign.
  const double mantissa = NumberTextValue(t.substr(0, e)).value_or(0);
  const int exponent = std::atoi(t.c_str() + e + 1);
  m.SciMantissa = mantissa;
  m.SciExponent = exponent;
  m.ExponentNegative = exponent < 0;
  m.EntryValue = std::abs(exponent);
  m.EntryDigits = std::to_string(std::abs(exponent));
  m.EntryTerminated = false;
}

}  // namespace korva
