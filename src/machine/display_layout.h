// The places of the LED display's cells, minus sign, point and indicator labels.
//
// Cells stand one cell width w (the width of D(11)) apart, from an origin just right of the
// run indicator. The normal layout puts D(0..9) at origin + w * 1..10; the scientific
// layout puts the mantissa D(0..7) at origin + w * 0..7, the exponent sign D(10) at
// origin + 8w and the exponent D(8), D(9) at origin + 9w and 10w.
#pragma once

#include <string>

namespace korva {

class Korva;
struct MachineState;

void LayoutDisplayDigits(Korva& k);
// "EE": the scientific layout; any other text: the normal layout.
void LayoutDisplayForMode(Korva& k, const std::string& layout);
// Puts the minus sign on the first blank cell at or left of the given cell.
void PositionMinusSign(Korva& k, int cell);
// Puts the point count cell widths right of the left edge of D(cell), so that
// PlaceDecimalPoint(k, 1, n) stands at the right edge of D(n) in the normal layout.
void PlaceDecimalPoint(Korva& k, int cell, int count);

// The left edge of the display: right of the run indicator by 290/330 of its width.
int DisplayOrigin(const MachineState& m);

// The same routines on a machine alone (a machine being set up).
void LayoutDisplayDigits(MachineState& m);
void LayoutDisplayForMode(MachineState& m, const std::string& layout);
void PositionMinusSign(MachineState& m, int cell);
void PlaceDecimalPoint(MachineState& m, int cell, int count);

}  // namespace korva
