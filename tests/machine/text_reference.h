// The number routines as they first worked, on text through the library's formatting: kept
// to check that the routines working on digits give bit for bit the same results.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "machine/number_text.h"

namespace korva::reference {

// The point belongs after the first digit, so 12345.678 is "12345678" with exponent 4. The sign is
// not kept, and callers take it from the value itself.
struct TextDecimal {
  std::string digits;  // without trailing zeros; "0" for zero
  int exponent = 0;
};

// Needs a finite value. Fourteen decimals in scientific form put the first digit at index 0, the
// others at 2 to 15, the exponent's sign at 17 and its digits from 18. The sign is handled apart
// because from_chars does not accept a plus.
inline TextDecimal Decimal15Of(double v) {
  std::array<char, 48> buf{};
  const char* end =
      std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific, 14).ptr;
  TextDecimal d;
  d.digits.push_back(buf[0]);
  d.digits.append(buf.data() + 2, 14);
  std::from_chars(buf.data() + 18, end, d.exponent);
  if (buf[17] == '-') d.exponent = -d.exponent;
  double back = 0;
  // Rounding to 15 digits can carry the largest doubles past the range: 1.7976931348623157e308
  // becomes 1.79769313486232e308, which no longer reads back. The last digit is then lowered by
  // one, borrowing through zeros. The exponent test is needed because from_chars reports values
  // too small with the same error.
  if (std::from_chars(buf.data(), end, back).ec == std::errc::result_out_of_range && d.exponent > 0) {
    for (auto it = d.digits.rbegin(); it != d.digits.rend(); ++it) {
      if (*it != '0') {
        --*it;
        break;
      }
      *it = '9';
    }
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits == "0") d.exponent = 0;
  return d;
}

// 123 with exponent -3 becomes "0.00123", 12 with exponent 3 is filled up to "1200", and 12345678
// with exponent 4 is split into "12345.678".
inline std::string PlainDigits(const TextDecimal& d) {
  const int len = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
  const int whole = d.exponent + 1;
  if (len <= whole) return d.digits + std::string(static_cast<size_t>(whole - len), '0');
  return d.digits.substr(0, static_cast<size_t>(whole)) + "." + d.digits.substr(static_cast<size_t>(whole));
}

// Plain notation covers exponents -4 to 14, so 0.0001 stays plain while 0.00001 becomes "1E-05"
// and 1e15 becomes "1E+15". Negative zero gives "0", since zero returns before the sign is added,
// and NaN takes the positive overflow text.
inline std::string NumberText(double v) {
  if (!std::isfinite(v)) return std::signbit(v) && !std::isnan(v) ? "-9.9999999E+99" : "9.9999999E+99";
  const TextDecimal d = Decimal15Of(v);
  if (d.digits == "0") return "0";
  std::string text = v < 0 ? "-" : "";
  if (d.exponent >= 15 || d.exponent < -4) {
    text += d.digits[0];
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    text += d.exponent < 0 ? "E-" : "E+";
    const int e = std::abs(d.exponent);
    if (e < 10) text += '0';
    return text + std::to_string(e);
  }
  return text + PlainDigits(d);
}

inline std::string PlainNumberText(double v) {
  if (!std::isfinite(v)) return NumberText(v);
  const TextDecimal d = Decimal15Of(v);
  if (d.digits == "0") return "0";
  return (v < 0 ? "-" : "") + PlainDigits(d);
}

// Empty and unreadable texts both count as 0. The reading itself is done by NumberTextValue from
// number_text.h, not by a copy kept here.
inline double ValueOf(const std::string& text) {
  if (text.empty()) return 0;
  return NumberTextValue(text).value_or(0);
}

