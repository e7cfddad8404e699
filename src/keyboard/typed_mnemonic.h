// Mnemonics typed letter by letter in calculator mode: the texts that may be typed, taken
// from the instruction table, the keys' spellings and the live mnemonic table (a user's
// verb, an RPN form); the key a complete text names, pressed through the key path; the
// indirect forms pressed as their base key and IND.
#pragma once

#include <string>
#include <string_view>

#include "keyboard/keyboard_state.h"

namespace korva {

class Korva;

// The vocabulary for the current mnemonic table: built again only when an entry differs
// from those it was built from.
const TypedVocabulary& CurrentTypedVocabulary(Korva& k);

// True when `text` (one to three characters, upper case) may begin or be a typed mnemonic.
bool TypedMnemonicAccepts(Korva& k, std::string_view text);
// True when `text` may begin or be a label typed into an address field.
bool TypedLabelAccepts(Korva& k, std::string_view text);
// True when the label `text` is complete and ends its field before the field is full.
bool TypedShortLabel(Korva& k, std::string_view text);

// The base instruction of an indirect form typed with its star ("ST*" gives STO, "GO*"
// and "GT*" give GTO), or kNoCode when `text` is none.
int TypedIndirectBase(const Korva& k, std::string_view text);

// Presses the key of instruction `code` at its place in the table, on its own layer.
void PressInstructionKey(Korva& k, int code);

// One character (upper case, ASCII) or Backspace (8) for a mnemonic being typed on
// Indicateur3; on an empty caption it is the first letter.
void TypedMnemonicCharacter(Korva& k, int c);
// The key test: the key the caption names is pressed (2nd first for a key of the 2nd
// layer), an indirect form is pressed as its base key and IND, anything else complete is
// dropped.
void TypedMnemonicKeyTest(Korva& k);

}  // namespace korva
