// The number being keyed and the keys that act on it alone: digits, the decimal point,
// +/-, CE, CLR and EE, and the end of an entry that every operation calls.
#pragma once

#include <cstdint>

#include "instructions/handlers.h"

namespace korva {

class Korva;
// The layer of the keys, kept with the keyboard's state (ShiftState).
enum class KeyLayer : std::int8_t;

// Ends number entry after a result: the next digit starts a new number.
void EndNumberEntry(Korva& k);

// Enters one digit 0..9 into the number being keyed (the digit key once no operand prompt
// takes it).
void EnterDigit(Korva& k, int digit);

// The keys . +/- CE CLR EE are declared with the other handlers (instructions/handlers.h).

// INV pressed and not yet used. A handler that honours INV clears it. The caption "INV" of
// Indicateur2 is drawn from it whenever it is set or cleared.
bool InvPending(const Korva& k);
void ClearInv(Korva& k);
void SetInv(Korva& k, bool on);

// Sets the layer of the next key (the 2nd key, the third layer, or neither). The caption of
// Indicateur1 ("2nd", "3rd", nothing) is drawn from it here, and only here.
void SetKeyLayer(Korva& k, KeyLayer layer);

}  // namespace korva
