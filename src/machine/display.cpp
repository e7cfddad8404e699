/*
 * Turns x and the digits being keyed into display cells, decimal point, minus sign and lamps.
 * DisplayNumber picks the normal or the scientific form, works out digits and point position, and
 * draws them only when DisplayRefreshAllowed agrees; otherwise the normal form is owed to m.shown
 * and the scientific one is left in SciMantissa and SciExponent. Cells 0 to 9 hold digits, the
 * scientific form using 8 and 9 for its exponent and cell 10 for the exponent's sign. A value that
 * cannot be shown goes through DisplayOverflow, which signals the calculator error. The mode keys
 * change their state first and redraw afterwards, since the form drawn depends on it.
 */
#include "machine/display.h"

#include <array>
#include <cmath>
#include <string>

#include "instructions/pending_argument.h"
#include "machine/calculator_error.h"
#include "machine/display_layout.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "machine/rpn_stack.h"
#include "core/korva.h"

namespace korva {

namespace {

// Values beyond this magnitude, and non-zero ones below 1E-9, take the scientific form.
constexpr double kFixedLimit = 9999999999.0;

// Only 0 to 8 count as fixed decimals; other values, such as the 99 that INV FIX stores, give -1
// for floating.
int FixDecimals(const MachineState& m) { return m.FixDigits >= 0 && m.FixDigits <= 8 ? m.FixDigits : -1; }

std::string Cut(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

// A value that the normal display shows in the scientific form.
bool ShownInExponentForm(double v) { return v != 0 && (std::fabs(v) < 1e-9 || std::fabs(v) > kFixedLimit); }

// v rounded to the decimals that the ten cells of the normal display hold, found on its
// plain digits (never on an exponent form); `text` gets the plain text of the result.
double RoundToTenCells(double v, std::string& text) {
  // The text is made from the magnitude, so it never carries a sign, while v keeps its own.
  std::array<char, 12> cut{};
  text = PlainNumberTextCut(std::fabs(v), cut);
  const size_t sep = text.find('.');
  if (sep == std::string::npos) return v;
  const int p = static_cast<int>(sep) + 1;
  // Integer digits and decimals share ten cells: 123.456 has its point at index 3, so p is 4 and 7
  // decimals remain. A long text starting with "0." gets 10 decimals because FixedFormOf drops its
  // leading zero.
  const int d = (text.rfind("0.", 0) == 0 && text.size() > 11) ? 10 : 11 - p;
  v = RoundHalfUp(v, d);
  text = PlainNumberTextCut(std::fabs(v), cut);
  return v;
}

std::string WithoutSeparator(std::string s) {
  const size_t p = s.find('.');
  if (p != std::string::npos) s.erase(p, 1);
  return s;
}

int GlyphOf(char digit) { return digit >= '0' && digit <= '9' ? digit - '0' : kBlankDigitGlyph; }

// Blanks cells 0..last and draws digits right-aligned ending in cell last.
void DrawDigits(DisplayControls& d, const std::string& digits, int last) {
  // Digits that do not fit are lost on the left, and cells after last are not touched.
  for (int i = 0; i <= last; ++i) d.D[static_cast<size_t>(i)].Glyph = kBlankDigitGlyph;
  int cell = last;
  for (auto c = digits.rbegin(); c != digits.rend() && cell >= 0; ++c, --cell) {
    d.D[static_cast<size_t>(cell)].Glyph = GlyphOf(*c);
  }
}

// The overflow of the display: x becomes the error value and the error is signalled.
void DisplayOverflow(Korva& k) {
  // x is set here because SignalCalculatorError only latches the error during a run with flag 8
  // clear and leaves x as it is.
  k.machine.XRegister = kErrorValue;
  EndNumberEntry(k);
  SignalCalculatorError(k);
}

// The fixed display of value with `fix` decimals (-1 floating): its digits and the cell
// after which the point stands (99 none).
struct FixedForm {
  std::string digits;
  int point = 99;
};

// Digits end in cell 9 and point names the cell the decimal point follows. 12.5 floating gives
// "125" in cells 7 to 9 with point 8; with two decimals it becomes "1250" with point 7.
FixedForm FixedFormOf(double value, int fix) {
  int point = 99;
  std::string t;
  RoundToTenCells(fix >= 0 ? RoundHalfUp(value, fix) : value, t);

  std::string digits;
  size_t sep = t.find('.');
  if (sep != std::string::npos) {
    const int p = static_cast<int>(sep) + 1;
    int whole;
    if (p == 2 && t[0] == '0' && t.size() > 11) {
      digits = t.substr(2);  // ten decimals: no room for the leading zero
      whole = 0;
    } else {
      digits = WithoutSeparator(t);
      whole = p - 1;
    }
    digits = Cut(digits, 10);
    // When the leading zero was dropped, whole is 0 and ten digits give -1, a point to the left of
    // cell 0.
    point = 9 - static_cast<int>(digits.size()) + whole;
  } else {
    digits = Cut(t, 10);
  }

  if (fix >= 0) {
    const int dpp = point;
    const int n = static_cast<int>(digits.size());
    // A whole number takes its zeros and a point only if they fit: 42 with three decimals becomes
    // "42000" with point 6, while a ten-digit number with one decimal stays without a point.
    if (dpp == 99) {
      if (n + fix < 11) {
        digits += std::string(static_cast<size_t>(fix), '0');
        point = 9 - fix;
      }
    } else if (dpp > 9 - fix) {
      // Pads the missing decimals, or leaves the digits as they are when the padded number would
      // need more than ten cells.
      const int zeros = dpp + fix - 9;
      if (n + zeros < 11) {
        digits += std::string(static_cast<size_t>(zeros), '0');
        point = 9 - fix;
      }
    } else if (dpp < 9 - fix) {
      // Surplus decimals fall off the end: "1254" with point 6 and two decimals becomes "125" with
      // point 7.
      const int surplus = (9 - fix) - dpp;
      digits.resize(surplus < n ? static_cast<size_t>(n - surplus) : 0);
      point = 9 - fix;
    }
  }
  return {std::move(digits), point};
}

}  // namespace

// Works from the value and decimals stored with the debt, so a later change of FixDigits does not
// alter the result. Only a part still owed is overwritten.
void ShownNumber::Settle() const {
  const FixedForm form = FixedFormOf(owedValue_, owedFix_);
  if (pointOwed_) point_ = form.point;
  if (digitsOwed_) digits_ = form.digits;
  pointOwed_ = digitsOwed_ = false;
}

bool DisplayRefreshAllowed(const Korva& k) {
  const MachineState& m = k.machine;
  const RunConditions& r = m.run;
  if (!r.ProgramRunning) return true;
  if (!r.TraceOn && !m.DisplayWhileRunning) return false;
  // This test comes after the one above, so tracing with TraceStopOnNop blocks drawing outside
  // single steps even when DisplayWhileRunning is set.
  if (r.TraceOn && k.config.trace.TraceStopOnNop && !r.SingleStepActive) return false;
  return true;
}

bool EngNotation(const Korva& k) { return k.machine.EngOn; }

void ShowEngLamp(Korva& k) {
  k.machine.EngOn = true;
  k.machine.display.LumEE.Top = kLumEeEngTop;
  k.machine.display.LumEE.Visible = true;
  k.changes.Touch(View::Display);
}

void ShowAngleLamps(Korva& k) {
  // The value of Angle is used as the lamp's index, so the order of its enumerators and of Lum
  // must agree.
  const auto lit = static_cast<std::size_t>(k.machine.Angle);
  for (std::size_t i = 0; i < k.machine.display.Lum.size(); ++i) k.machine.display.Lum[i].Visible = i == lit;
  k.changes.Touch(View::Display);
}

void ShowFixLamp(Korva& k) {
  MachineState& m = k.machine;
  const bool fixed = m.FixDigits >= 0 && m.FixDigits < 9;
  m.display.LumFix.Visible = fixed;
  if (fixed) m.display.LabFix.Caption = std::to_string(m.FixDigits);
  m.display.LabFix.Visible = fixed;
  k.changes.Touch(View::Display);
}

void ParkEngLamp(Korva& k) {
  k.machine.EngOn = false;
  k.machine.display.LumEE.Top = kLumEeParkedTop;
  k.machine.display.LumEE.Visible = false;
  k.changes.Touch(View::Display);
}

// EngKey stores the result back in x when it leaves the scientific form, so digits that the
// display hides are really lost: with two decimals 3.14159 becomes 3.14.
double RoundForNormalDisplay(const Korva& k, double x) {
  // A value that the normal display shows in the scientific form keeps its digits.
  if (!std::isfinite(x) || ShownInExponentForm(x)) return x;
  const int fix = FixDecimals(k.machine);
  if (fix >= 0) return RoundHalfUp(x, fix);
  std::string text;
  return RoundToTenCells(x, text);
}

double RoundForScientificEntry(const Korva& k, double x, bool eng) {
  const MachineState& m = k.machine;
  if (m.FixDigits >= 9) return x;
  const double rounded = RoundHalfUp(x, m.FixDigits);
  if (rounded != 0 || x == 0 || !std::isfinite(x)) return rounded;
  // The decimals would wipe a small value that the scientific display shows: its mantissa
  // is rounded to them instead.
  const ScientificForm f = ScientificFormOf(x, eng, m.FixDigits);
  // With two decimals 0.001234 rounds to 0, but its mantissa 1.234 rounds to 1.23 and x becomes
  // 0.00123. A value whose exponent passes 99 is kept unrounded.
  if (f.overflow) return x;
  const double magnitude =
      f.exponentNegative ? f.mantissa / Pow10(f.exponent) : f.mantissa * Pow10(f.exponent);
  return x < 0 ? -magnitude : magnitude;
}

void DisplayNumber(Korva& k, double value) {
  MachineState& m = k.machine;
  if (!std::isfinite(value)) {
    DisplayOverflow(k);
    return;
  }
  // These two calls come before the choice of form and the refresh check, so they happen even when
  // nothing is drawn.
  ClearPendingArguments(k);
  RpnLiftStack(k);
  if (m.EeMode || ShownInExponentForm(value)) {
    DisplayNumberScientific(k, value);
    return;
  }

  const int fix = FixDecimals(m);
  // Set before the refresh check, so the sign is also right for a number that is not drawn.
  m.DisplayNegative = value < 0;
  if (!DisplayRefreshAllowed(k)) {
    // Nothing is drawn: the point and the digits are worked out when they are read.
    m.shown.Owe(value, fix);
    return;
  }
  const FixedForm form = FixedFormOf(value, fix);
  m.shown.SetDecimalPointPosition(form.point);
  m.shown.SetFormattedNumber(form.digits);
  const std::string& digits = form.digits;

  DisplayControls& d = m.display;
  m.LedShowsText = false;
  d.moins.Visible = m.DisplayNegative;
  LayoutDisplayForMode(k, "NN");
  DrawDigits(d, digits, 9);
  d.D[10].Glyph = kBlankDigitGlyph;
  d.D[11].Glyph = kBlankDigitGlyph;
  // A position above 9, normally 99, means no point: it is parked at cell 9 and hidden.
  if (m.shown.DecimalPointPosition() > 9) {
    PlaceDecimalPoint(k, 1, 9);
    d.Virgule.Visible = false;
  } else {
    PlaceDecimalPoint(k, 1, m.shown.DecimalPointPosition());
    d.Virgule.Visible = true;
  }
  PositionMinusSign(k, 9);
  k.changes.Touch(View::Display);
  k.host.ProcessEvents();
}

// The mantissa and exponent are magnitudes; the caller keeps the sign of v, and exponentNegative
// holds the exponent's. 12345 gives 1.2345 and 4, or 12.345 and 3 with eng, whose exponents move
// in steps of 3.
ScientificForm ScientificFormOf(double v, bool eng, int decimals) {
  ScientificForm f;
  double mantissa = std::fabs(v);
  const int step = eng ? 3 : 1;
  const double bound = eng ? 999 : 9;
  if (v != 0) {
    if (std::floor(mantissa) > bound) {
      while (mantissa >= bound + 1) {
        f.exponent += step;
        mantissa /= Pow10(step);
        if (f.exponent > 99) {
          f.overflow = true;
          return f;
        }
      }
    } else {
      while (mantissa < 1) {
        f.exponent += step;
        mantissa *= Pow10(step);
        f.exponentNegative = true;
        // A value too small for two exponent digits counts as an overflow too, so showing 1E-120
        // signals the calculator error.
        if (f.exponent > 99) {
          f.overflow = true;
          return f;
        }
      }
    }
  }
  f.mantissa = RoundHalfUp(mantissa, decimals);
  if (v != 0 && f.mantissa >= bound + 1) {
    // Rounding carried into a new digit (9.99999999 to 10, 999.999999996 to 1000): the
    // mantissa starts again at 1 with the next exponent.
    f.mantissa /= Pow10(step);
    if (!f.exponentNegative) {
      f.exponent += step;
      if (f.exponent > 99) f.overflow = true;
    } else {
      // 0.999999999 at 7 decimals starts as 9.99999999 with exponent -1, rounds to 10 and ends as
      // 1 with exponent 0, which must not keep its minus.
      f.exponent -= step;
      if (f.exponent == 0) f.exponentNegative = false;
    }
  }
  return f;
}

ScientificForm ComputeScientificForm(const Korva& k, double v) {
  const int fix = FixDecimals(k.machine);
  // The mantissa has eight cells, 0 to 7, so floating and eight decimals both come down to 7.
  return ScientificFormOf(v, EngNotation(k), fix < 0 || fix > 7 ? 7 : fix);
}

void DisplayNumberScientific(Korva& k, double value) {
  MachineState& m = k.machine;
  ClearPendingArguments(k);
  m.DisplayNegative = value < 0;
  const ScientificForm f = ComputeScientificForm(k, value);
  if (f.overflow) {
    DisplayOverflow(k);
    return;
  }
  m.ExponentNegative = f.exponentNegative;

  const std::string t = NumberText(f.mantissa);
  std::string digits;
  const size_t sep = t.find('.');
  if (sep != std::string::npos) {
    digits = Cut(WithoutSeparator(t), 8);
    // The last digit sits in cell 7: 1.2345 fills cells 3 to 7 and its point follows cell 3.
    m.shown.SetDecimalPointPosition(static_cast<int>(sep) + 1 + 6 - static_cast<int>(digits.size()));
  } else if (FixDecimals(m) < 0) {
    digits = Cut(t, 8);
    m.shown.SetDecimalPointPosition(7);
  } else {
    const int fix = FixDecimals(m);
    const int len = static_cast<int>(t.size());
    // Zeros are limited to the eight cells: 120 with seven decimals gets only 5 of them and its
    // point follows cell 2.
    const int zeros = fix + len > 8 ? 8 - len : fix;
    digits = Cut(t + std::string(static_cast<size_t>(std::max(zeros, 0)), '0'), 8);
    m.shown.SetDecimalPointPosition(7 - zeros);
  }

  if (!DisplayRefreshAllowed(k)) {
    // Nothing drawn: the mantissa and exponent stay for whoever prints them.
    m.SciMantissa = value < 0 ? -f.mantissa : f.mantissa;
    m.SciExponent = f.exponentNegative ? -f.exponent : f.exponent;
    return;
  }
  DisplayControls& d = m.display;
  m.LedShowsText = false;
  d.moins.Visible = m.DisplayNegative;
  d.D[10].Glyph = m.ExponentNegative ? kMinusGlyph : kBlankDigitGlyph;
  LayoutDisplayForMode(k, "EE");
  DrawDigits(d, digits, 7);
  PositionMinusSign(k, 7);

  // The overflow return above keeps the exponent at 99 or less, so this text has exactly two
  // characters for cells 8 and 9.
  const std::string exponent = (f.exponent < 10 ? "0" : "") + std::to_string(f.exponent);
  d.D[8].Glyph = GlyphOf(exponent[0]);
  d.D[9].Glyph = GlyphOf(exponent[1]);
  if (f.exponent == 0) {
    m.ExponentNegative = false;
    d.D[10].Glyph = kBlankDigitGlyph;
  }
  PlaceDecimalPoint(k, 1, m.shown.DecimalPointPosition());
  // The point is shown even after a whole mantissa. ToggleDisplayBlink reads a visible point as
  // the lit phase, so the error value needs it for the next change to blank the display.
  d.Virgule.Visible = true;

  m.ScientificText = std::string(value < 0 ? "-" : "") + NumberText(k, f.mantissa) + "E" +
                     (m.ExponentNegative ? "-" : "+") + exponent;
  // Once drawn, the number is held in ScientificText and these go back to 0; only the path that
  // draws nothing leaves them filled.
  m.SciMantissa = 0;
  m.SciExponent = 0;
  k.changes.Touch(View::Display);
}

void DisplayEntryDigits(Korva& k) {
  MachineState& m = k.machine;
  // The keyed digits must reach back to the cell before the point: "5" with point 7 is padded to
  // "005" and reads 0.05. Without a point the width is negative and nothing is added.
  const int width = 10 - m.shown.DecimalPointPosition();
  if (static_cast<int>(m.EntryDigits.size()) < width) {
    m.EntryDigits.insert(0, static_cast<size_t>(width) - m.EntryDigits.size(), '0');
  }
  m.DisplayNegative = m.XRegister < 0;
  if (!DisplayRefreshAllowed(k)) return;

  DisplayControls& d = m.display;
  m.LedShowsText = false;  // the digits take the letters' cells
  d.moins.Visible = m.DisplayNegative;
  d.D[10].Glyph = kBlankDigitGlyph;
  LayoutDisplayForMode(k, "NN");
  const std::string& e = m.EntryDigits;
  DrawDigits(d, e.size() > 10 ? e.substr(e.size() - 10) : e, 9);
  if (m.shown.DecimalPointPosition() > 9) {
    PlaceDecimalPoint(k, 1, 9);
    d.Virgule.Visible = false;
  } else {
    PlaceDecimalPoint(k, 1, m.shown.DecimalPointPosition());
    // At -1 the point stands just left of cell 0; any further left it is off the display and
    // hidden.
    d.Virgule.Visible = m.shown.DecimalPointPosition() >= -1;
  }
  PositionMinusSign(k, 9);
  k.changes.Touch(View::Display);
}

void DisplayExponentEntry(Korva& k) {
  MachineState& m = k.machine;
  m.DisplayNegative = m.SciMantissa < 0;
  // EntryDigits holds the exponent being keyed, and the mantissa waits in SciMantissa. Text that
  // gives no number counts as exponent 0.
  const int keyed = static_cast<int>(NumberTextValue(m.EntryDigits).value_or(0));
  m.SciExponent = m.ExponentNegative ? -keyed : keyed;

  const std::string t = NumberText(std::fabs(m.SciMantissa));
  if (t.find('E') != std::string::npos) return;  // EE continues from x's own exponent form
  const size_t sep = t.find('.');
  if ((sep == std::string::npos ? t.size() : sep) > 8) {
    // A mantissa of more than 8 integer digits takes no exponent.
    m.EntryDigits.clear();
    m.SciExponent = 0;
    m.ExponentNegative = false;
    return;
  }
  const std::string digits = Cut(WithoutSeparator(t), 8);
  m.EntryTerminated = false;
  // A zero mantissa is not redrawn, but the entry has already been marked as open.
  if (NumberTextValue(digits).value_or(0) == 0) return;
  if (sep == std::string::npos) m.shown.SetDecimalPointPosition(8);
  if (!DisplayRefreshAllowed(k)) return;

  DisplayControls& d = m.display;
  m.LedShowsText = false;
  DrawDigits(d, digits, 7);
  d.moins.Visible = m.DisplayNegative;
  LayoutDisplayForMode(k, "EE");
  if (sep != std::string::npos) {
    PlaceDecimalPoint(k, 0, static_cast<int>(sep) + 1 - static_cast<int>(digits.size()) + 7);
    d.Virgule.Visible = true;
  } else {
    PlaceDecimalPoint(k, 0, 8);
    d.Virgule.Visible = false;
  }
  d.D[10].Glyph = m.ExponentNegative ? kMinusGlyph : kBlankDigitGlyph;
  const std::string& e = m.EntryDigits;
  // One keyed digit gets a leading 0, and of several the last two are shown. With none, these
  // lines leave cells 8 and 9 alone.
  if (e.size() == 1) {
    d.D[8].Glyph = 0;
    d.D[9].Glyph = GlyphOf(e[0]);
  } else if (e.size() >= 2) {
    d.D[8].Glyph = GlyphOf(e[e.size() - 2]);
    d.D[9].Glyph = GlyphOf(e[e.size() - 1]);
  }
  PositionMinusSign(k, 7);
  k.changes.Touch(View::Display);
}

void EngKey(Korva& k) {
  MachineState& m = k.machine;
  if (!InvPending(k)) {
    m.XRegister = RoundForScientificEntry(k, m.XRegister, true);
    m.SciExponent = 0;
    m.ExponentNegative = false;
    m.EntryValue = 0;
    m.EntryFull = false;
    m.ExponentEntry = true;
    m.EntryDigits = "0";
    // EngOn and EeMode must be set before DisplayNumber below, which reads them to choose the
    // scientific form in steps of 3.
    ShowEngLamp(k);
    m.EeMode = true;
  } else {
    m.EeMode = false;
    ParkEngLamp(k);
    ClearInv(k);
    m.XRegister = RoundForNormalDisplay(k, m.XRegister);
    m.SciMantissa = 0;
    m.SciExponent = 0;
    m.ExponentNegative = false;
    m.ExponentEntry = false;
  }
  DisplayNumber(k, m.XRegister);
  EndNumberEntry(k);
}

void FixKey(Korva& k) {
  MachineState& m = k.machine;
  PendingArgument& p = k.instructions.pending;
  if (!InvPending(k)) {
    p.Waiting = {CodeOf("FIX"), false};
    // This path does not call DisplayNumber, which would run ClearPendingArguments while FIX waits
    // for its digit.
    m.display.Indicateur3.Caption = "FIX _";
    p.PendingDigitArg = 1;
    k.changes.Touch(View::Display);
  } else {
    // 99 lies outside 0 to 8, so FixDecimals reports floating; x itself was never rounded by FIX
    // here, and the redraw shows its digits again.
    m.FixDigits = 99;
    m.display.LumFix.Visible = false;
    m.display.LabFix.Visible = false;
    p.PendingDigitArg = 0;
    k.changes.Touch(View::Display);
    ClearInv(k);
    DisplayNumber(k, m.XRegister);
  }
  EndNumberEntry(k);
}

}  // namespace korva
