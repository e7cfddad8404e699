#include "program/run_stop.h"

#include "program/program_keys.h"
#include "program/run_state.h"
#include "core/korva.h"

namespace korva {

void StopRunOnError(Korva& k) {
  k.machine.run.ProgramRunning = false;
  ClearReturnStack(k);
}

void RefreshRegisterPanel(Korva& k) {
  ShowRegisterPanel(k);
  FillProgramListing(k);
}

}  // namespace korva
