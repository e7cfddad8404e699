// The program keys that the key dispatch calls: learn mode, single steps, the run, the
// listing and the register panel.
#pragma once

namespace korva {

class Korva;

// LRN: enters learn mode at the program pointer (learn_mode.cpp).
void EnterLearnMode(Korva& k);
// One key (KeyCode) in learn mode (learn_mode.cpp).
void HandleLearnModeKey(Korva& k);
// SST and BST outside learn mode: the pointer one step on or back within the area.
void SingleStepForwardKey(Korva& k);
void BackStepKey(Korva& k);
// PAU: holds the display for PauseMs without letting events run.
void PauseInstruction(Korva& k);
// RST: flags and return stack cleared, a library program left, the pointer to step 0.
void ResetKey(Korva& k);
// R/S: stops a printout, stops a run, or starts one from the pointer.
void RunStopKey(Korva& k);
// Rebuilds the program listing and brings every step's mnemonic up to date with its code
// (listing.cpp).
void FillProgramListing(Korva& k);
// Refreshes the register and flag panel TraceReg.
void ShowRegisterPanel(Korva& k);

}  // namespace korva
