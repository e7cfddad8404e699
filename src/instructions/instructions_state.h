// The state of the instruction set of one calculator: the mnemonic table and the operand
// being completed.
#pragma once

#include "instructions/mnemonic_table.h"
#include "instructions/pending_argument.h"

namespace korva {

struct InstructionsState {
  PendingArgument pending;
  MnemonicTableState mnemonics;
};

}  // namespace korva
