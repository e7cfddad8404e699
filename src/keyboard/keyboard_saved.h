// What the keyboard keeps from one run of Korva to the next: the continuous memory takes
// it at exit and gives it back at the next start.
#pragma once

#include "keyboard/keyboard_state.h"

namespace korva {

class Korva;

KeyboardSaved SaveKeyboardState(const Korva& k);

// Puts the alphanumeric register back; in the alphanumeric mode the prompt shows it again
// (unless a branch waits for its label there).
void RestoreKeyboardState(Korva& k, const KeyboardSaved& saved);

}  // namespace korva
