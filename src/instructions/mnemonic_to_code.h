// From a written mnemonic back to the instruction: the key code a program step stores
// (MnemonicToKeyCode, for the text program readers, the clipboard paste and the module
// loader) and the calculator key that carries it (MnemonicToKeyPosition, for typed entry,
// which then presses that key through the key path).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

class Korva;

// A calculator key and its layer. Rows: 0 the user keys A..E, 1 the row 2nd INV LNX CE CLR
// ... 8 the row R/S 0 . +/- =, 9 no key. Columns 0..4 from the left, 9 no key, 10 the 3rd
// key, -99 the card picture away from its labels. Layers: 0 primary, 2 the 2nd functions,
// 3 the program's own third layer.
struct KeyPosition {
  int KeyRow = 9;
  int KeyColumn = 9;
  int ShiftState = 0;

  bool IsKey() const { return KeyRow != 9 && KeyColumn != 9; }
  bool operator==(const KeyPosition&) const = default;
};

// What a text program's reader learns of the tokens no code accepts. The reader resets it,
// sets ReportOpen while its report file (error.lst) is open, and writes ReportLines there.
struct ProgramTextReport {
  bool ProgramTextError = false;  // a token could not be converted
  bool ReportOpen = false;
  std::vector<std::string> ReportLines;
};

// The two-character key code of a mnemonic, one of its accepted spellings ("X<->T",
// "INV SBR", "CHS" ...), a current table entry (a user verb, an RPN form) or a code written
// as a number ("5" and "05" give "05"; "42" and "1H" pass unchanged). A text that no code
// accepts gives "00", sets ProgramTextError and, while a report is open, adds the line
// " Step nnn unknow <text>" (nnn the program pointer) to it.
std::string MnemonicToKeyCode(Korva& k, std::string_view text);

// The key that carries a typed mnemonic of one to three characters (shorter texts are
// padded with blanks), with its layer; no key (row 9, column 9, layer 0) when none does.
KeyPosition MnemonicToKeyPosition(const Korva& k, std::string_view text);

// The instruction code a mnemonic names, as MnemonicToKeyCode reads it but without a report
// and without codes written as numbers; kNoCode (-1) when none does.
int CodeOfMnemonic(const Korva& k, std::string_view text);
// Every built-in spelling besides the built-in mnemonics that MnemonicToKeyPosition or
// MnemonicToKeyCode accepts ("X:T", "%", "GO*", "INV SBR"), the current table entries apart.
std::vector<std::string_view> MnemonicSpellings();

}  // namespace korva
