#include "machine/registers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "instructions/step_space.h"
#include "machine/calculator_error.h"
#include "machine/function_keys.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "base/text_codec.h"
#include "core/korva.h"

namespace korva {

namespace {

constexpr std::size_t kMantissaDigits = 13;
constexpr std::size_t kImageLength = 16;


void CheckIndex(int i) {
  if (i < 0 || i >= kDataRegisters) throw CalculatorError();
}

}  // namespace

namespace {

// An image as numbers: the 13 mantissa digits as a whole number (0 for zero), the exponent's
// two digits and the two signs.
struct ImageDigits {
  std::uint64_t mantissa = 0;
  int exponent = 0;
  bool negative = false;
  bool exponentNegative = false;
};

// The image of v from its 15-digit decimal, the digits cut (never rounded) to 13. From 1 up
// to 10 a value with a fraction carries the negative exponent sign with exponent 00.
ImageDigits ImageOf(const Decimal15& d) {
  ImageDigits image;
  if (d.digits == 0) return image;
  image.mantissa = d.count > static_cast<int>(kMantissaDigits)
                       ? d.digits / kPowersOfTen[static_cast<std::size_t>(d.count) - kMantissaDigits]
                       : d.digits * kPowersOfTen[kMantissaDigits - static_cast<std::size_t>(d.count)];
  image.exponent = std::abs(d.exponent);
  image.negative = d.negative;
  image.exponentNegative = d.exponent < 0 || (d.exponent == 0 && d.count > 1);
  return image;
}

ImageDigits CheckedImageOf(double v) {
  if (!std::isfinite(v)) throw CalculatorError();
  const ImageDigits image = ImageOf(ToDecimal15(v));
  if (image.exponent > 99) throw CalculatorError();
  return image;
}

std::string ImageText(const ImageDigits& image) {
  std::string text(kImageLength, '0');
  std::uint64_t m = image.mantissa;
  for (std::size_t i = kMantissaDigits; i-- > 0;) {
    text[i] = static_cast<char>('0' + m % 10);
    m /= 10;
  }
  text[13] = static_cast<char>('0' + image.exponent / 10);
  text[14] = static_cast<char>('0' + image.exponent % 10);
  text[15] = static_cast<char>('0' + (image.negative ? 2 : 0) + (image.exponentNegative ? 4 : 0));
  return text;
}

// What the image reads back as: d1.d2..d13 x 10^exponent.
double ImageValue(const ImageDigits& image) {
  if (image.mantissa == 0) return 0;
  const int exponent = image.exponentNegative ? -image.exponent : image.exponent;
  return DecimalToDouble(image.mantissa, exponent - static_cast<int>(kMantissaDigits) + 1, image.negative);
}

}  // namespace

std::string RegisterImage(double v) { return ImageText(CheckedImageOf(v)); }

double RegisterImageValue(std::string_view image) {
  if (image.size() > kImageLength) image = image.substr(0, kImageLength);
  std::size_t first = 0, last = image.size();
  while (first < last && image[first] == ' ') ++first;
  while (last > first && image[last - 1] == ' ') --last;
  if (first == last) return 0;
  for (std::size_t i = first; i < last; ++i) {
    if (!IsAsciiDigit(image[i])) return 0;
  }
  auto at = [&](std::size_t i) { return i < image.size() && IsAsciiDigit(image[i]) ? image[i] : '0'; };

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
  return k.machine.DataRegisters[static_cast<std::size_t>(i)].value;
}

void WriteDataRegister(Korva& k, int i, double v) {
  CheckIndex(i);
  DataRegister& r = k.machine.DataRegisters[static_cast<std::size_t>(i)];
  if (std::fabs(v) < 1e13 && IsShortWholeNumber(v)) {
    // A whole number of up to 13 digits is its own image (zero without its sign): the
    // counters of a loop are stored without working out their digits.
    r.value = v == 0 ? 0.0 : v;
    r.exponentNegative = false;
  } else {
    const ImageDigits image = CheckedImageOf(v);
    r.value = ImageValue(image);
    r.exponentNegative = image.exponentNegative;
  }
  r.rawBytes = 0;
  k.changes.Touch(View::Registers);
}

namespace {

void StoreRawImage(DataRegister& r, std::string_view image) {
  const std::string text = FixedText(image, kImageLength);
  // Sixteen characters of four bytes at most fit; the cut only guards against bytes that
  // are not UTF-8.
  const std::size_t bytes = std::min(text.size(), r.raw.size());
  std::copy_n(text.begin(), bytes, r.raw.begin());
  r.rawBytes = static_cast<unsigned char>(bytes);
  r.value = RegisterImageValue(text);
  r.exponentNegative = false;
}

}  // namespace

void WriteDataRegisterImage(Korva& k, int i, std::string_view image) {
  CheckIndex(i);
  StoreRawImage(k.machine.DataRegisters[static_cast<std::size_t>(i)], image);
  k.changes.Touch(View::Registers);
}

std::string DataRegisterImage(const DataRegister& r) {
  if (r.HoldsRawImage()) return std::string(r.RawImage());
  // The value holds the 13 digits exactly: its 15-digit decimal gives them back.
  ImageDigits image = ImageOf(ToDecimal15(r.value));
  image.exponentNegative = image.mantissa != 0 && r.exponentNegative;
  return ImageText(image);
}

DataRegister DataRegisterOfImage(std::string_view image) {
  DataRegister r;
  r.value = RegisterImageValue(image);
  r.exponentNegative = image.size() == kImageLength && IsAsciiDigit(image[15]) && ((image[15] - '0') & 4) != 0;
  if (DataRegisterImage(r) == image) return r;
  StoreRawImage(r, image);
  return r;
}

std::string DataRegisterImage(const Korva& k, int i) {
  CheckIndex(i);
  return DataRegisterImage(k.machine.DataRegisters[static_cast<std::size_t>(i)]);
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
