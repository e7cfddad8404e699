#include "machine/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "core/korva.h"

namespace korva {

namespace {

constexpr std::array<double, 23> kExactPow10{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::uint64_t kTwo53 = 1ULL << 53;

// x rounded to a whole number, ties to even (the rounding of the addition); 0 <= x < 2^52.
double RoundHalfEven(double x) {
  constexpr double kTwo52 = 4503599627370496.0;
  return (x + kTwo52) - kTwo52;
}

// The digits of a whole number without trailing zeros, and how many remain.
template <int Zeros>
void DropZeros(std::uint64_t& digits, int& count) {
  constexpr std::uint64_t p = kPowersOfTen[Zeros];
  if (count > Zeros && digits % p == 0) {
    digits /= p;
    count -= Zeros;
  }
}

void DropTrailingZeros(std::uint64_t& digits, int& count) {
  if (digits % 10 != 0) return;
  // By 8, 4, 2 and 1 zeros (constant divisors): fewer than 16 come off in four tests.
  DropZeros<8>(digits, count);
  DropZeros<4>(digits, count);
  DropZeros<2>(digits, count);
  DropZeros<1>(digits, count);
}

// The exact rounding for the usual magnitudes (1E-8 up to 1E+37): the power of ten that
// brings a to 15 whole digits is exact there, so a * 10^k (or a / 10^-k) is one rounded
// operation; its rounding to a whole number is then exact except where it lands on a half,
// and there the sign of the operation's own error (an fma) decides. False outside the range.
bool FastDecimal15(double a, Decimal15& d) {
  if (!(a >= 1e-8 && a < 1e37)) return false;
  const int binaryExponent = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7FF) - 1023;
  int e = (binaryExponent * 1233) >> 12;  // about floor(log10 a), one off at most
  for (int tries = 0; tries < 3; ++tries) {
    const int k = 14 - e;
    if (k > 22 || k < -22) return false;
    const double p = kExactPow10[static_cast<std::size_t>(k >= 0 ? k : -k)];
    const double scaled = k >= 0 ? a * p : a / p;
    if (scaled >= 2e15) {
      ++e;
      continue;
    }
    if (scaled < 9e13) {
      --e;
      continue;
    }
    double r = RoundHalfEven(scaled);
    const double off = scaled - r;
    if (off == 0.5 || off == -0.5) {
      // scaled sits on a half: the exact value is above it, on it or below it.
      const double error = k >= 0 ? std::fma(a, p, -scaled) : std::fma(-scaled, p, a);
      if (off == 0.5 && error > 0) r += 1;
      if (off == -0.5 && error < 0) r -= 1;
    }
    if (r > 1e15) {
      ++e;
      continue;
    }
    if (r < 1e14) {
      --e;
      continue;
    }
    if (r == 1e15) {
      d.digits = 1;
      d.count = 1;
      d.exponent = e + 1;
      return true;
    }
    d.digits = static_cast<std::uint64_t>(r);
    d.count = 15;
    d.exponent = e;
    DropTrailingZeros(d.digits, d.count);
    return true;
  }
  return false;
}

// Every other magnitude through the library's exact shortest-free formatting.
Decimal15 SlowDecimal15(double a) {
  std::array<char, 48> buf{};
  const char* end = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific, 14).ptr;
  // "d.dddddddddddddde+XX"
  Decimal15 d;
  std::array<char, 15> digits{};
  digits[0] = buf[0];
  std::copy(buf.data() + 2, buf.data() + 16, digits.begin() + 1);
  std::from_chars(buf.data() + 18, end, d.exponent);
  if (buf[17] == '-') d.exponent = -d.exponent;
  // Next to the largest double the digits round past it, to a text that reads as no
  // number: they are cut there instead, so that every text written reads back.
  double back = 0;
  if (std::from_chars(buf.data(), end, back).ec == std::errc::result_out_of_range && d.exponent > 0) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
      if (*it != '0') {
        --*it;
        break;
      }
      *it = '9';
    }
  }
  for (const char c : digits) d.digits = d.digits * 10 + static_cast<std::uint64_t>(c - '0');
  d.count = 15;
  DropTrailingZeros(d.digits, d.count);
  if (d.digits == 0) d.exponent = 0;
  return d;
}

// The digit characters of d, first digit first, two at a time; returns how many.
int DigitChars(const Decimal15& d, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  std::uint64_t v = d.digits;
  int i = d.count;
  while (i >= 2) {
    const auto pair = static_cast<std::size_t>(v % 100) * 2;
    v /= 100;
    out[--i] = kPairs[pair + 1];
    out[--i] = kPairs[pair];
  }
  if (i == 1) out[0] = static_cast<char>('0' + v);
  return d.count;
}

