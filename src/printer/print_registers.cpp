/*
 * Turns numbers into ten-digit registers and registers into printed characters, two digits to a
 * character. A register that is not exactly ten digits yields no value, and both line builders
 * pass that on instead of returning part of a line.
 */
#include "printer/print_registers.h"

#include <cmath>

#include "base/text_codec.h"
#include "machine/number_text.h"

namespace korva {

namespace {

constexpr std::size_t kRegisterDigits = 10;


}  // namespace

std::optional<std::string> PrintRegisterCharacters(std::string_view digits) {
  if (digits.size() != kRegisterDigits) return std::nullopt;
  std::string characters;
  for (std::size_t i = 0; i < kRegisterDigits; i += 2) {
    if (!IsAsciiDigit(digits[i]) || !IsAsciiDigit(digits[i + 1])) return std::nullopt;
    // The pair is written tens first but the table takes units first: "13" is row 1, unit 3, an
    // "A".
    characters += PrinterCharTable(digits[i + 1] - '0', digits[i] - '0');
  }
  return characters;
}

std::string PrintRegisterDigitsOf(double x) {
  // Infinities and NaN have no digits to store and count as zero.
  std::string digits = std::isfinite(x) ? PlainNumberText(IntegerPartOfNumber(std::fabs(x))) : "0";
  if (digits.size() > kRegisterDigits) digits.resize(kRegisterDigits);
  // -42.7 gives "42", then "0000000042".
  return std::string(kRegisterDigits - digits.size(), '0') + digits;
}

std::optional<std::string> PrintRegistersLine(const std::array<std::string, 5>& registers) {
  std::string line;
  // Stops before the fifth register, which is not part of this line.
  for (std::size_t r = 0; r < 4; ++r) {
    const std::optional<std::string> characters = PrintRegisterCharacters(registers[r]);
    if (!characters) return std::nullopt;
    line += *characters;
  }
  return line;
}

std::optional<std::string> XWithRegister4Line(double x, const PrinterNumberModes& modes,
                                              std::string_view register4) {
  const std::optional<std::string> characters = PrintRegisterCharacters(register4);
  if (!characters) return std::nullopt;
  return Op06ValueField(x, modes) + "  " + *characters;
}

}  // namespace korva
