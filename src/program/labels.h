// Labels and the branch list.
//
// A label is a LBL step followed by the step that names it: a key (A, A', A'', STO ...)
// shown by its mnemonic, or a text step ("~" and two characters). The branch list List3
// holds one 20-character line per branch instruction of the program with its target; the
// address fix-up of INS and DEL, OP 88 and the program documentation read it by column:
//
//   columns 1-2 "| ", 3-5 target, 6-8 " | ", 9-11 step, 12 blank, 13-14 code, 15 blank,
//   16-18 mnemonic, 19-20 "| "          e.g. "| 123 | 045 61 GTO| "
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// The step of the label's name (one after its LBL step), or 0 when the program has no such
// label. The label text is padded with blanks to three characters ("A" is "A  "). The
// module program is searched while one is current, else user memory, from its first step
// up: of two labels of one name the lower wins.
// The labels are found from a table built with the program (and made again whenever the
// program, the area or the mnemonic table has changed since).
int FindLabelQuiet(Korva& k, std::string_view label);
// As FindLabelQuiet; a missing label also ends a run and signals the calculator error.
int FindLabelOrFail(Korva& k, std::string_view label);
// As FindLabelQuiet and FindLabelOrFail for the label that program step `step` names by its
// mnemonic (the operand of a GTO, a user-label key): the answer is kept with the decoded
// step until the program or the labels change, so a loop's branch finds it at once.
int FindLabelNamedBy(Korva& k, int step);
int FindLabelNamedByOrFail(Korva& k, int step);

// Rebuilds List3 for the area shown and edited (SelectProgramBounds strict), in step order.
void AnalyzeProgramBranches(Korva& k);

// The label text as the searches compare it: one or two characters padded to three.
std::string PadLabel(std::string_view label);

}  // namespace korva
