// Algebraic entry: the pending operations by parenthesis level (k.machine.Pile) and their
// evaluation with precedence.
#pragma once

#include <optional>
#include <string_view>

#include "instructions/handlers.h"
#include "instructions/operator_signs.h"

namespace korva {

class Korva;

// Operator characters as the lists hold them (kOpModulo and kOpRoot in
// instructions/operator_signs.h). "(", ")" and "=" are never stored.
// One of "+", "-", "*", "/", kOpModulo, "^", kOpRoot, "(", ")", "=".
void AosApplyOperator(Korva& k, std::string_view op);

enum class AosOperator : unsigned char;
// The sign of a waiting operator as the instructions name it, and the operator of a sign
// (nothing for "(", ")", "=" and anything else).
std::string_view AosOperatorSign(AosOperator op);
std::optional<AosOperator> AosOperatorOf(std::string_view sign);
// The % key, PercentKey, is declared with the other handlers (instructions/handlers.h).

}  // namespace korva
