// The mnemonic table of the instruction set.
#pragma once

namespace korva {

struct MnemonicTableState {};

}  // namespace korva
