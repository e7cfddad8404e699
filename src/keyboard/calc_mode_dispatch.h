// The calculator-mode key dispatch: one key in calculator mode settles a pending prompt,
// goes to its handler by the code table, is traced when the keyboard trace is on, and
// clears the 2nd and third layers. Also the modifier keys (2nd, INV, the two toggles of the
// third layer), the start of a program from a user key, the completion of a branch by a
// label key, and the small instruction handlers that only forward.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// Executes KeyCode in calculator mode.
void ExecuteKeyCalcMode(Korva& k);

// Completes a pending branch, test, IFF, DSZ or CAS with the current key as its label.
// True when it did (also when the label is missing: then the display blinks).
bool ExecuteBranchWithLabelKey(Korva& k);
// True while the prompt label shows a branch or test waiting for its address or label.
bool IsBranchPending(const Korva& k);

// Runs the program from a user label ("A  ".."E  ", "A' ".."E' ", "A''".."E''"); the
// run happens inside this call. A missing label blinks the display.
void RunFromUserLabel(Korva& k, std::string_view label);

// 2nd: the 2nd layer on or off.
void SecondKeyToggle(Korva& k);
// "YY" (the 3rd key, or 2nd again while a branch waits): the third layer on or off.
void ThirdLayerSwitch(Korva& k);
// "XX" (2nd again with no branch waiting): the third layer goes off, or on when the face
// has no 3rd key to show it; with the 3rd key shown both layers go off.
void ThirdLayerToggle(Korva& k);
// INV on or off.
void InvKeyToggle(Korva& k);

void NopInstruction(Korva& k);
void KeyInstruction(Korva& k);
void InputInstruction(Korva& k);
void WriteRegisterBankKey(Korva& k);
void NowInstruction(Korva& k);
void CutPaperInstruction(Korva& k);
void SoundInstruction(Korva& k);
void FunctionMaskInstruction(Korva& k);

}  // namespace korva
