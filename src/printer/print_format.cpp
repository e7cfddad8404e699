#include "printer/print_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "instructions/op_handlers.h"
#include "machine/display.h"
#include "machine/number_text.h"
#include "core/korva.h"

namespace korva {

namespace {

bool FixOn(const PrinterNumberModes& m) { return m.fixDigits >= 0 && m.fixDigits <= 8; }

// The first 12 characters of t, right-aligned in the number field.
std::string RightAligned(std::string t) {
  const std::size_t width = kNumberFieldWidth;
  if (t.size() > width) t.resize(width);
  return std::string(width - t.size(), ' ') + t;
}

// floor((v + half a unit of the n-th decimal) * 10^n) / 10^n: v rounded at n decimals,
// halves upward, as the printer rounds (n may be negative: tens, hundreds).
double RoundUpAt(double v, int n) {
  const double scale = Pow10(n);
  return std::floor((v + 0.5 / scale) * scale) / scale;
}

// The fixed notation of x. `leadingSeparator`: a value below 1 whose digits fill the field
// loses its "0" to keep one more decimal (PRT writes one third as a point and ten threes).
std::string FixedNumberField(double x, const PrinterNumberModes& m, bool leadingSeparator) {
  const char sep = m.separator;
  const int n = m.fixDigits;
  const double r = FixOn(m) ? RoundUpAt(x, n) : x;
  const double a = std::fabs(r);
  std::string t = PlainNumberText(a, sep).substr(0, kNumberFieldWidth);
  if (const std::size_t s = t.find(sep); s != std::string::npos) {
    const int p = static_cast<int>(s) + 1;
    if (leadingSeparator && p == 2 && t[0] == '0' && t.size() == kNumberFieldWidth && t[11] != '0') {
      t = PlainNumberText(RoundUpAt(a, 10), sep).substr(1);
    } else {
      // The digits, the separator and the decimals in at most 11 characters.
      t = PlainNumberText(RoundUpAt(a, 11 - p), sep);
    }
  }
  if (x < 0) t.insert(t.begin(), '-');
  if (FixOn(m)) {
    const int length = static_cast<int>(t.size());
    if (const std::size_t s = t.find(sep); s != std::string::npos) {
      const int decimals = length - static_cast<int>(s) - 1;
      if (n < decimals && n + length - decimals < kNumberFieldWidth) {
        t.resize(s + 1 + static_cast<std::size_t>(n));
      } else if (decimals < n) {
        t.append(static_cast<std::size_t>(n - decimals), '0');
      }
    } else if (n + length < kNumberFieldWidth - 1) {
      // A longer whole number gets neither the separator nor the zeros.
      t += sep;
      t.append(static_cast<std::size_t>(n), '0');
    }
  }
  return RightAligned(std::move(t));
}

// The magnitudes of the mantissa and the exponent.
struct MantissaExponent {
  double mantissa = 0;
  int exponent = 0;
};

// As the scientific display computes them for x; while an exponent is being keyed (when
// `entered` allows it), as keyed.
MantissaExponent ScientificParts(double x, const PrinterNumberModes& m, bool entered) {
  if (entered && m.sciMantissa != 0) return {std::fabs(m.sciMantissa), std::abs(m.sciExponent)};
  const ScientificForm f = ScientificFormOf(x, m.eng, FixOn(m) && m.fixDigits <= 7 ? m.fixDigits : 7);
  if (f.overflow) return {9.9999999, 99};  // no exponent of three digits: the error value's
  return {f.mantissa, f.exponent};
}

// Sign, mantissa (its first mantissaChars characters), the exponent's sign (a blank from 1
// up) and its two digits: -1.2-04, 1.2345 04.
std::string ScientificText(double x, MantissaExponent parts, std::size_t mantissaChars, char sep) {
  std::string s = x < 0 ? "-" : "";
  s += PlainNumberText(parts.mantissa, sep).substr(0, mantissaChars);
  s += std::fabs(x) >= 1 ? ' ' : '-';
  if (parts.exponent < 10) s += '0';
  s += std::to_string(parts.exponent);
  return s;
}

constexpr std::size_t kShortMantissa = 8;

}  // namespace

PrinterNumberModes PrinterNumberModesOf(const Korva& k) {
  const MachineState& m = k.machine;
  PrinterNumberModes modes;
  modes.fixDigits = m.FixDigits;
  modes.scientificDisplay = m.EeMode;
  modes.eng = EngNotation(k);
  modes.separator = k.shell.DecimalSeparator;
  modes.sciMantissa = m.SciMantissa;
  modes.sciExponent = m.SciExponent;
  return modes;
}

bool InPrinterFixedRange(double x) {
  const double a = std::fabs(x);
  return x == 0 || (a >= 1e-9 && a <= 1e10 - 1);
}

bool PrtWritesFixed(double x, const PrinterNumberModes& modes) {
  return x == 0 || (!modes.scientificDisplay && InPrinterFixedRange(x));
}

PrintedValue PrtFixedLine(double x, const PrinterNumberModes& modes) {
  const std::string field = FixedNumberField(x, modes, true);
  return {std::string(6, ' ') + field, field + "  "};
}

PrintedValue PrtScientificLine(double x, const PrinterNumberModes& modes) {
  const std::string s = ScientificText(x, ScientificParts(x, modes, false), std::string::npos, modes.separator);
  return {std::string(3, ' ') + s, s + "  "};
}

std::string TraceNumberField(double x, const PrinterNumberModes& modes) {
  const double a = std::fabs(x);
  if ((modes.eng && a >= 1 && a < 1000) ||
      (InPrinterFixedRange(x) && (!modes.scientificDisplay || modes.sciMantissa == 0))) {
    return FixedNumberField(x, modes, false);
  }
  return RightAligned(ScientificText(x, ScientificParts(x, modes, true), kShortMantissa, modes.separator));
}

std::string Op06ValueField(double x, const PrinterNumberModes& modes) {
  const char sep = modes.separator;
  const double a = std::fabs(x);
  if ((x != 0 && modes.scientificDisplay) || a < 1e-9 || a > 1e10 - 1) {
    return ScientificText(x, ScientificParts(x, modes, true), kShortMantissa, sep);
  }
  std::string t = PlainNumberText(a, sep);
  if (x < 0) t.insert(t.begin(), '-');
  return RightAligned(CutValueText(std::move(t), x < 0, modes));
}

std::string CutValueText(std::string t, bool negative, const PrinterNumberModes& modes) {
  const char sep = modes.separator;
  if (FixOn(modes)) {
    const auto n = static_cast<std::size_t>(modes.fixDigits);
    const std::size_t s = t.find(sep);
    if (s == std::string::npos) {
      t += sep;
      t.append(n, '0');
    } else {
      // Cut, not rounded, then filled with zeros.
      t.resize(std::min(t.size(), s + 1 + n));
      t.append(s + 1 + n - t.size(), '0');
    }
  }
  return CutToPrinterDigits(std::move(t), negative, sep);
}

std::string CutToPrinterDigits(std::string t, bool negative, char separator) {
  if (t.size() > 10) {
    const bool hasSeparator = t.find(separator) != std::string::npos;
    if (hasSeparator) t.resize(negative && t.size() > 11 ? 12 : 11);
    else t.resize(negative ? 11 : 10);
  }
  return t;
}

std::string FormatXForPrinter(Korva& k) { return TraceNumberField(k.machine.XRegister, PrinterNumberModesOf(k)); }

}  // namespace korva
