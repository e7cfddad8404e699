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
// Shows the register and flag panel TraceReg (offering the ranges of the partition when it
// was hidden) and has its rows filled again at the next paint (register_panel.cpp).
void ShowRegisterPanel(Korva& k);

}  // namespace korva
