// The program keys that the key dispatch calls: learn mode, single steps, the run, the
// listing and the register panel.
#pragma once

#include "instructions/handlers.h"

namespace korva {

class Korva;

// LRN: enters learn mode at the program pointer (learn_mode.cpp).
void EnterLearnMode(Korva& k);
// One key (KeyCode) in learn mode (learn_mode.cpp).
void HandleLearnModeKey(Korva& k);
// SST, BST, PAU, RST and R/S are declared with the other handlers (instructions/handlers.h).
// Rebuilds the program listing and brings every step's mnemonic up to date with its code
// (listing.cpp).
void FillProgramListing(Korva& k);
// Refreshes the register and flag panel TraceReg.
void ShowRegisterPanel(Korva& k);

}  // namespace korva
