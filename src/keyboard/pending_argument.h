// The operand prompt being filled.
#pragma once

namespace korva {

class Korva;

struct PendingArgument {};

// Clears the pending operand counters.
void ClearPendingArguments(Korva& k);

}  // namespace korva
