#include "instructions/mnemonic_to_code.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdio>

#include "base/text_codec.h"
#include "instructions/mnemonic_table.h"
#include "instructions/step_space.h"
#include "core/korva.h"

namespace korva {
namespace {

// Spellings accepted besides the table entry and the built-in mnemonic.
struct FurtherSpellings {
  int code;
  std::array<std::string_view, 4> texts;  // unused places are empty
};
constexpr FurtherSpellings kFurtherSpellings[] = {
    {20, {"%"}},
    {24, {"CLX"}},
    {32, {"X:T", "X%T", "X/Y", "X<->T"}},
    {33, {"X^2", "X\xC2\xB2"}},  // X²
    {35, {"X1"}},
    {37, {"P>R"}},
    {45, {"Y^X"}},
    {50, {"ABS"}},
    {53, {"DOWN"}},
    {54, {"LTX"}},
    {64, {"PR*"}},
    {67, {"X=T", "X=Y"}},
    {77, {"X>T", "X>Y"}},
    {78, {"S+", "SIG"}},
    {79, {"@", "AVG"}},
    {83, {"GO*"}},
    {92, {"INV SBR"}},
    {94, {"CHS"}},
    {95, {"[E]"}},
    {96, {"WRT"}},
};

// In code order, so that a look-up stops at the first code past its own: every token of a
// text program asks this for each code in turn.
static_assert(std::is_sorted(std::begin(kFurtherSpellings), std::end(kFurtherSpellings),
                             [](const FurtherSpellings& a, const FurtherSpellings& b) { return a.code < b.code; }));

bool AcceptsFurther(int code, std::string_view text) {
  for (const auto& f : kFurtherSpellings) {
    if (f.code > code) break;
    if (f.code != code) continue;
    for (std::string_view s : f.texts) {
      if (!s.empty() && s == text) return true;
    }
  }
  return false;
}

// Whether instruction `code` accepts the trimmed text.
bool Accepts(const Korva& k, int code, std::string_view text) {
  const auto c = static_cast<std::size_t>(code);
  // The current entry: a user verb or an RPN form. An entry of one or two characters
  // (a user verb such as "GT") is found by the text without its padding blanks, so that a
  // program saved with that verb reads back.
  if (TrimView(k.instructions.mnemonics.MnemonicTable[c]) == text) return true;
  if (code != 21 && TrimView(DefaultMnemonics()[c]) == text) return true;  // 21 is "2nd"
  if (code <= 9) {
    const char twoDigits[3] = {'0', static_cast<char>('0' + code), '\0'};
    if (text == twoDigits) return true;
  }
  return AcceptsFurther(code, text);
}

std::string CodeOfInstruction(int code) {
  if (code >= 100) return InstructionToLetterCode(code);
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02d", code);
  return buf;
}

// The pointer as the report writes it: three digits ("012"), a minus sign before them
// while a reader's pointer is still -1.
std::string PointerText(int pointer) {
  char buf[16];
  if (pointer < 0) {
    std::snprintf(buf, sizeof buf, "-%03d", -pointer);
  } else {
    std::snprintf(buf, sizeof buf, "%03d", pointer);
  }
  return buf;
}

// One key of the typed-mnemonic tables: the spellings it accepts and, for cells marked so,
// the instruction whose current table entry it accepts as well.
struct KeyCell {
  int row;
  int layer;
  int column;
  std::array<std::string_view, 3> texts;  // unused places are empty
  int tableCode = -1;
};

// In the order they are tried: row by row; in a row the primary layer, then the 2nd, then
// the third, each from column 0 to 4.
const KeyCell kKeyCells[] = {
    // Row 1.
    {1, 0, 1, {"INV"}}, {1, 0, 2, {"LNX"}}, {1, 0, 3, {"CE"}, 24}, {1, 0, 4, {"CLR"}},
    {1, 2, 1, {"HIR"}}, {1, 2, 2, {"LOG"}}, {1, 2, 3, {"CP"}}, {1, 2, 4, {"PCT", "%"}, 20},
    {1, 3, 4, {"FNC"}, 105},
    // Row 2.
    {2, 0, 0, {"LRN"}}, {2, 0, 1, {"X/T", "X%T", "X:T"}, 32}, {2, 0, 2, {"X2", "X^2", "X\xC2\xB2"}, 33},
    {2, 0, 3, {"SQR"}}, {2, 0, 4, {"1/X", "X1"}, 35},
    {2, 2, 0, {"PGM"}}, {2, 2, 1, {"P/R", "P>R"}, 37}, {2, 2, 2, {"SIN"}}, {2, 2, 3, {"COS"}},
    {2, 2, 4, {"TAN"}},
    {2, 3, 0, {"LIB"}, 103}, {2, 3, 2, {"X!"}, 123},
    // Row 3.
    {3, 0, 0, {"SST"}}, {3, 0, 1, {"STO"}}, {3, 0, 2, {"RCL"}}, {3, 0, 3, {"SUM"}},
    {3, 0, 4, {"YX", "Y^X"}, 45},
    {3, 2, 0, {"INS"}}, {3, 2, 1, {"CMS"}}, {3, 2, 2, {"EXC"}}, {3, 2, 3, {"PRD"}}, {3, 2, 4, {"IND"}},
    {3, 3, 0, {"EXX"}, 111}, {3, 3, 1, {"STX"}, 107}, {3, 3, 2, {"RCX"}, 108}, {3, 3, 3, {"SMX"}, 109},
    {3, 3, 4, {"PDX"}, 110},
    // Row 4.
    {4, 0, 0, {"BST"}}, {4, 0, 1, {"EE"}}, {4, 0, 2, {"("}, 53}, {4, 0, 3, {")"}, 54}, {4, 0, 4, {"/"}},
    {4, 2, 0, {"DEL"}}, {4, 2, 1, {"ENG"}}, {4, 2, 2, {"FIX"}}, {4, 2, 3, {"INT"}},
    {4, 2, 4, {"IXI", "ABS"}, 50},
    {4, 3, 1, {"EZR"}}, {4, 3, 2, {"NZR"}}, {4, 3, 3, {"FRC"}, 124}, {4, 3, 4, {"MOD"}, 112},
    // Row 5.
    {5, 0, 0, {"GTO"}}, {5, 0, 1, {"7"}}, {5, 0, 2, {"8"}}, {5, 0, 3, {"9"}}, {5, 0, 4, {"*"}},
    {5, 2, 0, {"PAU"}}, {5, 2, 1, {"EQ", "X=T"}, 67}, {5, 2, 2, {"NOP"}}, {5, 2, 3, {"OP"}},
    {5, 2, 4, {"DEG"}},
    {5, 3, 0, {"LDP"}}, {5, 3, 1, {"CAS"}, 113}, {5, 3, 2, {"RPN"}, 126}, {5, 3, 3, {"ALG"}, 127},
    // Row 6.
    {6, 0, 0, {"SBR"}}, {6, 0, 1, {"4"}}, {6, 0, 2, {"5"}}, {6, 0, 3, {"6"}}, {6, 0, 4, {"-"}},
    {6, 2, 0, {"LBL"}}, {6, 2, 1, {"GE", "X>T"}, 77}, {6, 2, 2, {"STA", "SIG", "S+"}, 78},
    {6, 2, 3, {"AVR", "AVG", "@"}, 79}, {6, 2, 4, {"RAD"}},
    {6, 3, 0, {"LPG"}}, {6, 3, 1, {"LE"}, 128}, {6, 3, 2, {"LT"}, 131}, {6, 3, 3, {"GR"}, 130},
    {6, 3, 4, {"DEC"}},
    // Row 7.
    {7, 0, 0, {"RST"}}, {7, 0, 1, {"1"}}, {7, 0, 2, {"2"}}, {7, 0, 3, {"3"}}, {7, 0, 4, {"+"}},
    {7, 2, 0, {"STF"}}, {7, 2, 1, {"IFF"}}, {7, 2, 2, {"DMS"}}, {7, 2, 3, {"PI"}}, {7, 2, 4, {"GRD"}},
    {7, 3, 1, {"NEQ"}, 129}, {7, 3, 2, {"NOW"}, 106}, {7, 3, 3, {"RND"}, 102}, {7, 3, 4, {"INC"}},
    // Row 8.
    {8, 0, 0, {"R/S"}}, {8, 0, 1, {"0"}}, {8, 0, 2, {"."}}, {8, 0, 3, {"+/-", "CHS"}, 94},
    {8, 0, 4, {"="}, 95},
    {8, 2, 0, {"WRT", "WRI"}}, {8, 2, 1, {"DSZ"}}, {8, 2, 2, {"ADV"}}, {8, 2, 3, {"PRT"}},
    {8, 2, 4, {"LST"}},
    {8, 3, 0, {"KEY"}, 100}, {8, 3, 1, {"INP"}, 134}, {8, 3, 2, {"CUT"}, 104}, {8, 3, 4, {"SND"}, 101},
};

}  // namespace

std::string MnemonicToKeyCode(Korva& k, std::string_view text) {
  const std::string_view t = TrimView(text);
  // Two-digit codes and the letter codes "1A".."3E" come back as they are. Two bytes, not
  // two characters: "5" and a letter outside ASCII is no code, and a code is two bytes.
  if (t.size() == 2 && t >= "10" && t <= "99") return std::string(t);
  if (!t.empty()) {
    for (int code = 0; code < kInstructionCodes; ++code) {
      if (code == kLastVerbCode) continue;  // 125: no key, no spelling
      if (Accepts(k, code, t)) return CodeOfInstruction(code);
    }
  }
  auto& report = k.instructions.mnemonics.textReport;
  report.ProgramTextError = true;
  if (report.ReportOpen) {
    report.ReportLines.push_back(" Step " + PointerText(k.program.ProgramPointer) + " unknow " +
                                 std::string(text));
  }
  return "00";
}

KeyPosition MnemonicToKeyPosition(const Korva& k, std::string_view text) {
  if (TrimView(text).empty()) return {};
  const std::size_t count = CharCount(text);
  std::string padded(text);
  if (count < 3) padded.append(3 - count, ' ');
  const auto& table = k.instructions.mnemonics.MnemonicTable;
  for (const KeyCell& cell : kKeyCells) {
    bool accepted = cell.tableCode >= 0 && table[static_cast<std::size_t>(cell.tableCode)] == padded;
    for (std::string_view spelling : cell.texts) {
      if (accepted || spelling.empty()) break;
      accepted = FixedText(spelling, 3) == padded;
    }
    if (accepted) return KeyPosition{cell.row, cell.column, cell.layer};
  }
  return {};
}

int CodeOfMnemonic(const Korva& k, std::string_view text) {
  const std::string_view t = TrimView(text);
  if (t.empty()) return kNoCode;
  for (int code = 0; code < kInstructionCodes; ++code) {
    if (code != kLastVerbCode && Accepts(k, code, t)) return code;
  }
  return kNoCode;
}

std::vector<std::string_view> MnemonicSpellings() {
  std::vector<std::string_view> spellings;
  for (const KeyCell& cell : kKeyCells) {
    for (std::string_view s : cell.texts) {
      if (!s.empty()) spellings.push_back(s);
    }
  }
  for (const FurtherSpellings& f : kFurtherSpellings) {
    for (std::string_view s : f.texts) {
      if (!s.empty()) spellings.push_back(s);
    }
  }
  return spellings;
}

}  // namespace korva
