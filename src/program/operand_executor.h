// The one executor of every instruction with an operand (registers, FIX, HIR, OP, and the
// branch, test, flag and program-call instructions).
//
// The instruction is the pending operand's Waiting instruction, decided by its code and
// family in the instruction table; INV is InvPending. Every execution sets TraceLine (except
// inside an untraced run, which nothing prints and which empties it at its end), runs
// under one error trap (an error ends it with SignalCalculatorError and nothing else) and
// ends alike: the waiting instruction cleared, x redisplayed (unless the display holds
// letters), INV off and the prompt emptied.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// Runs the waiting instruction with the operand n (a register, digit, address or OP
// number). TraceLine names it by `traceName` when given (a program step names it as the
// mnemonic table does), else by its prompt name.
void ExecuteOperandInstruction(Korva& k, int n, std::string_view traceName = {});

// The trace text of an instruction: the mnemonic without blanks, padded to three
// characters, then the operand with at least two digits ("STO 05", "OP  17", "GTO 123").
std::string OperandTraceLine(std::string_view mnemonic, int n);

}  // namespace korva
