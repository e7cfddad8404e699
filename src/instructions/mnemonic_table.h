// The mnemonic table of the instruction set: one three-character mnemonic for each of the
// 140 instruction codes, from the built-in defaults, the user's verbs in RAVuvo.ini (or
// the key store) and, in RPN mode, the RPN forms of seven entries.
//
// Instruction codes 0..99 are the calculator's key codes (row and column of the key, the
// digits 0..9, the merged indirect forms); 100..139 are the program's own instructions,
// written as key codes "1A".."1Y" (100..124), "2A".."2I" (126..134), "3A".."3E" (135..139).
// Code 125 has no key and a blank mnemonic.
//
// Entries are held exactly three characters long, left-aligned, blank-padded ("CE" is
// "CE ") and compared that way, capitals and small letters distinct.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "instructions/instruction_table.h"
#include "instructions/mnemonic_to_code.h"

namespace korva {

class Korva;

inline constexpr int kLastVerbCode = 125;  // [Verbs] V00..V125; 126..139 keep their built-ins

using MnemonicArray = std::array<std::string, kInstructionCodes>;

// The seven entries that have a second form in RPN entry mode.
struct RpnMnemonicForm {
  int code;
  std::string_view aos;  // as built in, padded
  std::string_view rpn;
};
inline constexpr std::array<RpnMnemonicForm, 7> RpnMnemonicForms{{
    {24, "CE ", "CLX"},
    {32, "X/T", "X/Y"},
    {53, "(  ", "DWN"},
    {54, ")  ", "LTX"},
    {67, "EQ ", "X=Y"},
    {77, "GE ", "X>Y"},
    {95, "=  ", "[E]"},
}};

// The built-in table (every entry padded to three characters).
const MnemonicArray& DefaultMnemonics();

struct MnemonicTableState {
  // The table itself: what listings, prompts, the trace, the printer and saved programs
  // show for each code.
  MnemonicArray MnemonicTable = DefaultMnemonics();
  // The AOS forms of the seven RpnMnemonicForms entries as the last LoadMnemonicTable
  // found them (built-in or the user's verbs), in the order of RpnMnemonicForms. A walk
  // over steps that passes an "ALG" step shows these, so the user's verbs survive it.
  std::array<std::string, 7> AosForms{"CE ", "X/T", "(  ", ")  ", "EQ ", "GE ", "=  "};
  // Which forms of the seven entries a walk over program steps has set: "   " (none, the
  // table as loaded), "RPN" or "ALG". Only MnemonicWalk changes it.
  std::string MnemonicTableMode = "   ";
  // Tokens of a text program that no code accepted (MnemonicToKeyCode).
  ProgramTextReport textReport;
};

// Fills all 140 entries with the built-in table.
void LoadDefaultMnemonics(Korva& k);

// Builds the table for the current settings and entry mode: the defaults; the migration
// of an old RAVuvo.ini whose section is "[Language]"; the move of RAVuvo.ini into the key
// store when the settings live there; the user's verbs V00..V125 of [Verbs]; the RPN forms
// of the seven entries in RPN mode (over any user verb).
void LoadMnemonicTable(Korva& k);

// Sets the seven RpnMnemonicForms entries from MnemonicTableMode: their RPN forms for
// "RPN", else their AOS forms (the user's verbs where there are any). Walkers do not call
// it themselves: MnemonicWalk does, and puts the table back when the walk ends.
void ApplyModeMnemonics(Korva& k);

// Sets one entry (first three characters, blank-padded), as the AOS conventions window
// does when the user picks a verb. For the seven mode-dependent codes outside RPN mode the
// verb also becomes their AOS form.
void SetMnemonicEntry(Korva& k, int code, std::string_view text);

// A walk over program steps (the listing, the LIST printout, a program save) in which
// steps "RPN" and "ALG" switch the seven mode-dependent mnemonics for the steps after
// them. The walk starts with MnemonicTableMode `startMode` ("   " keeps the table's forms
// until the first RPN or ALG step; "ALG" gives the AOS forms from the first step). When the
// walk ends, the table and MnemonicTableMode are back as they were before it.
//
//   MnemonicWalk walk(k);
//   for (int i = first; i <= last; ++i) {
//     walk.EnterStep(i);
//     ... KeyCodeToMnemonic(k, code, i) ...
//   }
class MnemonicWalk {
 public:
  explicit MnemonicWalk(Korva& k, std::string_view startMode = "   ");
  ~MnemonicWalk();
  MnemonicWalk(const MnemonicWalk&) = delete;
  MnemonicWalk& operator=(const MnemonicWalk&) = delete;

  // Before converting step `step`: applies the forms of the mode reached so far, then lets
  // the step's stored mnemonic ("RPN" or "ALG") choose the mode of the steps after it.
  void EnterStep(int step);
  // Applies the forms of the mode reached so far and lets no step choose: before a step
  // whose stored mnemonic is about to be rewritten, so that the old one chooses nothing.
  // EnterStep of the step once it is rewritten lets the new one choose.
  void ApplyForms();

 private:
  Korva& k_;
  std::array<std::string, 7> savedEntries_;
  std::string savedMode_;
};

// The table entry of a letter code ("1A".."1Y", "2A".."2I", "3A".."3E"; "1Z" is the blank
// entry 125); nullopt for any other text.
std::optional<int> LetterCodeToInstruction(std::string_view code);
// The letter code of an instruction 100..139 ("1A" for 100), "" for other numbers.
std::string InstructionToLetterCode(int instruction);

// The mnemonic of a key code or a step's code. A code of decimal digits goes through
// StepCodeToMnemonic (an operand after an instruction answers its own digits); a letter
// code answers from the table; any other text ("XX", "YY", "ZZ", a blank code) comes back
// unchanged. `step` is the step's index in program memory, -1 for a key outside a program,
// -999 when no step context applies.
std::string KeyCodeToMnemonic(Korva& k, std::string_view code, int step);

// Where the AOS conventions live: "Register" when the settings are in the key store, else
// the full path of RAVuvo.ini in the data folder ("" while no data folder is chosen).
std::string ConventionsSource(Korva& k);
// The synonyms stored for a code in [Synonyms] ("V" + the code with two digits), cut at
// their commas and not trimmed; empty when none are stored.
std::vector<std::string> ReadMnemonicSynonyms(Korva& k, int code);

}  // namespace korva
