// The state of the keyboard and instruction set of one calculator.
#pragma once

#include "keyboard/mnemonic_table.h"
#include "keyboard/pending_argument.h"

namespace korva {

struct KeyboardState {
  PendingArgument pending;
  // 0 primary layer, 2 the 2nd layer, 3 the program's own third layer.
  int ShiftState = 0;
  MnemonicTableState mnemonics;
};

}  // namespace korva
