#include "instructions/step_decoding.h"

#include <initializer_list>
#include <optional>

#include "instructions/mnemonic_table.h"
#include "instructions/pending_argument.h"
#include "program/program_memory.h"
#include "core/korva.h"

namespace korva {
namespace {

// Instruction codes the rules name.
enum Code : int {
  kSbStar = 26, kPgm = 36, kInd = 40, kSto = 42, kRcl = 43, kSum = 44, kExc = 48, kPrd = 49,
  kGto = 61, kPgStar = 62, kExStar = 63, kPdStar = 64, kEq = 67, kOp = 69, kSbr = 71,
  kStStar = 72, kRcStar = 73, kSmStar = 74, kLbl = 76, kGe = 77, kHir = 82, kGtStar = 83,
  kOpStar = 84, kIff = 87, kDsz = 97, kLib = 103, kStx = 107, kRcx = 108, kSmx = 109,
  kPdx = 110, kExx = 111, kCas = 113, kCaStar = 114, kLpg = 115, kLpStar = 116, kLdp = 117,
  kLdStar = 118, kInc = 119, kInStar = 120, kDec = 121, kDeStar = 122, kLe = 128, kNeq = 129,
  kGr = 130, kLt = 131, kEzr = 132, kNzr = 133,
};

using Codes = std::initializer_list<int>;

// The branches and tests that take a label or an address.
constexpr Codes kJumps = {kGto, kSbr, kEq, kGe, kLe, kNeq, kGr, kLt, kEzr, kNzr};
constexpr Codes kCallsAndTests = {kSbr, kEq, kGe, kLe, kNeq, kGr, kLt, kEzr, kNzr};
constexpr Codes kJumpsAndExtended = {kGto, kSbr, kEq, kGe, kLe, kNeq, kGr, kLt, kEzr, kNzr,
                                     kStx, kRcx, kSmx, kPdx, kExx};
// A register or flag, then a label or an address.
constexpr Codes kCounters = {kDsz, kIff, kCas, kCaStar};
constexpr Codes kDszIff = {kDsz, kIff};
constexpr Codes kLabelDefiners = {kLbl, kGto, kSbr};
constexpr Codes kGotoSbr = {kGto, kSbr};
constexpr Codes kTwoDigitLoaders = {kPgm, kLpg, kLdp, kLib, kSto, kInd};
constexpr Codes kTwoDigitRegisters = {kRcl, kSum, kInc, kDec, kPrd, kPgStar, kLpStar, kLdStar,
                                      kPdStar, kStStar, kRcStar, kSmStar, kInStar, kDeStar,
                                      kExc, kExStar, kOp, kOpStar, kHir};
constexpr Codes kOneStepAfter = {kGtStar, kSbStar, kDsz, kIff, kCas, kCaStar};

// The high digit of a code: its first character when it has two or more characters once
// trimmed, "0" for one character, blank for none.
char HighDigit(std::string_view code) {
  std::size_t b = 0, e = code.size();
  while (b < e && code[b] == ' ') ++b;
  while (e > b && code[e - 1] == ' ') --e;
  if (e - b >= 2) return code[b];
  if (e - b == 1) return '0';
  return ' ';
}

// The table entry a code answers, or nullopt when the code has none.
std::optional<int> InstructionOfCode(std::string_view code) {
  std::size_t b = 0, e = code.size();
  while (b < e && code[b] == ' ') ++b;
  while (e > b && code[e - 1] == ' ') --e;
  if (b == e) return std::nullopt;
  int value = 0;
  bool digits = true;
  for (std::size_t i = b; i < e && digits; ++i) {
    if (code[i] < '0' || code[i] > '9') {
      digits = false;
    } else if ((value = value * 10 + (code[i] - '0')) >= kInstructionCodes) {
      return std::nullopt;
    }
  }
  if (digits) return value;
  return LetterCodeToInstruction(code.substr(b, e - b));
}

class StepContext {
 public:
  StepContext(const Korva& k, int p)
      : table_(k.instructions.mnemonics.MnemonicTable),
        mnemonics_(k.program.memory.StepMnemonics),
        codes_(k.program.memory.StepCodes),
        p_(p) {}

