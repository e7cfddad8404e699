// The switch between algebraic (AOS) and RPN entry.
#pragma once

#include <string>

namespace korva {

class Korva;

// Puts the calculator in the entry mode CalcMode; the menu caption, the register labels
// and the RPN lamp are drawn from it.
void ApplyEntryMode(Korva& k);
// Draws the mode's menu caption, register labels, stack buttons and RPN lamp, changing
// nothing else.
void ShowEntryMode(Korva& k);
// Replaces the first `from` in a menu caption by `to`; the caption is searched with a
// blank at each end and trimmed afterwards.
void ReplaceModeWord(std::string& caption, const std::string& from, const std::string& to);

}  // namespace korva
