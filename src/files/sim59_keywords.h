// The keywords of SIM59 program files (.prg): one keyword per step instead of a mnemonic.
// Both directions go through the current mnemonic table, so a user's own verbs and the RPN
// forms are recognised when writing, and a keyword reads as the code's current entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korva {

class Korva;

// The key code (10..99) a keyword names, compared exactly (letter case included) after
// trimming; the first code of the list wins ("NOP" is 20, not 68). "X" also names 65, and
// the upper-cased "2ND" and "2ND INV" that a reader of upper-cased lines sees name 26 and 27.
// nullopt when no keyword matches.
std::optional<int> Sim59KeywordCode(std::string_view keyword);

// The current table entry of the code the keyword names; the keyword unchanged when it
// names none.
std::string Sim59NameToMnemonic(const Korva& k, std::string_view keyword);

// The keyword of the code 10..99 that the mnemonic names (its current table entry, a built-in
// spelling or an RPN form); the mnemonic as passed when it names none. Codes 21, 41, 46, 51
// and 56 have no keyword: their mnemonics stay as they are.
std::string MnemonicToSim59Name(const Korva& k, std::string_view mnemonic);

}  // namespace korva
