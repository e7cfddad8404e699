// The operand of an instruction being completed: the instruction waiting for its operand,
// the five counters of the operand's digits, and the operand built so far. Keyed prompts,
// learn mode, step decoding and the run loop all fill and read it.
#pragma once

#include <string>

namespace korva {

class Korva;

struct PendingArgument {
  // The instruction waiting for its operand, three characters ("STO", "OP ", "ST*"); empty
  // when none.
  std::string PendingMnemonic;
  // The five prompt counters, 0 = idle; cleared together.
  int PendingDigitArg = 0;            // one digit (STF, FIX): 1 waiting
  int PendingRegisterArg = 0;         // two digits: 1, 2
  int PendingAddressArg = 0;          // three digits: 1..3
  int PendingFlagAddressArg = 0;      // flag and address (IFF): 1..4
  int PendingRegisterAddressArg = 0;  // register and address (DSZ, CAS): 1..5
  int ArgAccumulator = 0;             // the operand being built
  int ArgFirstPart = 0;               // first part of a two-part operand
};

// Clears the five prompt counters and nothing else.
void ClearPendingArguments(Korva& k);
// True while any of the five counters is set.
bool AnyPromptCounterSet(const Korva& k);

}  // namespace korva
