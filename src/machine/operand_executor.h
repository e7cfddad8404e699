// The one executor of every instruction with an operand (registers, FIX, HIR, OP, and the
// branch, test, flag and program-call instructions).
#pragma once

namespace korva {

class Korva;

// Runs PendingMnemonic with the operand n.
void ExecuteOperandInstruction(Korva& k, int n);

}  // namespace korva
