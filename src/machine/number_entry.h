// The number being keyed and the keys that act on it alone: digits, the decimal point,
// +/-, CE, CLR and EE, and the end of an entry that every operation calls.
#pragma once

namespace korva {

class Korva;

// Ends number entry after a result: the next digit starts a new number.
void EndNumberEntry(Korva& k);

// Enters one digit 0..9 into the number being keyed (the digit key once no operand prompt
// takes it).
void EnterDigit(Korva& k, int digit);

void DecimalPointKey(Korva& k);
void ChangeSignKey(Korva& k);
void ClearEntryKey(Korva& k);
void ClearKey(Korva& k);
void ExponentEntryKey(Korva& k);

// The INV state is the caption "INV" of Indicateur2; a handler that honours INV clears it.
bool InvPending(const Korva& k);
void ClearInv(Korva& k);

}  // namespace korva
