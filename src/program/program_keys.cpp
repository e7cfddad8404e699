#include "program/program_keys.h"

#include "shell/korva.h"

// Reachable from the keyboard already; each does nothing and says nothing until learn mode,
// the run loop, the listing and the register panel are built.
namespace korva {

void EnterLearnMode(Korva&) {}
void HandleLearnModeKey(Korva&) {}
void SingleStepForwardKey(Korva&) {}
void BackStepKey(Korva&) {}
void PauseInstruction(Korva&) {}
void ResetKey(Korva&) {}
void RunStopKey(Korva&) {}
void FillProgramListing(Korva&) {}
void ShowRegisterPanel(Korva&) {}

}  // namespace korva
