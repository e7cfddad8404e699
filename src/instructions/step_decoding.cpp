#include "instructions/step_decoding.h"

#include <optional>

#include "instructions/code_sets.h"
#include "instructions/mnemonic_table.h"
#include "instructions/pending_argument.h"
#include "instructions/step_space.h"
#include "core/korva.h"

namespace korva {
namespace {

using namespace code_sets;
using namespace codes;

constexpr CodeSet kDszIffSbr = kDszIff.With(kSbr);
constexpr CodeSet kIffCas = CodeSet{}.With(kIff).With(kCas).With(kCaStar);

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
  bool Shows(int back, const CodeSet& set) const {
    const std::string& m = mnemonics_[static_cast<std::size_t>(p_ - back)];
    return set.Any([&](int code) { return m == table_[static_cast<std::size_t>(code)]; });
  }
  bool Shows(int back, int code) const {
    return mnemonics_[static_cast<std::size_t>(p_ - back)] == table_[static_cast<std::size_t>(code)];
  }
  // Step p - back holds the code of IND, exactly as stored.
  bool IsInd(int back) const { return codes_[static_cast<std::size_t>(p_ - back)] == InstructionOf(kInd).key; }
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
    if (s.Shows(4, kDszIff) && s.IsInd(3) && h1 == '0') return true;     // 3
    if (s.Shows(4, kLbl) && s.Shows(3, kCounters) && h0 != '0') return false;   // 4
  }
  if (q >= 3) {
    if (s.Shows(3, kDszIff) && s.IsInd(2) && h0 != '0') return false;    // 5
    if (s.Shows(3, kCounters) && h1 != '0' && h0 != '0') return false;          // 6
    if (s.Shows(3, kLabelDefiners) && s.Shows(2, kGotoSbr) && h0 != '0') return false;  // 7
    if (s.Shows(3, kCounters) && h1 == '0') return true;                        // 8
    const bool afterLbl = s.Shows(3, kLbl);
    if (!afterLbl && s.Shows(2, kCallsAndTests) && s.IsInd(1)) return true;  // 9
    if (!afterLbl && s.Shows(2, kJumps) && h1 != '0') return false;             // 10
  }
  if (q >= 2) {
    if (s.Shows(2, kLbl)) return false;                                         // 11
    if (s.Shows(2, kJumpsAndExtended) && h1 == '0') return true;                // 12
    if (s.Shows(2, kCounters) && h == '0') return true;                         // 13
    if (s.Shows(2, kDszIffSbr) && s.Shows(1, kInd)) return true;        // 14
    if (s.Shows(2, kIffCas) && h != '0') return false;            // 15
  }
  if (s.Shows(1, kTwoDigitLoaders)) return true;                                // 16
  if (s.Shows(1, kDszIff) && s.IsInd(0)) return false;                   // 17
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
