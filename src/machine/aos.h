// Algebraic entry: the pending operations by parenthesis level (k.machine.Pile) and their
// evaluation with precedence.
#pragma once

#include <string_view>

namespace korva {

class Korva;

// Operator characters as the lists hold them. "(", ")" and "=" are never stored.
inline constexpr std::string_view kOpModulo = "\u00a3";  // INV / and MOD: the sign of b
inline constexpr std::string_view kOpRoot = "\u00a4";    // INV y^x: a to the power 1/b

// One of "+", "-", "*", "/", kOpModulo, "^", kOpRoot, "(", ")", "=".
void AosApplyOperator(Korva& k, std::string_view op);
// % of x and the pending operand: 200 * 10 % gives 20 with 200 * still pending.
void PercentKey(Korva& k);

}  // namespace korva
