#include "instructions/pending_argument.h"

#include "core/korva.h"

namespace korva {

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
