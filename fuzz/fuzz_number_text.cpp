// Number text: any text read as a number with either separator, and any double (the
// input's first eight bytes) written and read back.
#include <cmath>
#include <cstring>

#include "base/number_rules.h"
#include "fuzz_support.h"
#include "machine/number_text.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  for (char separator : {'.', ','}) {
    if (auto v = NumberTextValue(text, separator)) Require(std::isfinite(*v));
    if (auto v = ParseLocaleNumber(text, separator)) Require(std::isfinite(*v));
  }
  if (size < sizeof(double)) return 0;
  double v = 0;
  std::memcpy(&v, data, sizeof v);
  (void)NearestEven16(v);
  (void)WholePart16(v);
  if (!std::isfinite(v)) return 0;
  // Every number text the program writes reads back.
  for (char separator : {'.', ','}) {
    Require(NumberTextValue(NumberText(v, separator), separator).has_value());
    Require(NumberTextValue(PlainNumberText(v, separator), separator).has_value());
  }
  (void)NormalizeResultDigits(v, false);
  (void)IntegerPartOfNumber(v);
  const int decimals = size > sizeof v ? static_cast<int>(data[sizeof v] % 24) - 4 : 2;
  (void)RoundHalfUp(v, decimals);
  (void)Pow10(decimals * 20);
  return 0;
}
