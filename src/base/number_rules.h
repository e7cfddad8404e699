// Number rules shared by every layer: reading a number as the locale writes it, without the
// C locale, and the conversions of a value to a 16-bit whole number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korva {

// The value when the text is numeric in the locale's sense: spaces and tabs around it, an
// optional sign, digits with at most one decimal separator (the one given), an optional
// exponent (e or E, a sign, digits). Nothing when it does not read or is not finite.
std::optional<double> ParseLocaleNumber(std::string_view text, char decimalSeparator);

// The shortest text that ParseLocaleNumber reads back as v (finite v), with the decimal
// separator given: "16", "12.5", "1e+20". Never the C locale's.
std::string LocaleNumberText(double v, char decimalSeparator);

// To the nearest whole number, halves to the even one, when it fits in 16 bits
// (-32768..32767); nothing otherwise (and for NaN).
std::optional<int> NearestEven16(double v);

// The whole part towards minus infinity when it fits in 16 bits; nothing otherwise.
std::optional<int> WholePart16(double v);

}  // namespace korva
