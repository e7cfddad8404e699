// The calculator-mode key dispatch: one key in calculator mode settles a pending prompt,
// goes to its handler by the code table, is traced when the keyboard trace is on, and
// clears the 2nd and third layers. Also the modifier keys (2nd, INV, the two toggles of the
// third layer), the start of a program from a user key, the completion of a branch by a
// label key, and the small instruction handlers that only forward.
#pragma once

#include <string>
#include <string_view>

#include "instructions/handlers.h"
#include "instructions/instruction_table.h"
#include "keyboard/keyboard_state.h"

namespace korva {

class Korva;

// Executes KeyCode in calculator mode.
void ExecuteKeyCalcMode(Korva& k);

// Completes a pending branch, test, IFF, DSZ or CAS with the current key as its label.
// True when it did (also when the label is missing: then the display blinks).
bool ExecuteBranchWithLabelKey(Korva& k);
// True while a branch or test waits for its address or label (GTO, SBR, SBR IND, the tests).
bool IsBranchPending(const Korva& k);

// Runs the program from the label of a user key (A..E, A'..E', A''..E''); the run happens
// inside this call. A missing label blinks the display.
void RunFromUserLabel(Korva& k, const Instruction& key);

// The modifier keys and the small instruction handlers of the keyboard are declared with
// the instruction table's handlers (instructions/handlers.h): SecondKeyToggle (the 2nd
// layer on or off); ThirdLayerSwitch ("YY", the 3rd key or 2nd again while a branch
// waits: the third layer on or off); ThirdLayerToggle ("XX", 2nd again with no branch
// waiting: the third layer off, or on when the face has no 3rd key to show it; with the
// 3rd key shown both layers go off); InvKeyToggle (INV on or off).

}  // namespace korva
