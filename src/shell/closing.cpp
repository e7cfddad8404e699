#include "shell/closing.h"

#include "core/korva.h"
#include "program/program_keys.h"

namespace korva {

void StopRunForClose(Korva& k) {
  k.shell.CloseRequested = true;
  if (!k.machine.run.ProgramRunning) return;
  // R/S first stops a printout and lets the run go on; the window is going away, so the
  // run stops as well.
  k.program.call.PrintStopFlag = true;
  RunStopKey(k);
  k.changes.TouchAll();
}

}  // namespace korva
