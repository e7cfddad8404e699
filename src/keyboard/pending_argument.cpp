/*
 * Zeroes the five operand counters and nothing else, so the waiting instruction is left to the
 * caller.
 */
#include "keyboard/pending_argument.h"

#include "shell/korva.h"

namespace korva {

void ClearPendingArguments(Korva& k) {
  PendingArgument& p = k.keyboard.pending;
  p.PendingDigitArg = 0;
  p.PendingRegisterArg = 0;
  p.PendingAddressArg = 0;
  p.PendingFlagAddressArg = 0;
  p.PendingRegisterAddressArg = 0;
}

}  // namespace korva
