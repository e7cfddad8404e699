// Algebraic entry: the pending operations by parenthesis level (k.machine.Pile) and their
// evaluation with precedence.
#pragma once

#include <string_view>

#include "instructions/operator_signs.h"

namespace korva {

class Korva;

// Operator characters as the lists hold them (kOpModulo and kOpRoot in
// instructions/operator_signs.h). "(", ")" and "=" are never stored.
// One of "+", "-", "*", "/", kOpModulo, "^", kOpRoot, "(", ")", "=".
void AosApplyOperator(Korva& k, std::string_view op);
// % of x and the pending operand: 200 * 10 % gives 20 with 200 * still pending.
void PercentKey(Korva& k);

}  // namespace korva
