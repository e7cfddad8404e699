// The program keys that the key dispatch calls: learn mode, single steps, the run, the
// listing and the register panel.
#pragma once

namespace korva {

class Korva;

// LRN: enters learn mode at the program pointer.
void EnterLearnMode(Korva& k);
// One key (KeyCode) in learn mode.
void HandleLearnModeKey(Korva& k);
// SST and BST outside learn mode.
void SingleStepForwardKey(Korva& k);
void BackStepKey(Korva& k);
// PAU, RST and R/S.
void PauseInstruction(Korva& k);
void ResetKey(Korva& k);
void RunStopKey(Korva& k);
// Rebuilds the program listing.
void FillProgramListing(Korva& k);
// Refreshes the register and flag panel TraceReg.
void ShowRegisterPanel(Korva& k);

}  // namespace korva
