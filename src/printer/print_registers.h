// The printer's characters and the print registers: two-digit printer codes, the ten digits
// a register holds (five codes), and the lines OP 05 and OP 06 print from them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "printer/print_format.h"

namespace korva {

// The characters of the printer codes, one row per tens digit, units 0 to 9 (UTF-8). The
// codes use units and tens 0 to 7: units 8 and 9 repeat units 0 and 1 of the next tens, and
// tens 8 and 9 repeat tens 0 and 1.
inline constexpr std::array<std::array<std::string_view, 10>, 10> kPrinterCharRows{{
    {" ", "0", "1", "2", "3", "4", "5", "6", "7", "8"},
    {"7", "8", "9", "A", "B", "C", "D", "E", "-", "F"},
    {"-", "F", "G", "H", "I", "J", "K", "L", "M", "N"},
    {"M", "N", "O", "P", "Q", "R", "S", "T", ".", "U"},
    {".", "U", "V", "W", "X", "Y", "Z", "+", "x", "*"},
    {"x", "*", "$", "@", "e", "(", ")", ",", "\\", "%"},
    {"\\", "%", "|", "/", "=", "'", "x", "#", "\u00b2", "?"},
    {"\u00b2", "?", ":", "!", "\u00b6", "^", "{", "}", " ", "0"},
    {" ", "0", "1", "2", "3", "4", "5", "6", "7", "8"},
    {"7", "8", "9", "A", "B", "C", "D", "E", "-", "F"},
}};

// The character of a code by its units and tens digits (0..9 each).
constexpr std::string_view PrinterCharTable(int units, int tens) {
  return kPrinterCharRows[static_cast<std::size_t>(tens)][static_cast<std::size_t>(units)];
}

// A cleared print register: five blanks.
inline constexpr std::string_view kClearedPrintRegister = "0000000000";

// The five characters of a register of ten digits, pair by pair; nothing when it holds
// anything but ten digits (text typed into the register panel).
std::optional<std::string> PrintRegisterCharacters(std::string_view digits);

// What OP 01-04 store from x: the whole part of |x| in plain digits, its first ten when
// longer, padded on the left with zeros to ten.
std::string PrintRegisterDigitsOf(double x);

// The line of OP 05: registers 1 to 4, five characters each, 20 in all; nothing when one of
// them holds anything but digits.
std::optional<std::string> PrintRegistersLine(const std::array<std::string, 5>& registers);

// The line of OP 06: x's value field, two blanks and the characters of register 4.
std::optional<std::string> XWithRegister4Line(double x, const PrinterNumberModes& modes,
                                              std::string_view register4);

}  // namespace korva
