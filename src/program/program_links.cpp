#include "program/program_links.h"

#include "machine/display.h"
#include "machine/number_entry.h"
#include "program/program_memory.h"
#include "core/korva.h"

namespace korva::program_links {

void LeaveModuleProgram(Korva& k) {
  // The module area keeps its steps: OP 09 and the listing may still read them.
  if (!k.machine.run.InModuleProgram) return;
  k.machine.display.Indicateur0.Caption.clear();
  k.program.ProgramPointer = k.program.SavedProgramPointer;
  k.machine.run.InModuleProgram = false;
  k.program.call.LoadedProgramNumber = "00";
  k.program.call.RunningProgramNumber = "00";
  SelectProgramBounds(k, false);
}

void ClearTRegister(Korva& k) {
  k.machine.TRegister = 0;
  // The register panel shows t from TRegister when it is next filled.
}

void ForgetProgramFile(Korva& k) {
  k.shell.ProgramFilePath.clear();
  RebuildMainWindowTitle(k);
  CallHook(k.hooks.ResetProgramDocPanel, k);
}

void RebuildMainWindowTitle(Korva& k) { CallHook(k.hooks.RebuildMainWindowTitle, k); }

void RedisplayX(Korva& k) {
  DisplayNumber(k, k.machine.XRegister);
  EndNumberEntry(k);
}

}  // namespace korva::program_links