// Drops the last digits of a result and snaps it to a whole number when more than nine zeros or
// nines follow the point. Values in scientific notation are only cut.
inline double NormalizeResultDigits(double v) {
  if (!std::isfinite(v)) return v;
  std::string t = NumberText(v);
  const size_t e = t.find('E');
  if (e != std::string::npos) {
    std::string mantissa = t.substr(0, e);
    std::string exponent = t.substr(e + 1);
    double sign = 1;
    if (mantissa[0] == '-') {
      sign = -1;
      mantissa.erase(0, 1);
    }
    const bool negativeExponent = exponent[0] == '-';
    if (exponent[0] == '-' || exponent[0] == '+') exponent.erase(0, 1);
    // Fifteen characters are 14 digits and the point.
    mantissa = mantissa.substr(0, 15);
    const double power = std::pow(10.0, ValueOf(exponent));
    // A negative exponent divides by the positive power, since a power such as 10^-5 has no exact
    // double and multiplying by it could round differently.
    return negativeExponent ? sign * ValueOf(mantissa) / power : sign * ValueOf(mantissa) * power;
  }
  double sign = 1;
  if (t[0] == '-') {
    sign = -1;
    t.erase(0, 1);
  }
  if (t.find('.') == std::string::npos) return v;
  // Without its leading zero, 0.5 has an empty whole part, so whole is 0 and the digit string
  // starts at the first decimal.
  if (t[0] == '0') t.erase(0, 1);
  const size_t whole = t.find('.');
  std::string d = t.substr(0, whole) + t.substr(whole + 1);
  d = d.substr(0, 14);
  // Counts equal digits from the first decimal on. 5.00000000001 has ten zeros there and becomes
  // 5; 2.99999999999 has eleven nines and becomes 3.
  auto run = [&](char c) {
    size_t n = 0;
    for (size_t i = whole; i < d.size() && d[i] == c; ++i) ++n;
    return n;
  };
  std::string result;
  if (run('0') > 9) {
    result = d.substr(0, whole);
  } else if (run('9') <= 9) {
    result = d.substr(0, whole) + '.' + d.substr(std::min(whole, d.size()));
  } else if (whole == 0) {
    result = "1";
  } else {
    result = NumberText(ValueOf(d.substr(0, whole)) + 1);
  }
  // The point counts among the 14 characters, so 1.23456789012345 is first cut to 1.2345678901234
  // and here to 1.234567890123, which leaves 13 digits.
  if (result.size() > 14) result.resize(14);
  return sign * ValueOf(result);
}

// The 16-character register image of v, or nothing where it has none.
inline std::optional<std::string> RegisterImage(double v) {
  // This test must precede NumberText, which would turn an infinity into 9.9999999E+99, a number
  // that does have an image.
  if (!std::isfinite(v)) return std::nullopt;
  const std::string text = NumberText(v);
  if (text == "0") return "0000000000000000";
  const bool negative = text[0] == '-';
  std::string_view a(text);
  if (negative) a.remove_prefix(1);
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::string digits;
  int exponent = 0;
  bool exponentNegative = false;
  if (const std::size_t e = a.find('E'); e != std::string_view::npos) {
    for (char c : a.substr(0, e)) {
      if (digit(c)) digits.push_back(c);
    }
    exponent = std::atoi(std::string(a.substr(e + 1)).c_str());
    exponentNegative = exponent < 0;
    exponent = std::abs(exponent);
  } else if (a.size() == 1) {
    digits.push_back(a[0]);
  } else if (const std::size_t point = a.find('.'); a[0] != '0' && (point == std::string_view::npos || point > 1)) {
    // Reached with at least two whole digits: the point of 12345.678 is at index 5, giving
    // exponent 4.
    exponent = static_cast<int>((point == std::string_view::npos ? a.size() : point) - 1);
    for (char c : a) {
      if (digit(c)) digits.push_back(c);
    }
  } else {
    // Takes fractions below 1 and numbers with one whole digit and decimals. 5.5 keeps exponent 0
    // but still gets the negative-exponent sign; for 0.00123 the scan stops at index 4, giving
    // exponent 3.
    exponentNegative = true;
    std::size_t i = 0;
    if (a[0] == '0') {
      i = 2;
      while (i < a.size() && a[i] == '0') ++i;
      exponent = static_cast<int>(i - 1);
    }
    for (; i < a.size(); ++i) {
      if (digit(a[i])) digits.push_back(a[i]);
    }
  }
  if (exponent > 99) return std::nullopt;
  // Pads short numbers with zeros and cuts longer ones without rounding, so 2/3 ends in 6.
  digits.resize(13, '0');
  digits.push_back(static_cast<char>('0' + exponent / 10));
  digits.push_back(static_cast<char>('0' + exponent % 10));
  // -0.00123 adds 2 for its sign and 4 for its exponent, giving 6.
  digits.push_back(static_cast<char>('0' + (negative ? 2 : 0) + (exponentNegative ? 4 : 0)));
  return digits;
}

// The decimals of v written out in full.
inline int PlainDecimals(double v) {
  if (!std::isfinite(v)) return 11;  // "9.9999999E+99"
  const TextDecimal d = Decimal15Of(v);
  if (d.digits == "0") return 0;
  const std::string t = PlainDigits(d);
  const std::size_t p = t.find('.');
  return p == std::string::npos ? 0 : static_cast<int>(t.size() - p - 1);
}

}  // namespace korva::reference
