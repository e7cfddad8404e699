// Drawing x and the number being keyed on the LED display model (k.machine.display):
// fixed notation, FIX, the scientific display in EE steps of 1 and ENG steps of 3, and the
// keys FIX and ENG.
#pragma once

#include "instructions/handlers.h"

namespace korva {

class Korva;

// Shows x; every operation that produced a result calls it (then EndNumberEntry).
void DisplayNumber(Korva& k, double value);
void DisplayNumberScientific(Korva& k, double value);
// The mantissa being keyed, and the mantissa with its exponent during exponent entry.
void DisplayEntryDigits(Korva& k);
void DisplayExponentEntry(Korva& k);

// The keys ENG and FIX are declared with the other handlers (instructions/handlers.h).

// Whether the display may be redrawn: not during an untraced run unless asked for, nor
// during a traced run that stops at NOPs while the single-step panel is not answering.
bool DisplayRefreshAllowed(const Korva& k);
// The ENG form of the scientific display (held in the place of the ENG lamp).
bool EngNotation(const Korva& k);
void ShowEngLamp(Korva& k);
void ParkEngLamp(Korva& k);
// The angle lamps DEG, RAD, GRD as Angle says.
void ShowAngleLamps(Korva& k);
// The FIX lamp and its digit as FixDigits says (hidden for the floating display).
void ShowFixLamp(Korva& k);

// |v| as the scientific display shows it: the mantissa (1 to below 10, in ENG 1 to below
// 1000, rounded to the FIX decimals, at most 7), the exponent's magnitude and its sign.
// overflow when the exponent would need more than two digits.
struct ScientificForm {
  double mantissa = 0;
  int exponent = 0;
  bool exponentNegative = false;
  bool overflow = false;
};
ScientificForm ComputeScientificForm(const Korva& k, double v);
// The same with the ENG form or not and the mantissa rounded to `decimals`.
ScientificForm ScientificFormOf(double v, bool eng, int decimals);

// x rounded to FixDigits decimals when FIX is on, else to the ten display cells of its
// plain digits: the rounding by which INV EE and INV ENG return to the normal display. A
// value that the normal display shows in the scientific form is left as it is.
double RoundForNormalDisplay(const Korva& k, double x);

// x rounded to FixDigits decimals when FIX is on, as EE and ENG take it into the scientific
// display (`eng`: the ENG form); a small value that the decimals would turn to zero has
// its mantissa rounded to them instead.
double RoundForScientificEntry(const Korva& k, double x, bool eng);

}  // namespace korva
