// The RPN stack X, Y, Z, T with LASTX (k.machine.PileRPN) and its lift rule.
#pragma once

#include <string_view>

namespace korva {

class Korva;

// RPN rules apply while the entry mode is RPN and no library-module program is current.
bool RpnActive(const Korva& k);

// A shown result pushes the stack before x lands in X; then the no-lift flag clears.
void RpnLiftStack(Korva& k);
// LASTX := X, and the next lift is skipped.
void RpnSaveLastX(Korva& k);
// The operators, ENTER ("="), roll ("(") and LASTX (")") in RPN.
void RpnApplyOperator(Korva& k, std::string_view op);

}  // namespace korva
