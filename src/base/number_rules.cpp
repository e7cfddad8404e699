/*
 * Reads and writes numbers with from_chars and to_chars, which ignore the C locale, and swaps the
 * caller's decimal separator in or out by hand. Reading copies the accepted characters into a
 * canonical text while checking the grammar, then converts that text. The 16-bit conversions round
 * first and share one range check.
 */
#include "base/number_rules.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "base/text_codec.h"

namespace korva {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::optional<int> In16Bits(double whole) {
  // Written as a negated range so that NaN, for which both comparisons are false, is refused; the
  // check precedes the cast, which is undefined for values an int cannot hold.
  if (!(whole >= -32768 && whole <= 32767)) return std::nullopt;
  return static_cast<int>(whole);
}

}  // namespace

std::string LocaleNumberText(double v, char decimalSeparator) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, res.ptr);
  for (char& c : s)
    if (c == '.') c = decimalSeparator;
  return s;
}

std::optional<double> ParseLocaleNumber(std::string_view text, char decimalSeparator) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  const std::string_view t = text.substr(b, e - b);

  std::size_t i = 0;
  bool negative = false;
  // The sign stays out of the canonical text because from_chars refuses a leading '+'.
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  // The number rewritten in the form from_chars reads, with '.' as the point.
  std::string canonical;
  int digits = 0;
  while (i < t.size() && IsAsciiDigit(t[i])) {
    canonical += t[i++];
    ++digits;
  }
  if (i < t.size() && t[i] == decimalSeparator) {
    canonical += '.';
    ++i;
    while (i < t.size() && IsAsciiDigit(t[i])) {
      canonical += t[i++];
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    canonical += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) canonical += t[i++];
    int expDigits = 0;
    while (i < t.size() && IsAsciiDigit(t[i])) {
      canonical += t[i++];
      ++expDigits;
    }
    if (expDigits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  double v = 0;
  const char* end = canonical.data() + canonical.size();
  const auto res = std::from_chars(canonical.data(), end, v);
  if (res.ec != std::errc() || res.ptr != end || !std::isfinite(v)) return std::nullopt;
  return negative ? -v : v;
}

std::optional<int> NearestEven16(double v) {
  double r = std::floor(v);
  const double rest = v - r;
  // 2.5 has floor 2, already even, and stays 2; -2.5 has floor -3, odd, and becomes -2.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  return In16Bits(r);
}

std::optional<int> WholePart16(double v) { return In16Bits(std::floor(v)); }

}  // namespace korva
