// The LED display read back as a person reads it: "0.", "-0.00", ".6666666667",
// "1.2345679 11", "-1.5 -03" (mantissa, a blank, then the exponent with its sign).
#pragma once

#include <string>

namespace korva {

class Korva;

std::string DisplayText(const Korva& k);

// The glyph number in Lettre of one character of the display's alphabet; 0 (blank) for
// anything it does not hold.
int LetterGlyphIndex(const std::string& character);

}  // namespace korva
