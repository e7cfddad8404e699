// The function keys of the calculator: RPN stack keys, scientific functions, angle units,
// data registers and statistics.
#pragma once

#include <string_view>

#include "instructions/handlers.h"

namespace korva {

class Korva;

// The keys themselves are declared with the other handlers (instructions/handlers.h).

// SwitchRpnAlgInstruction for the code `keyCode` ("2A" or "2B").
void SwitchRpnAlgInstruction(Korva& k, std::string_view keyCode);

}  // namespace korva
