// The switch between algebraic (AOS) and RPN entry.
#pragma once

namespace korva {

class Korva;

// Puts the calculator in the entry mode named by CalcMode.
void ApplyEntryMode(Korva& k);

}  // namespace korva
