// SHIFT ALT I and item 13 of the SHIFT ALT menu: the special parameters form
// (config/special_parameters.h) shown over the calculator.
#pragma once

namespace korva {

class Korva;

// Alt_I_SPEC: nothing in learn mode; otherwise the display blink stops, the side panels
// close, the host shows the form modally, and once it is closed the current program's help
// and key labels are shown again (the form's OK may have read a new skin or language).
void ShowSpecialParameters(Korva& k);

}  // namespace korva