// The plain digits of d (no sign), a character at a time to `put`, which answers false
// once it wants no more.
template <class Put>
void EmitPlainDigits(const Decimal15& d, char separator, Put&& put) {
  std::array<char, 16> ds{};
  const int len = DigitChars(d, ds.data());
  if (d.exponent < 0) {
    if (!put('0') || !put(separator)) return;
    for (int i = 0; i < -d.exponent - 1; ++i) {
      if (!put('0')) return;
    }
    for (int i = 0; i < len; ++i) {
      if (!put(ds[static_cast<std::size_t>(i)])) return;
    }
    return;
  }
  const int whole = d.exponent + 1;
  for (int i = 0; i < whole; ++i) {
    if (!put(i < len ? ds[static_cast<std::size_t>(i)] : '0')) return;
  }
  if (len <= whole || !put(separator)) return;
  for (int i = whole; i < len; ++i) {
    if (!put(ds[static_cast<std::size_t>(i)])) return;
  }
}

std::string PlainDigits(const Decimal15& d, char separator) {
  std::string out;
  EmitPlainDigits(d, separator, [&](char c) {
    out.push_back(c);
    return true;
  });
  return out;
}

// A text for a value that cannot be a number on this calculator; never "inf" or "nan".
std::string NonFiniteText(double v, char separator) {
  std::string t = std::string("9") + separator + "9999999E+99";
  return std::signbit(v) && !std::isnan(v) ? "-" + t : t;
}

// The value of digits chars[0..n) read as a whole number.
std::uint64_t WholeNumber(const char* chars, int n) {
  std::uint64_t v = 0;
  for (int i = 0; i < n; ++i) v = v * 10 + static_cast<std::uint64_t>(chars[i] - '0');
  return v;
}

}  // namespace

Decimal15 ToDecimal15(double v) {
  const double a = std::fabs(v);
  Decimal15 d;
  if (a == 0) return d;
  if (IsShortWholeNumber(a)) {
    // A whole number of up to 15 digits is its own decimal.
    d.digits = static_cast<std::uint64_t>(a);
    d.count = 1;
    while (d.count < 15 && d.digits >= kPowersOfTen[static_cast<std::size_t>(d.count)]) ++d.count;
    d.exponent = d.count - 1;
    while (d.digits % 10 == 0) {
      d.digits /= 10;
      --d.count;
    }
  } else if (!FastDecimal15(a, d)) {
    d = SlowDecimal15(a);
  }
  d.negative = v < 0;
  return d;
}

double DecimalToDouble(std::uint64_t digits, int scale, bool negative) {
  double v = 0;
  if (digits <= kTwo53 && scale >= -22 && scale <= 22) {
    // Both factors exact: one rounded operation gives the nearest double.
    const double p = kExactPow10[static_cast<std::size_t>(scale >= 0 ? scale : -scale)];
    v = scale >= 0 ? static_cast<double>(digits) * p : static_cast<double>(digits) / p;
  } else {
    std::array<char, 48> buf{};
    char* const last = buf.data() + buf.size();
    char* end = std::to_chars(buf.data(), last - 8, digits).ptr;
    *end = 'e';
    end = std::to_chars(end + 1, last, scale).ptr;
    if (std::from_chars(buf.data(), end, v).ec == std::errc::result_out_of_range) {
      v = scale > 0 ? HUGE_VAL : 0.0;
    }
  }
  return negative ? -v : v;
}

double RoundTo15(double v) {
  // A whole number of up to 15 digits is its own rounding (zero without its sign).
  if (IsShortWholeNumber(v)) return v == 0 ? 0.0 : v;
  if (!std::isfinite(v)) return std::signbit(v) && !std::isnan(v) ? -kErrorValue : kErrorValue;
  const Decimal15 d = ToDecimal15(v);
  return DecimalToDouble(d.digits, d.exponent - d.count + 1, d.negative);
}

double Pow10(int n) {
  if (n >= 0 && n < static_cast<int>(kExactPow10.size())) return kExactPow10[static_cast<size_t>(n)];
  return std::pow(10.0, n);
}

double RoundHalfUp(double v, int n) {
  const double scale = Pow10(n);
  return std::floor(v * scale + 0.5) / scale;
}

std::string NumberText(double v, char separator) {
  if (!std::isfinite(v)) return NonFiniteText(v, separator);
  const Decimal15 d = ToDecimal15(v);
  if (d.digits == 0) return "0";
  if (d.exponent >= 15 || d.exponent < -4) {
    std::array<char, 32> out{};
    std::size_t n = 0;
    if (d.negative) out[n++] = '-';
    std::array<char, 16> ds{};
    const int len = DigitChars(d, ds.data());
    out[n++] = ds[0];
    if (len > 1) {
      out[n++] = separator;
      for (int i = 1; i < len; ++i) out[n++] = ds[static_cast<std::size_t>(i)];
    }
    out[n++] = 'E';
    out[n++] = d.exponent < 0 ? '-' : '+';
    const int e = std::abs(d.exponent);
    if (e < 10) out[n++] = '0';
    n = static_cast<std::size_t>(std::to_chars(out.data() + n, out.data() + out.size(), e).ptr - out.data());
    return std::string(out.data(), n);
  }
  if (!d.negative) return PlainDigits(d, separator);
  return "-" + PlainDigits(d, separator);
}

