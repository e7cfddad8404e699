// Learn mode (LRN): a key becomes a program step at the program pointer instead of being
// executed, and the display shows the next step as its three-digit number and its code.
//
// Operand digits are grouped into steps the way the calculator does: a two-digit register
// in one step, a three-digit address in two (the hundreds digit, then the last two). The
// grouping counts from the mnemonics of the steps before the pointer, and IND and INV SBR
// merge with the step before them into the merged codes (STO IND is "72", INV SBR "92").
//
// EnterLearnMode, HandleLearnModeKey, SingleStepForwardKey and BackStepKey are the keys of
// program_keys.h.
#pragma once

namespace korva {

class Korva;

// A digit key 0..9 in learn mode: grouped with the operand being keyed, or a step of its own.
void AssembleLrnKeystroke(Korva& k, int digit);
// Writes instruction code 0..139 at the pointer, brings the mnemonics from there on up to
// date, and moves the pointer on (it stops one step past the partition's last step).
void StoreProgramStep(Korva& k, int code);
// Shows the pointer's step on the display: its number in cells 4..6, its code in 8..9,
// and its mnemonic on Indicateur3.
void ShowLearnStep(Korva& k);
// Leaves learn mode (the LRN key in learn mode).
void LeaveLearnMode(Korva& k);

// Recomputes the stored mnemonic of every step of the area from `fromStep` to its last
// listed step from the step's code, in the context of the steps before it; text steps keep
// theirs. The RPN and ALG steps before `fromStep` choose the mode-dependent forms.
void RegenerateMnemonics(Korva& k, int fromStep);

}  // namespace korva
