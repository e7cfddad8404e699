// What the machine keeps from one run of the program to the next: the continuous memory
// takes it at exit and gives it back at the next start.
#pragma once

#include "machine/machine_state.h"

namespace korva {

class Korva;

MachineSaved SaveMachineState(const Korva& k);

// Puts the saved state back and redraws what it shows: x on the display, the FIX, ENG and
// angle lamps, the entry mode's captions and mnemonics. Number entry is ended, no
// operation is pending and the next result lifts the RPN stack.
void RestoreMachineState(Korva& k, const MachineSaved& saved);

}  // namespace korva
