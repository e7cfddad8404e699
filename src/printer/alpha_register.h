// The alphanumeric register (k.keyboard.AlphaRegister) as printer codes and as letters: the
// codes OP 81-84 and OP 86 put into the print registers, and the cells the letter display
// shows for the register (OP 85, INP) and for print registers 3 and 4 (OP 55, OP 56, KEY).
// The OPs themselves are declared with the other OP functions (instructions/op_handlers.h).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korva {

// The twenty digits of ten characters, two a character: its printer code, 00 for a character
// outside the letter table. A shorter text counts as blank-padded to ten characters.
std::string PrinterCodeDigits(std::string_view text);

// The cells of ten characters.
std::array<int, 10> CellGlyphsOfText(std::string_view text);

// The cells of print registers 3 and 4: each trimmed and padded on the left with zeros to
// ten digits, register 3 first, read as ten codes; a code the table does not list, or a pair
// that is not two digits, is a blank cell.
std::array<int, 10> CellGlyphsOfPrintRegisters(std::string_view register3, std::string_view register4);

}  // namespace korva
