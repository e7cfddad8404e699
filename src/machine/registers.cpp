#include "machine/registers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "machine/calculator_error.h"
#include "machine/function_keys.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "core/korva.h"

namespace korva {

namespace {

constexpr std::size_t kMantissaDigits = 13;
constexpr std::size_t kImageLength = 16;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void CheckIndex(int i) {
  if (i < 0 || i >= kDataRegisters) throw CalculatorError();
}

}  // namespace

std::string RegisterImage(double v) {
  if (!std::isfinite(v)) throw CalculatorError();
  const std::string text = NumberText(v);
  if (text == "0") return kZeroRegisterImage;

  const bool negative = text[0] == '-';
  std::string_view a(text);
  if (negative) a.remove_prefix(1);

  std::string digits;
  int exponent = 0;
  bool exponentNegative = false;
  if (const std::size_t e = a.find('E'); e != std::string_view::npos) {
    for (char c : a.substr(0, e)) {
      if (IsDigit(c)) digits.push_back(c);
    }
    exponent = std::atoi(std::string(a.substr(e + 1)).c_str());
    exponentNegative = exponent < 0;
    exponent = std::abs(exponent);
  } else if (a.size() == 1) {
    digits.push_back(a[0]);  // the whole numbers 0..9
  } else if (const std::size_t point = a.find('.'); a[0] != '0' && (point == std::string_view::npos || point > 1)) {
    // 10 and more: the exponent counts the digits after the first one before the point.
    exponent = static_cast<int>((point == std::string_view::npos ? a.size() : point) - 1);
    for (char c : a) {
      if (IsDigit(c)) digits.push_back(c);
    }
  } else {
    // Below 10 with a fraction: the exponent is negative, even when it is 0.
    exponentNegative = true;
    std::size_t i = 0;
    if (a[0] == '0') {
      i = 2;  // "0."
      while (i < a.size() && a[i] == '0') ++i;
      exponent = static_cast<int>(i - 1);
    }
    for (; i < a.size(); ++i) {
      if (IsDigit(a[i])) digits.push_back(a[i]);
    }
  }
  if (exponent > 99) throw CalculatorError();

  digits.resize(kMantissaDigits, '0');
  std::string image = digits;
  image.push_back(static_cast<char>('0' + exponent / 10));
  image.push_back(static_cast<char>('0' + exponent % 10));
  image.push_back(static_cast<char>('0' + (negative ? 2 : 0) + (exponentNegative ? 4 : 0)));
  return image;
}

double RegisterImageValue(std::string_view image) {
  if (image.size() > kImageLength) image = image.substr(0, kImageLength);
  std::size_t first = 0, last = image.size();
  while (first < last && image[first] == ' ') ++first;
  while (last > first && image[last - 1] == ' ') --last;
  if (first == last) return 0;
  for (std::size_t i = first; i < last; ++i) {
    if (!IsDigit(image[i])) return 0;
  }
  auto at = [&](std::size_t i) { return i < image.size() && IsDigit(image[i]) ? image[i] : '0'; };

  const char signChar = at(15);
  const int sign = signChar <= '7' ? (signChar - '0') & 6 : 0;
  std::array<char, 24> text{};
  std::size_t n = 0;
  if (sign & 2) text[n++] = '-';
  text[n++] = at(0);
  text[n++] = '.';
  for (std::size_t i = 1; i < kMantissaDigits; ++i) text[n++] = at(i);
  text[n++] = 'e';
  if (sign & 4) text[n++] = '-';
  text[n++] = at(13);
  text[n++] = at(14);
  double value = 0;
  std::from_chars(text.data(), text.data() + n, value);
  return value;
}

int MapRegisterIndex(const Korva& k, int n) {
  const int last = k.program.partition.LastDataRegister;
  int i = n + k.machine.RegisterOffset;
  if (i > last) i -= last + 1;
  if (i < 0) i += last + 1;
  return i;
}

double ReadDataRegister(const Korva& k, int i) {
  CheckIndex(i);
  return RegisterImageValue(k.machine.DataRegisters[static_cast<std::size_t>(i)]);
}

void WriteDataRegister(Korva& k, int i, double v) {
  CheckIndex(i);
  k.machine.DataRegisters[static_cast<std::size_t>(i)] = RegisterImage(v);
  k.changes.Touch(View::Registers);
}

void ClearMemoriesKey(Korva& k) {
  ClearInv(k);
  // Through the mapping, so that whatever the offset every register of the partition is
  // cleared (numbers above it wrap onto it).
  TrapCalculatorErrors(k, [&] {
    for (int n = 0; n < kDataRegisters; ++n) WriteDataRegister(k, MapRegisterIndex(k, n), 0);
    EndNumberEntry(k);
  });
}

double ReadRegister(const Korva& k, int n) { return ReadDataRegister(k, MapRegisterIndex(k, n)); }

void WriteRegister(Korva& k, int n, double v) { WriteDataRegister(k, MapRegisterIndex(k, n), v); }

}  // namespace korva