  // Step p - back shows one of the instructions: its stored mnemonic is their table entry.
  bool Shows(int back, Codes set) const {
    const std::string& m = mnemonics_[static_cast<std::size_t>(p_ - back)];
    for (int code : set) {
      if (m == table_[static_cast<std::size_t>(code)]) return true;
    }
    return false;
  }
  bool Shows(int back, int code) const { return Shows(back, Codes{code}); }
  bool CodeIs(int back, std::string_view code) const {
    return codes_[static_cast<std::size_t>(p_ - back)] == code;
  }
  char High(int back) const { return HighDigit(codes_[static_cast<std::size_t>(p_ - back)]); }
  bool MnemonicIsNumber(int back) const {
    return IsNumberText(mnemonics_[static_cast<std::size_t>(p_ - back)]);
  }

 private:
  const MnemonicArray& table_;
  const std::vector<std::string>& mnemonics_;
  const std::vector<std::string>& codes_;
  int p_;
};

// True when the steps before make step p an operand. q is p's place in its area (p less
// the area's first step), which bounds how far back the rules may look.
bool IsOperandStep(const Korva& k, std::string_view code, int p, int q) {
  const StepContext s(k, p);
  const char h = HighDigit(code);
  const char h0 = s.High(0);
  const char h1 = s.High(1);

  if (q == 1 && s.Shows(1, kLbl)) return false;                                 // 1
  // A label key after the branch ends its operand; an IND after it does not (SBR IND 12
  // reads the same at the start of a program as further on).
  if (q == 2 && s.Shows(2, kJumps) && !s.MnemonicIsNumber(1) && !s.Shows(1, kInd)) return false;  // 2
  if (q >= 4) {
    if (s.Shows(4, kDszIff) && s.CodeIs(3, "40") && h1 == '0') return true;     // 3
    if (s.Shows(4, kLbl) && s.Shows(3, kCounters) && h0 != '0') return false;   // 4
  }
  if (q >= 3) {
    if (s.Shows(3, kDszIff) && s.CodeIs(2, "40") && h0 != '0') return false;    // 5
    if (s.Shows(3, kCounters) && h1 != '0' && h0 != '0') return false;          // 6
    if (s.Shows(3, kLabelDefiners) && s.Shows(2, kGotoSbr) && h0 != '0') return false;  // 7
    if (s.Shows(3, kCounters) && h1 == '0') return true;                        // 8
    const bool afterLbl = s.Shows(3, kLbl);
    if (!afterLbl && s.Shows(2, kCallsAndTests) && s.CodeIs(1, "40")) return true;  // 9
    if (!afterLbl && s.Shows(2, kJumps) && h1 != '0') return false;             // 10
  }
  if (q >= 2) {
    if (s.Shows(2, kLbl)) return false;                                         // 11
    if (s.Shows(2, kJumpsAndExtended) && h1 == '0') return true;                // 12
    if (s.Shows(2, kCounters) && h == '0') return true;                         // 13
    if (s.Shows(2, {kDsz, kIff, kSbr}) && s.Shows(1, kInd)) return true;        // 14
    if (s.Shows(2, {kIff, kCas, kCaStar}) && h != '0') return false;            // 15
  }
  if (s.Shows(1, kTwoDigitLoaders)) return true;                                // 16
  if (s.Shows(1, kDszIff) && s.CodeIs(0, "40")) return false;                   // 17
  if (s.Shows(1, kTwoDigitRegisters)) return true;                              // 18
  if (s.Shows(1, kJumpsAndExtended) && h == '0') return true;                   // 19
  if (s.Shows(1, kOneStepAfter)) return true;                                   // 20
  return false;                                                                 // 21
}

// The first step of the area that `step` lies in.
int AreaStart(int step) {
  if (step >= kScratchFirstStep) return kScratchFirstStep;
  if (step >= kModuleFirstStep) return kModuleFirstStep;
  return 0;
}

}  // namespace

std::string StepCodeToMnemonic(Korva& k, std::string_view code, int step) {
  if (step != kNoStepContext && IsProgramStep(step)) {
    const int q = step - AreaStart(step);
    if (q > 0 && IsOperandStep(k, code, step, q)) return std::string(code);
  }
  const auto instruction = InstructionOfCode(code);
  if (!instruction) return std::string(code);
  if (step != kNoStepContext) ClearPendingArguments(k);
  return k.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(*instruction)];
}

}  // namespace korva
