// The state of the keyboard and instruction set of one calculator.
#pragma once

#include "keyboard/mnemonic_table.h"
#include "keyboard/pending_argument.h"

namespace korva {

struct KeyboardState {
  PendingArgument pending;
  MnemonicTableState mnemonics;
};

}  // namespace korva
