// The printer keys that the key dispatch calls: PRT, ADV, LIST, and the keyboard trace
// (the key about to run and the completed operand instruction).
#pragma once

#include "instructions/handlers.h"

namespace korva {

class Korva;

// PRT, ADV and LIST are declared with the other handlers (instructions/handlers.h).
// The keyboard trace, when the TRACE switch and the keyboard trace are both on: the key
// about to run (KeyCode), and the operand instruction just completed (TraceLine).
void PrintTraceKey(Korva& k);
void PrintTraceResult(Korva& k);

}  // namespace korva
