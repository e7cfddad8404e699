#include "program/program_links.h"

#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "program/program_memory.h"
#include "core/korva.h"

namespace korva::program_links {

void SignalCalculatorError(Korva& k) { ::korva::SignalCalculatorError(k); }

void LeaveModuleProgram(Korva& k) {
  // The module loader's own LeaveModuleProgram is not in place yet; this is the part of it
  // that program memory relies on. Once it exists, this becomes the call to it.
  if (!k.machine.run.InModuleProgram) return;
  k.machine.display.Indicateur0.Caption.clear();
  k.program.ProgramPointer = k.program.SavedProgramPointer;
  k.machine.run.InModuleProgram = false;
  SelectProgramBounds(k, false);
}

void ClearTRegister(Korva& k) {
  k.machine.TRegister = 0;
  // The register panel shows t from TRegister when it is next filled.
}

void ForgetProgramFile(Korva& k) {
  k.shell.ProgramFilePath.clear();
  // The window title (SetMainWindowTitle with an empty text) and the documentation panel
  // (ResetProgramDocPanel) belong to the shell and the documentation; their routines are
  // not in place yet.
}

void RedisplayX(Korva& k) {
  DisplayNumber(k, k.machine.XRegister);
  EndNumberEntry(k);
}

}  // namespace korva::program_links
