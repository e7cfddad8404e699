// The text of a number as the calculator writes and reads it, and the cleaning of
// computed results.
//
// The text has at most 15 significant digits, trailing zeros dropped, no separator for a
// whole value, a "0" before the separator below 1 and a leading "-" for negative values.
// From 1E15 up and below 1E-4 it takes the exponent form: mantissa, "E", sign and at least
// two exponent digits (1.5E+20, 1E-05). What the user sees uses the locale's separator;
// the versions taking a separator let internal work use ".", with identical results.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korva {

class Korva;

// 10^0 .. 10^19 as whole numbers.
inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// A finite value with 15 significant digits, as its text holds them: |v| is
// digits x 10^(exponent - count + 1), the digits without trailing zeros (1.5E+20 gives 15, 2
// digits, exponent 20). Zero is 0, one digit, exponent 0. Every routine of this file works
// from it, so that numbers never go through text where no one reads the text.
struct Decimal15 {
  std::uint64_t digits = 0;
  int count = 1;      // significant digits, 1..15
  int exponent = 0;   // power of ten of the first digit
  bool negative = false;
  bool operator==(const Decimal15&) const = default;
};

// v is a whole number of at most 15 digits (-0 included): its own decimal, text and rounding.
inline bool IsShortWholeNumber(double v) {
  return std::fabs(v) < 1e15 && static_cast<double>(static_cast<std::int64_t>(v)) == v;
}

// v rounded to 15 significant digits, ties to even on its exact binary value; the digits
// next to the largest double are cut instead of rounded past it, so that every text
// written reads back. Precondition: v is finite.
Decimal15 ToDecimal15(double v);

// The double nearest to digits x 10^scale (as reading its text gives), negated when asked.
double DecimalToDouble(std::uint64_t digits, int scale, bool negative = false);

// v as its text reads back: rounded to 15 significant digits. A value that is not finite
// gives what its text 9.9999999E+99 reads.
double RoundTo15(double v);

std::string NumberText(double v, char separator = '.');
std::string NumberText(const Korva& k, double v);

// The same digits, never in exponent form (0.0000000015, 12300000000000000000).
std::string PlainNumberText(double v, char separator = '.');

// PlainNumberText(v) with the separator ".", cut to the size of `out`, which holds it.
std::string_view PlainNumberTextCut(double v, std::span<char> out);

// The value of a number text (blanks around it allowed, "12." reads 12); nothing when the
// text does not read as a finite number.
std::optional<double> NumberTextValue(std::string_view text, char separator = '.');
std::optional<double> NumberTextValue(const Korva& k, std::string_view text);

// Removes floating-point noise from a computed result (0.1 + 0.2 gives 0.3, 12.99999999999
// gives 13), working on its text. Every value passes unchanged while the scientific display
// is on, and so does a value whose text has no separator.
double NormalizeResultDigits(const Korva& k, double v);
double NormalizeResultDigits(double v, bool scientificDisplay);

// The whole part of v read with 15 significant digits, truncated toward zero; a value that
// reads as whole (a hair below an integer included) is returned as it is.
double IntegerPartOfNumber(double v);

// 10 to the power n; exact from 10^0 to 10^22.
double Pow10(int n);

// Int(v * 10^n + 0.5) / 10^n: v rounded to n decimals, halves upward (so -2.5 gives -2).
double RoundHalfUp(double v, int n);

}  // namespace korva
