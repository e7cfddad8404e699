#include "machine/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "core/korva.h"

namespace korva {

namespace {

// |v| with 15 significant digits: the digits without trailing zeros and the power of ten
// of the first one (1.5E+20 gives "15" and 20). Zero gives "0" and 0.
struct Decimal15 {
  std::string digits;
  int exponent = 0;
};

Decimal15 ToDecimal15(double v) {
  std::array<char, 48> buf{};
  const char* end =
      std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific, 14).ptr;
  // "d.dddddddddddddde+XX"
  Decimal15 d;
  d.digits.push_back(buf[0]);
  d.digits.append(buf.data() + 2, 14);
  std::from_chars(buf.data() + 18, end, d.exponent);
  if (buf[17] == '-') d.exponent = -d.exponent;
  // Next to the largest double the digits round past it, to a text that reads as no
  // number: they are cut there instead, so that every text written reads back.
  double back = 0;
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

std::string PlainDigits(const Decimal15& d, char separator) {
  const int len = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    return std::string("0") + separator + std::string(static_cast<size_t>(-d.exponent - 1), '0') +
           d.digits;
  }
  const int whole = d.exponent + 1;
  if (len <= whole) return d.digits + std::string(static_cast<size_t>(whole - len), '0');
  return d.digits.substr(0, static_cast<size_t>(whole)) + separator +
         d.digits.substr(static_cast<size_t>(whole));
}

// A text for a value that cannot be a number on this calculator; never "inf" or "nan".
std::string NonFiniteText(double v, char separator) {
  std::string t = std::string("9") + separator + "9999999E+99";
  return std::signbit(v) && !std::isnan(v) ? "-" + t : t;
}

// The value of a text that the cleaning built itself; "" reads 0.
double ValueOf(const std::string& text) {
  if (text.empty()) return 0;
  return NumberTextValue(text).value_or(0);
}

}  // namespace

double Pow10(int n) {
  static constexpr std::array<double, 23> kExact{
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (n >= 0 && n < static_cast<int>(kExact.size())) return kExact[static_cast<size_t>(n)];
  return std::pow(10.0, n);
}

double RoundHalfUp(double v, int n) {
  const double scale = Pow10(n);
  return std::floor(v * scale + 0.5) / scale;
}

std::string NumberText(double v, char separator) {
  if (!std::isfinite(v)) return NonFiniteText(v, separator);
  const Decimal15 d = ToDecimal15(v);
  if (d.digits == "0") return "0";
  std::string text = v < 0 ? "-" : "";
  if (d.exponent >= 15 || d.exponent < -4) {
    text += d.digits[0];
    if (d.digits.size() > 1) text += separator + d.digits.substr(1);
    text += d.exponent < 0 ? "E-" : "E+";
    const int e = std::abs(d.exponent);
    if (e < 10) text += '0';
    text += std::to_string(e);
    return text;
  }
  return text + PlainDigits(d, separator);
}

std::string NumberText(const Korva& k, double v) { return NumberText(v, k.shell.DecimalSeparator); }

std::string PlainNumberText(double v, char separator) {
  if (!std::isfinite(v)) return NonFiniteText(v, separator);
  const Decimal15 d = ToDecimal15(v);
  if (d.digits == "0") return "0";
  return (v < 0 ? "-" : "") + PlainDigits(d, separator);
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
    mantissa = mantissa.substr(0, 15);
    const double power = std::pow(10.0, ValueOf(exponent));
    return negativeExponent ? sign * ValueOf(mantissa) / power : sign * ValueOf(mantissa) * power;
  }

  double sign = 1;
  if (t[0] == '-') {
    sign = -1;
    t.erase(0, 1);
  }
  if (t.find('.') == std::string::npos) return v;
  if (t[0] == '0') t.erase(0, 1);
  const size_t whole = t.find('.');  // integer digits before the separator
  std::string d = t.substr(0, whole) + t.substr(whole + 1);
  d = d.substr(0, 14);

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
  if (result.size() > 14) result.resize(14);
  return sign * ValueOf(result);
}

double IntegerPartOfNumber(double v) {
  const double r = NumberTextValue(NumberText(v)).value_or(v);
  if (r == std::floor(r)) return v;
  return std::trunc(r);
}

}  // namespace korva
