// The places of the LED display's cells, minus sign, point and indicator labels.
#pragma once

#include <string>

namespace korva {

class Korva;

void LayoutDisplayDigits(Korva& k);
// "EE": the scientific layout; any other text: the normal layout.
void LayoutDisplayForMode(Korva& k, const std::string& layout);
void PositionMinusSign(Korva& k, int cell);
void PlaceDecimalPoint(Korva& k, int cell, int count);

}  // namespace korva
