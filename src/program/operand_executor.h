// The one executor of every instruction with an operand (registers, FIX, HIR, OP, and the
// branch, test, flag and program-call instructions).
//
// The instruction is PendingMnemonic (three characters, "OP ", "ST*"); INV is the caption of
// Indicateur2. Every execution sets TraceLine, runs under one error trap (an error ends it
// with SignalCalculatorError and nothing else) and ends alike: PendingMnemonic emptied, x
// redisplayed (unless the display holds letters), INV off and the prompt emptied.
#pragma once

#include <string>

namespace korva {

class Korva;

// Runs PendingMnemonic with the operand n (a register, digit, address or OP number).
void ExecuteOperandInstruction(Korva& k, int n);

// The trace text of an instruction: the mnemonic without blanks, padded to three
// characters, then the operand with at least two digits ("STO 05", "OP  17", "GTO 123").
std::string OperandTraceLine(const std::string& mnemonic, int n);

}  // namespace korva
