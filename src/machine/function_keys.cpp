#include "machine/function_keys.h"

#include <cmath>
#include <string>

#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/entry_mode.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "machine/rpn_stack.h"
#include "core/korva.h"

namespace korva {

namespace {

const double kPi = 4 * std::atan(1.0);

AngleUnit CurrentAngleUnit(const Korva& k) { return k.machine.Angle; }

void SetAngleUnit(Korva& k, AngleUnit u) {
  ClearInv(k);
  k.machine.Angle = u;
  ShowAngleLamps(k);
}

// A quarter turn in the unit.
double QuarterTurn(AngleUnit u) { return u == AngleUnit::Degrees ? 90 : u == AngleUnit::Grads ? 100 : kPi / 2; }

double ToRadians(double a, AngleUnit u) {
  if (u == AngleUnit::Radians) return a;
  return a * (kPi / (2 * QuarterTurn(u)));
}

// A result in radians brought to the unit, cleaned in degrees and grads.
double FromRadians(const Korva& k, double a, AngleUnit u) {
  if (u == AngleUnit::Radians) return a;
  return NormalizeResultDigits(k, Checked(a * (2 * QuarterTurn(u)) / kPi));
}

// -0 shows and stores as 0.
double NoNegativeZero(double v) { return v + 0.0; }

struct SinCos {
  double sin;
  double cos;
};

// Sine and cosine of an angle in the unit. Degrees and grads are first brought exactly to
// the nearest multiple of a quarter turn (remainder and Sterbenz-exact subtraction), so
// 180 degrees gives a sine of exactly 0 and 90 degrees a cosine of exactly 0, where a plain
// conversion to radians leaves a remainder of about 1E-16.
SinCos SinCosOf(double a, AngleUnit u) {
  if (u == AngleUnit::Radians) return {std::sin(a), std::cos(a)};
  const double quarter = QuarterTurn(u);
  const double r = std::remainder(a, 4 * quarter);  // exact, -2q..2q
  const double q = std::nearbyint(r / quarter);     // -2..2
  const double rest = r - q * quarter;              // exact, -q/2..q/2
  const double rad = ToRadians(rest, u);
  const double s = rest == 0 ? 0.0 : std::sin(rad);
  const double c = rest == 0 ? 1.0 : std::cos(rad);
  switch ((static_cast<int>(q) % 4 + 4) % 4) {
    case 1: return {c, -s};
    case 2: return {-s, -c};
    case 3: return {-c, s};
    default: return {s, c};
  }
}

// The common start of a function key: LASTX saved, and whether INV was on.
bool BeginFunction(Korva& k) {
  RpnSaveLastX(k);
  return InvPending(k);
}

void ShowResult(Korva& k, double x) {
  k.machine.XRegister = NoNegativeZero(x);
  DisplayNumber(k, k.machine.XRegister);
  EndNumberEntry(k);
}

void ClearSecond(Korva& k) { SetKeyLayer(k, KeyLayer::Primary); }

// √x; a negative x leaves √|x| in x and is a calculator error.
void SquareRootOf(Korva& k) {
  MachineState& m = k.machine;
  if (m.XRegister < 0) {
    m.XRegister = NormalizedResult(k, std::sqrt(-m.XRegister));
    throw CalculatorError();
  }
  ShowResult(k, NormalizedResult(k, std::sqrt(m.XRegister)));
}

void SquareOf(Korva& k) { ShowResult(k, NormalizedResult(k, k.machine.XRegister * k.machine.XRegister)); }

// The whole part of x toward zero and what is left, from x's text with 15 significant
// digits. A text in exponent form is either whole (1E15 and up) or below 1E-4, so it is
// decided by the magnitude rather than cut at its separator.
struct IntegerAndFraction {
  double whole;
  double fraction;
};

IntegerAndFraction SplitNumber(const Korva& k, double x) {
  const std::string t = NumberText(x);
  const double value = NumberTextValue(t).value_or(x);
  if (t.find('E') != std::string::npos) {
    if (std::fabs(x) >= 1) return {value, 0};
    return {0, x};
  }
  const std::size_t p = t.find('.');
  if (p == std::string::npos) return {value, 0};
  const double whole = NumberTextValue(t.substr(0, p)).value_or(0);
  const double fraction = NumberTextValue("0" + t.substr(p)).value_or(0);
  return {NormalizedResult(k, whole), (x < 0 ? -1 : 1) * NormalizedResult(k, fraction)};
}

}  // namespace

void ExchangeXTKey(Korva& k) {
  MachineState& m = k.machine;
  std::swap(m.XRegister, m.TRegister);
  m.shown.SetFormattedNumber(NumberText(k, m.XRegister).substr(0, 12));
  if (RpnActive(k)) {
    m.PileRPN[0] = RoundTo15(m.XRegister);
    m.PileRPN[1] = RoundTo15(m.TRegister);
    m.ParenLevelOrNoLift = 1;
  }
  const std::string& f = m.shown.FormattedNumber();
  if (const std::size_t p = f.find(k.shell.DecimalSeparator); p != std::string::npos) {
    int after = 0;
    for (std::size_t i = p + 1; i < f.size(); ++i) after += f[i] != ' ';
    m.shown.SetDecimalPointPosition(9 - after);
  } else {
    m.shown.SetDecimalPointPosition(99);
  }
  DisplayNumber(k, m.XRegister);
  EndNumberEntry(k);
}

void ReciprocalKey(Korva& k) {
  RpnSaveLastX(k);
  ClearInv(k);
  TrapCalculatorErrors(k, [&] { ShowResult(k, NormalizedResult(k, CheckedQuotient(1, k.machine.XRegister))); });
}

void AbsoluteValueKey(Korva& k) {
  RpnSaveLastX(k);
  ClearInv(k);
  MachineState& m = k.machine;
  if (m.XRegister < 0) m.XRegister = NormalizeResultDigits(k, -m.XRegister);
  ShowResult(k, m.XRegister);
}

void NaturalLogKey(Korva& k) {
  const bool inv = BeginFunction(k);
  if (inv) ClearInv(k);
  ClearSecond(k);
  const double x = k.machine.XRegister;
  TrapCalculatorErrors(k, [&] {
    if (!inv && x <= 0) throw CalculatorError();
    ShowResult(k, NormalizedResult(k, inv ? std::exp(x) : std::log(x)));
  });
}

void CommonLogKey(Korva& k) {
  const bool inv = BeginFunction(k);
  if (inv) ClearInv(k);
  ClearSecond(k);
  const double x = k.machine.XRegister;
  TrapCalculatorErrors(k, [&] {
    if (!inv && x <= 0) throw CalculatorError();
    // log10 and pow keep whole powers of ten exact (log 1000 is 3, 10^2 is 100).
    ShowResult(k, NormalizedResult(k, inv ? std::pow(10.0, x) : std::log10(x)));
  });
}

void SquareKey(Korva& k) {
  const bool inv = BeginFunction(k);
  if (inv) ClearInv(k);
  TrapCalculatorErrors(k, [&] { inv ? SquareRootOf(k) : SquareOf(k); });
}

void SquareRootKey(Korva& k) {
  const bool inv = BeginFunction(k);
  if (inv) ClearInv(k);
  TrapCalculatorErrors(k, [&] { inv ? SquareOf(k) : SquareRootOf(k); });
}

void IntegerPartKey(Korva& k) {
  // The FRC key comes on the third layer; INV gives the other part.
  const bool frcKey = k.keyboard.ShiftState == KeyLayer::Third;
  RpnSaveLastX(k);
  const bool fraction = frcKey != InvPending(k);
  ClearInv(k);
  ClearSecond(k);
  const IntegerAndFraction parts = SplitNumber(k, k.machine.XRegister);
  ShowResult(k, fraction ? parts.fraction : parts.whole);
}

void PiKey(Korva& k) {
  MachineState& m = k.machine;
  if (RpnActive(k)) m.EntryTerminated = true;  // π pushes the stack
  const bool inv = InvPending(k);
  ClearInv(k);
  if (!inv) {
    m.XRegister = NormalizeResultDigits(k, kPi);
    m.shown.SetDecimalPointPosition(1);
  } else {
    // The factor from radians to the current unit.
    const AngleUnit u = CurrentAngleUnit(k);
    m.XRegister = u == AngleUnit::Radians ? 1 : 2 * QuarterTurn(u) / kPi;
  }
  DisplayNumber(k, m.XRegister);
  EndNumberEntry(k);
}

void DmsConversionKey(Korva& k) {
  const bool inv = BeginFunction(k);
  if (inv) ClearInv(k);
  MachineState& m = k.machine;
  TrapCalculatorErrors(k, [&] {
    const double sign = m.XRegister < 0 ? -1 : 1;
    const double a = std::fabs(m.XRegister);
    double result;
    if (!inv) {
      // DD.MMSSsss to decimal degrees. The digits come from the plain text, so that a small
      // value (1.5E-05) is read as its digits and not as its exponent form.
      const double d = IntegerPartOfNumber(a);
      const std::string t = PlainNumberText(a) + "0000";
      const std::size_t p = t.find('.');
      double minutes = 0, seconds = 0;
      if (p != std::string::npos) {
        minutes = NumberTextValue(t.substr(p + 1, 2)).value_or(0);
        seconds = NumberTextValue("0." + t.substr(p + 3)).value_or(0) * 100;
      }
      const double f = NormalizedResult(k, (minutes + NormalizedResult(k, seconds / 60)) / 60);
      result = d + f;
      if (m.FixDigits < 10) result = RoundHalfUp(result, m.FixDigits);
    } else {
      // Decimal degrees to DD.MMSSsss. A hair below a whole number counts as that number,
      // so 12.5125 gives 30 minutes and not 29 and 59.99 seconds.
      const double d = IntegerPartOfNumber(a);
      const double minutes = (a - d) * 60;
      const double mm = IntegerPartOfNumber(minutes);
      const double seconds = (minutes - mm) * 60;
      const double ss = IntegerPartOfNumber(seconds);
      result = NormalizedResult(k, d + mm / 100 + ss / 10000 + (seconds - ss) / 10000);
    }
    ShowResult(k, sign * result);
  });
}

void PolarRectKey(Korva& k) {
  const bool inv = BeginFunction(k);
  if (inv) ClearInv(k);
  MachineState& m = k.machine;
  const AngleUnit u = CurrentAngleUnit(k);
  TrapCalculatorErrors(k, [&] {
    const double x = m.XRegister, t = m.TRegister;
    if (!inv) {
      const SinCos sc = SinCosOf(x, u);
      m.TRegister = NoNegativeZero(NormalizedResult(k, t * sc.cos));
      ShowResult(k, NormalizedResult(k, t * sc.sin));
      return;
    }
    const double r = Checked(std::sqrt(Checked(t * t + x * x)));
    if (r == 0) return;
    double a;
    if (t == 0) {
      a = x < 0 ? -kPi / 2 : kPi / 2;
    } else {
      a = std::atan(x / t);
      if (t < 0) a += kPi;
    }
    if (a < 0) a += 2 * kPi;
    a = NormalizedResult(k, a);
    const double angle = FromRadians(k, a, u);
    m.TRegister = r;
    ShowResult(k, angle);
  });
}

void SineKey(Korva& k) {
  const bool inv = BeginFunction(k);
  if (inv) ClearInv(k);
  const double x = k.machine.XRegister;
  const AngleUnit u = CurrentAngleUnit(k);
  TrapCalculatorErrors(k, [&] {
    if (!inv) {
      ShowResult(k, NormalizedResult(k, SinCosOf(x, u).sin));
      return;
    }
    if (std::fabs(x) > 1) throw CalculatorError();
    if (std::fabs(x) == 1) {
      ShowResult(k, x * QuarterTurn(u));
      return;
    }
    ShowResult(k, FromRadians(k, std::atan(x / std::sqrt(1 - x * x)), u));
  });
}

void CosineKey(Korva& k) {
  const bool inv = BeginFunction(k);
  if (inv) ClearInv(k);
  const double x = k.machine.XRegister;
  const AngleUnit u = CurrentAngleUnit(k);
  TrapCalculatorErrors(k, [&] {
    if (!inv) {
      ShowResult(k, NormalizedResult(k, SinCosOf(x, u).cos));
      return;
    }
    if (std::fabs(x) > 1) throw CalculatorError();
    if (x == -1) {
      ShowResult(k, 2 * QuarterTurn(u));
    } else if (x == 1) {
      ShowResult(k, 0);
    } else {
      ShowResult(k, FromRadians(k, std::atan(-x / std::sqrt(1 - x * x)) + kPi / 2, u));
    }
  });
}

void TangentKey(Korva& k) {
  const bool inv = BeginFunction(k);
  if (inv) ClearInv(k);
  const double x = k.machine.XRegister;
  const AngleUnit u = CurrentAngleUnit(k);
  TrapCalculatorErrors(k, [&] {
    if (inv) {
      ShowResult(k, FromRadians(k, std::atan(x), u));
      return;
    }
    if (u == AngleUnit::Radians) {
      ShowResult(k, x == NormalizeResultDigits(k, 2 * kPi) ? 0 : NormalizedResult(k, std::tan(x)));
      return;
    }
    // Exactly reduced to -90..90 degrees (-100..100 grads): a quarter turn either way has no
    // tangent, half a quarter turn has exactly 1 or -1.
    const double quarter = QuarterTurn(u);
    const double r = std::remainder(x, 2 * quarter);
    if (std::fabs(r) == quarter) throw CalculatorError();
    if (r == 0) {
      ShowResult(k, 0);
    } else if (std::fabs(r) == quarter / 2) {
      ShowResult(k, r < 0 ? -1 : 1);
    } else {
      ShowResult(k, NormalizedResult(k, std::tan(ToRadians(r, u))));
    }
  });
}

void DegModeKey(Korva& k) { SetAngleUnit(k, AngleUnit::Degrees); }
void RadModeKey(Korva& k) { SetAngleUnit(k, AngleUnit::Radians); }
void GradModeKey(Korva& k) { SetAngleUnit(k, AngleUnit::Grads); }

void FactorialInstruction(Korva& k) {
  RpnSaveLastX(k);
  const double x = k.machine.XRegister;
  TrapCalculatorErrors(k, [&] {
    if (!(x >= 0 && x <= 69)) throw CalculatorError();
    double product = 1;
    for (double c = 2; c <= x; ++c) product *= c;
    ShowResult(k, NormalizedResult(k, product));
  });
}

void RandomNumberInstruction(Korva& k) {
  MachineState& m = k.machine;
  // Single precision, as the calculator's generator gives; never 1.
  float r = static_cast<float>(k.host.Random());
  if (!(r >= 0.0f && r < 1.0f)) r = r >= 1.0f ? std::nextafter(1.0f, 0.0f) : 0.0f;
  const double x = m.XRegister, t = m.TRegister;
  if (x == 0 || x <= t) {
    m.XRegister = r;
  } else {
    m.XRegister = std::floor((x - t + 1) * static_cast<double>(r) + t);
  }
  DisplayNumber(k, m.XRegister);
  // A shown register panel follows the draw at once, with the listing beside it.
  if (k.host.IsPanelShown("TraceReg")) CallHook(k.hooks.RefreshRegisterPanel, k);
  k.changes.Touch(View::Registers);
  EndNumberEntry(k);
}

}  // namespace korva
