// The printouts of the calculator's memory and state: LIST of the program from the pointer,
// INV LIST of the data registers from x, HIR 9n, and the listings of OP 08 (labels), OP 88
// (branch cross-reference) and OP 98 with x = 0, 1, 2 (flags, print registers, HIR).
//
// The entry points are declared with the handlers they are reached by: LIST in
// instructions/handlers.h, HIR 9n and the OPs in instructions/op_handlers.h. This header
// holds the texts they print, pure functions of a value and the display's modes.
#pragma once

#include <string>
#include <string_view>

#include "printer/print_format.h"

namespace korva {

class Korva;

// A register's value as INV LIST and HIR 9n print it: from 1E10 up and below 1E-9 the short
// scientific form of the trace field (1.5 20); otherwise the plain text cut to the printer's
// ten digits, then with a FIX its decimals cut (not rounded) or filled with zeros as long
// as the text stays within ten characters.
std::string ListedRegisterValue(double v, const PrinterNumberModes& modes);
// A register line of INV LIST and HIR 9n: the value text, two blanks, the register's name
// ("05", "123", "H3"), two blanks, right-aligned in the paper's 20 columns.
std::string ListedRegisterLine(std::string_view valueText, std::string_view name);

// A value as OP 98 lists it (the HIR registers): the plain text with FIX's decimals cut or
// filled, cut to ten digits (CutValueText); values out of the printer's fixed range, which
// that rule would cut into nonsense, in the short scientific form of INV LIST.
std::string StateListingValue(double v, const PrinterNumberModes& modes);

}  // namespace korva
