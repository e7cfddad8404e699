// The keyboard trace: with the TRACE switch on and the keyboard trace set, the keys pressed
// in calculator mode are echoed on the paper as the printer traces them: x and the
// instruction before a key acts, and for an operand instruction its operand and result
// once its last digit has been keyed. The key handlers print their own line after some keys
// (keyboard/calc_mode_dispatch.cpp); every line is one trace line (PrintPaperLine).
#pragma once

namespace korva {

class Korva;

// The line before the key KeyCode acts (nothing for most keys that open a prompt, the
// layer keys and the user keys); INV prints nothing but marks the next traced instruction
// with an "I".
void PrintTraceKey(Korva& k);
// The line of the operand instruction just completed (TraceLine): its result and its name,
// by the kind of instruction; nothing for the loops and tests, whose line waits.
void PrintTraceResult(Korva& k);

}  // namespace korva