std::string NumberText(const Korva& k, double v) { return NumberText(v, k.shell.DecimalSeparator); }

std::string PlainNumberText(double v, char separator) {
  if (!std::isfinite(v)) return NonFiniteText(v, separator);
  const Decimal15 d = ToDecimal15(v);
  if (d.digits == 0) return "0";
  return (d.negative ? "-" : "") + PlainDigits(d, separator);
}

std::string_view PlainNumberTextCut(double v, std::span<char> out) {
  std::size_t n = 0;
  auto put = [&](char c) {
    if (n >= out.size()) return false;
    out[n++] = c;
    return true;
  };
  if (!std::isfinite(v)) {
    for (const char c : NonFiniteText(v, '.')) {
      if (!put(c)) break;
    }
    return {out.data(), n};
  }
  const Decimal15 d = ToDecimal15(v);
  if (d.digits == 0) {
    put('0');
  } else if (!d.negative || put('-')) {
    EmitPlainDigits(d, '.', put);
  }
  return {out.data(), n};
}

std::optional<double> NumberTextValue(std::string_view text, char separator) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string t;
  t.reserve(text.size());
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') t.push_back('-');
    ++i;
  }
  bool digits = false, point = false, exponent = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      t.push_back(c);
    } else if (c == separator && !point && !exponent) {
      point = true;
      t.push_back('.');
    } else if ((c == 'E' || c == 'e') && digits && !exponent) {
      exponent = true;
      t.push_back('e');
      if (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-')) t.push_back(text[++i]);
      if (i + 1 >= text.size()) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> NumberTextValue(const Korva& k, std::string_view text) {
  return NumberTextValue(text, k.shell.DecimalSeparator);
}

double NormalizeResultDigits(const Korva& k, double v) {
  return NormalizeResultDigits(v, k.machine.EeMode);
}

double NormalizeResultDigits(double v, bool scientificDisplay) {
  if (scientificDisplay || !std::isfinite(v)) return v;
  // A whole value of up to 15 digits is its own text, without a separator.
  if (IsShortWholeNumber(v)) return v;
  // Works on the digits of v's text (15 significant digits), as the text would be cut.
  const Decimal15 d = ToDecimal15(v);
  if (d.digits == 0) return v;
  const double sign = d.negative ? -1 : 1;
  std::array<char, 40> ds{};

  if (d.exponent >= 15 || d.exponent < -4) {
    // The exponent form: the mantissa keeps its first 14 digits, the power of ten is
    // applied after.
    const int kept = std::min(d.count, 14);
    const std::uint64_t m = d.digits / kPowersOfTen[static_cast<std::size_t>(d.count - kept)];
    const double mantissa = DecimalToDouble(m, -(kept - 1));
    const double power = std::pow(10.0, static_cast<double>(std::abs(d.exponent)));
    return d.exponent < 0 ? sign * mantissa / power : sign * mantissa * power;
  }

  // A whole value has no separator and passes unchanged.
  if (d.count <= d.exponent + 1) return v;
  // The digits as written without the sign, the separator and a leading "0" (0.00123 gives
  // 00123), cut to 14; `whole` of them stand before the separator.
  const int whole = d.exponent >= 0 ? d.exponent + 1 : 0;
  int len = 0;
  for (int i = 0; i < -d.exponent - 1; ++i) ds[static_cast<std::size_t>(len++)] = '0';
  len += DigitChars(d, ds.data() + len);
  len = std::min(len, 14);

  auto run = [&](char c) {
    int n = 0;
    for (int i = whole; i < len && ds[static_cast<std::size_t>(i)] == c; ++i) ++n;
    return n;
  };
  double value = 0;
  if (run('0') > 9) {
    value = static_cast<double>(WholeNumber(ds.data(), whole));
  } else if (run('9') <= 9) {
    // The digits with the separator back, cut to 14 characters.
    const int chars = std::min(len + 1, 14);
    const int kept = whole < chars ? chars - 1 : chars;
    value = DecimalToDouble(WholeNumber(ds.data(), kept), -std::max(0, kept - whole));
  } else if (whole == 0) {
    value = 1;
  } else {
    value = static_cast<double>(WholeNumber(ds.data(), whole) + 1);
  }
  return sign * value;
}

double IntegerPartOfNumber(double v) {
  const double r = RoundTo15(v);
  if (r == std::floor(r)) return v;
  return std::trunc(r);
}

}  // namespace korva
