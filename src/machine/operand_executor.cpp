/*
 * Takes the calculator and an operand and returns at once, changing neither.
 */
#include "machine/operand_executor.h"

#include "shell/korva.h"

namespace korva {

void ExecuteOperandInstruction(Korva&, int) {}

}  // namespace korva
