// The operand of an instruction being completed: the instruction waiting for its operand,
// the five counters of the operand's digits, and the operand built so far. Keyed prompts,
// learn mode, step decoding and the run loop all fill and read it.
#pragma once

#include <string>

#include "instructions/instruction_table.h"

namespace korva {

class Korva;

// The instruction waiting for its operand, as the instruction table knows it. The executor
// and the keyboard decide by its code and family; the prompt caption and the trace name are
// derived from it.
struct PendingInstruction {
  // Its code; kNoCode when nothing waits. A merged indirect form (ST*, GT*, SB*, CA*) is a
  // code of its own. Two codes stand for more than an instruction: a user label's code is
  // the run from that label, and R/S the end of a run reporting a latched error.
  int code = kNoCode;
  // IND has made it its indirect form that has no code of its own: the entry's `starred`
  // name (the tests, FIX, STF, IFF, DSZ).
  bool indirect = false;

  constexpr bool Empty() const { return code == kNoCode; }
  // The table entry; only when not Empty.
  constexpr const Instruction& Entry() const { return InstructionOf(code); }
  constexpr bool operator==(const PendingInstruction&) const = default;
};

struct PendingArgument {
  // The instruction waiting for its operand.
  PendingInstruction Waiting;
  // The five prompt counters, 0 = idle; cleared together.
  int PendingDigitArg = 0;            // one digit (STF, FIX): 1 waiting
  int PendingRegisterArg = 0;         // two digits: 1, 2
  int PendingAddressArg = 0;          // three digits: 1..3
  int PendingFlagAddressArg = 0;      // flag and address (IFF): 1..4
  int PendingRegisterAddressArg = 0;  // register and address (DSZ, CAS): 1..5
  int ArgAccumulator = 0;             // the operand being built
  int ArgFirstPart = 0;               // first part of a two-part operand
};

// The instruction whose merged indirect form is `code` (PGM for PG*), or `code`'s own entry.
constexpr const Instruction& DirectForm(int code) {
  for (const Instruction& i : kInstructionTable) {
    if (i.indirect == code && i.code != code) return i;
  }
  return InstructionOf(code);
}

// The indirect form IND gives a waiting instruction: its merged code, or its starred form;
// the instruction itself when it has none (or is indirect already).
constexpr PendingInstruction IndirectForm(const PendingInstruction& w) {
  if (w.Empty() || w.indirect) return w;
  const Instruction& i = w.Entry();
  if (i.indirect != kNoCode && i.indirect != i.code) return {i.indirect, false};
  if (!i.starred.empty()) return {i.code, true};
  return w;
}

// The name of a waiting instruction as a prompt shows it: its built-in mnemonic padded to
// three characters ("OP ", "EQ "), or its starred form ("EQ*"); PD* is "PR*", after the
// PRD key it is keyed from. Empty when none waits.
std::string PendingName(const PendingInstruction& w);

// Clears the five prompt counters and nothing else.
void ClearPendingArguments(Korva& k);
// True while any of the five counters is set.
bool AnyPromptCounterSet(const Korva& k);

}  // namespace korva
