#include "files/sim59_keywords.h"

#include <array>

#include "base/text_codec.h"
#include "core/korva.h"
#include "instructions/mnemonic_table.h"
#include "instructions/mnemonic_to_code.h"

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
  // The code as the text readers know it (the table entry, the built-in mnemonic and its
  // spellings), or the RPN form of one of the seven mode-dependent codes, which a program
  // saved in RPN mode holds whatever the mode now is.
  int code = CodeOfMnemonic(k, mnemonic);
  if (code == kNoCode) {
    for (const RpnMnemonicForm& f : RpnMnemonicForms) {
      if (TrimView(f.rpn) == TrimView(mnemonic)) code = f.code;
    }
  }
  if (code < kFirstKeywordCode || code > 99 || WrittenAsMnemonic(code)) return std::string(mnemonic);
  return std::string(KeywordOf(code));
}

}  // namespace korva
