#include "files/sim59_keywords.h"

#include <array>

#include "base/text_codec.h"
#include "core/korva.h"

namespace korva {
namespace {

constexpr int kFirstKeywordCode = 10;

// The keyword of each key code 10..99, in code order.
constexpr std::array<std::string_view, 90> kKeywords{
    "E'",     "A",       "B",       "C",      "D",       "E",       "A'",     "B'",     "C'",    "D'",
    "NOP",    "2nd",     "INV",     "LNX",    "CE",      "CLR",     "2nd",    "2nd INV", "LOG",  "CP",
    "TAN",    "LRN",     "X<->T",   "X^2",    "SQRT",    "1/X",     "PGM",    "P->R",   "SIN",   "COS",
    "IND",    "SST",     "STO",     "RCL",    "SUM",     "Y^X",     "INS",    "CMS",    "EXC",   "PRD",
    "|X|",    "BST",     "EE",      "(",      ")",       "/",       "DEL",    "ENG",    "FIX",   "INT",
    "DEG",    "GTO",     "PGM IND", "EXC IND", "PRD IND", "x",      "PAUSE",  "X=T",    "NOP",   "OP",
    "RAD",    "SBR",     "STO IND", "RCL IND", "SUM IND", "-",      "LBL",    "X>=T",   "SIGMA+", "MEAN",
    "GRAD",   "RST",     "HIR",     "GTO IND", "OP IND",  "+",      "STFLG",  "IFFLG",  "D.MS",  "PI",
    "LIST",   "R/S",     "INV SBR", ".",      "+/-",     "=",       "WRITE",  "DSZ",    "ADV",   "PRT",
};

std::string_view KeywordOf(int code) { return kKeywords[static_cast<std::size_t>(code - kFirstKeywordCode)]; }

// Codes that no keyword stands for in a written file.
constexpr bool WrittenAsMnemonic(int code) {
  return code == 21 || code == 41 || code == 46 || code == 51 || code == 56;
}

// The spellings a step's mnemonic may have for a code besides its current table entry and
// its keyword: the built-in mnemonics of both entry modes and their common variants.
struct Spellings {
  int code;
  std::array<std::string_view, 5> texts;  // unused places are empty
};
constexpr Spellings kSpellings[] = {
    {20, {"PCT", "%"}},
    {24, {"CE", "CLX"}},
    {26, {"SB*"}},
    {27, {"27"}},
    {32, {"X/T", "X:T", "X%T", "X/Y", "X<->T"}},
    {33, {"X2", "X^2", "X\xC2\xB2"}},  // X²
    {34, {"SQR"}},
    {35, {"1/X", "X1"}},
    {37, {"P/R", "P>R"}},
    {45, {"YX", "Y^X"}},
    {50, {"IXI", "ABS"}},
    {53, {"(", "DWN"}},
    {54, {")", "LTX"}},
    {62, {"PG*"}},
    {63, {"EX*"}},
    {64, {"PD*", "PR*"}},
    {65, {"*"}},
    {66, {"PAU"}},
    {67, {"EQ", "X=T", "X=Y"}},
    {72, {"ST*"}},
    {73, {"RC*"}},
    {74, {"SM*"}},
    {77, {"GE", "X>T", "X>Y"}},
    {78, {"S+", "STA", "SIG"}},
    {79, {"@", "AVR", "AVG"}},
    {80, {"GRD"}},
    {83, {"GT*", "GO*"}},
    {84, {"OP*"}},
    {86, {"STF"}},
    {87, {"IFF"}},
    {88, {"DMS"}},
    {90, {"LST"}},
    {92, {"RTN", "INV SBR"}},
    {94, {"+/-", "CHS"}},
    {95, {"=", "[E]"}},
    {96, {"WRT", "WRI"}},
};

bool SpelledAs(int code, std::string_view text) {
  if (KeywordOf(code) == text) return true;
  for (const Spellings& s : kSpellings) {
    if (s.code != code) continue;
    for (std::string_view t : s.texts) {
      if (!t.empty() && t == text) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<int> Sim59KeywordCode(std::string_view keyword) {
  const std::string_view k = TrimView(keyword);
  for (int code = kFirstKeywordCode; code <= 99; ++code) {
    if (KeywordOf(code) == k) return code;
  }
  if (k == "X") return 65;
  // A reader upper-cases its lines, so the two keywords written in small letters arrive as
  // "2ND" and "2ND INV". Code 21 is the 2nd key itself, which no keyed program stores; 26 is
  // the instruction the same keyword stands for, so "2ND" keeps it.
  if (k == "2ND") return 26;
  if (k == "2ND INV") return 27;
  return std::nullopt;
}

std::string Sim59NameToMnemonic(const Korva& k, std::string_view keyword) {
  const std::optional<int> code = Sim59KeywordCode(keyword);
  if (!code) return std::string(keyword);
  return k.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(*code)];
}

std::string MnemonicToSim59Name(const Korva& k, std::string_view mnemonic) {
  const std::string_view m = TrimView(mnemonic);
  if (!m.empty()) {
    const auto& table = k.instructions.mnemonics.MnemonicTable;
    for (int code = kFirstKeywordCode; code <= 99; ++code) {
      if (WrittenAsMnemonic(code)) continue;
      if (TrimView(table[static_cast<std::size_t>(code)]) == m || SpelledAs(code, m)) {
        return std::string(KeywordOf(code));
      }
    }
  }
  return std::string(mnemonic);
}

}  // namespace korva
