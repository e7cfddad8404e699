// A step's mnemonic from its code, in the context of the steps before it.
//
// Program memory keeps only a code per step; whether "05" is the instruction 5 or the
// register operand of a STO before it follows from the mnemonics of the one to four steps
// before. So a walker converts a program from its first step upward: each step's answer
// depends on the mnemonics already stored for the steps before it.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// The step context that means "none" (the keyboard trace): the table answers and nothing
// else happens.
inline constexpr int kNoStepContext = -999;

// The mnemonic of `code` at step `step`: the code text exactly as passed in when the steps
// before make it an operand (a register, a label key, address digits, a flag), else the
// table's entry for the code (a number "5", "42", "107" gives the entry of its value; a
// letter code "1H" its entry). An answer from the table clears the pending-operand
// counters unless `step` is kNoStepContext. A code with no entry comes back unchanged.
//
// The first step of an area (0 in user memory, 1000 in the module area, 2001 for the
// scratch copy) is never an operand: the steps before it belong to another program.
std::string StepCodeToMnemonic(Korva& k, std::string_view code, int step);

}  // namespace korva
