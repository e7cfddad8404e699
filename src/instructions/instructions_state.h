// The state of the instruction set of one calculator: the mnemonic table and the operand
// being completed.
//
// Nothing here is saved: the mnemonic table is built again from the settings (the user's
// verbs and the entry mode) by LoadMnemonicTable, and an operand being keyed lasts until
// its instruction runs. So the instruction set has no save and restore entry points.
#pragma once

#include "instructions/mnemonic_table.h"
#include "instructions/pending_argument.h"

namespace korva {

struct InstructionsState {
  PendingArgument pending;
  MnemonicTableState mnemonics;
};

}  // namespace korva
