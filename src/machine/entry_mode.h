// The switch between algebraic (AOS) and RPN entry.
#pragma once

namespace korva {

class Korva;

// Puts the calculator in the entry mode CalcMode; the menu caption, the register labels
// and the RPN lamp are drawn from it.
void ApplyEntryMode(Korva& k);
// Draws the mode's menu caption, register labels, stack buttons and RPN lamp, changing
// nothing else.
void ShowEntryMode(Korva& k);

}  // namespace korva
