/*
 * Names the instruction that waits for its operand and handles the digit counters as one group. A
 * counter added to PendingArgument has to join both functions below.
 */
#include "instructions/pending_argument.h"

#include "core/korva.h"
#include "instructions/step_space.h"

namespace korva {

std::string PendingName(const PendingInstruction& w) {
  if (w.Empty()) return "";
  const Instruction& i = w.Entry();
  if (w.indirect) return std::string(i.starred);
  // PRD IND is shown after the key it was keyed from.
  if (i.code == CodeOf("PD*")) return "PR*";
  return FixedText(i.mnemonic, 3);
}

// Waiting, ArgAccumulator and ArgFirstPart survive, so a caller that abandons the instruction
// resets Waiting itself, as EndAlphaLabelEntry does.
void ClearPendingArguments(Korva& k) {
  PendingArgument& p = k.instructions.pending;
  p.PendingDigitArg = 0;
  p.PendingRegisterArg = 0;
  p.PendingAddressArg = 0;
  p.PendingFlagAddressArg = 0;
  p.PendingRegisterAddressArg = 0;
}

bool AnyPromptCounterSet(const Korva& k) {
  const PendingArgument& p = k.instructions.pending;
  return p.PendingDigitArg != 0 || p.PendingRegisterArg != 0 || p.PendingAddressArg != 0 ||
         p.PendingFlagAddressArg != 0 || p.PendingRegisterAddressArg != 0;
}

}  // namespace korva
