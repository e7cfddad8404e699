// The instructions of the operand executor that move the program pointer, test x, t,
// registers and flags, set flags, call subroutines and reach the library programs: GTO,
// the eight tests, SBR and the run from a user label, STF, IFF, DSZ, CAS, PGM, LPG, LDP
// and LIB, with their indirect forms.
//
// Outside a run they only place the program pointer (the step a later R/S or SST starts
// from); SBR and the run from a user label ("ABC") start a run at once and return when it
// has ended. Inside a run the interpreter reads the operands from the program steps and
// calls these with them.
#pragma once

namespace korva {

class Korva;
struct PendingInstruction;

// Runs the branch family of the waiting instruction `w` with the operand n (an address, a flag digit, a
// register or a program number; ArgFirstPart holds the flag of IFF and the register of
// DSZ and CAS). Returns whether the executor's common end follows: false only for LIB with
// a number of more than two digits, which stops at once. A user label's code is the run from
// that label. Any other instruction does nothing and returns true. Errors throw
// CalculatorError to the executor's trap.
bool ExecuteBranchInstruction(Korva& k, const PendingInstruction& w, int n);

// A jump target or a value read for one lies outside program memory (0..2004): ends a run
// in progress and throws CalculatorError, so that the error blinks whatever flag 8 says.
[[noreturn]] void FailOutsideProgramMemory(Korva& k);

}  // namespace korva
