#include "program/program_keys.h"

#include <cmath>

#include "instructions/pending_argument.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/rpn_stack.h"
#include "program/program_links.h"
#include "program/program_memory.h"
#include "program/run_loop.h"
#include "core/korva.h"

// Learn mode (EnterLearnMode, HandleLearnModeKey) is in learn_mode.cpp, the listing
// (FillProgramListing) in listing.cpp, the register panel (ShowRegisterPanel) in
// register_panel.cpp.
namespace korva {

void SingleStepForwardKey(Korva& k) {
  ClearInv(k);
  SelectProgramBounds(k, false);
  ProgramState& p = k.program;
  if (p.ProgramPointer < p.area.AreaLastStep) ++p.ProgramPointer;
  if (k.host.IsPanelShown("TraceReg")) FillProgramListing(k);
}

void BackStepKey(Korva& k) {
  ClearInv(k);
  SelectProgramBounds(k, false);
  ProgramState& p = k.program;
  if (p.ProgramPointer > p.area.AreaFirstStep) --p.ProgramPointer;
  if (k.host.IsPanelShown("TraceReg")) FillProgramListing(k);
}

void PauseInstruction(Korva& k) {
  ClearInv(k);
  // No events run during the pause: R/S pressed meanwhile acts at the next step.
  k.host.SleepMs(k.program.PauseMs);
}

void ResetKey(Korva& k) {
  MachineState& m = k.machine;
  ClearInv(k);
  if (RpnActive(k)) m.ParenLevelOrNoLift = 1;
  k.program.CalculatorFlags.fill(0);
  ClearReturnStack(k);
  program_links::LeaveModuleProgram(k);
  DisplayNumber(k, m.XRegister);
  SelectProgramBounds(k, false);
  k.program.ProgramPointer = k.program.area.AreaFirstStep;
  if (k.host.IsPanelShown("TraceReg")) FillProgramListing(k);
  ClearPendingArguments(k);
}

void RunStopKey(Korva& k) {
  MachineState& m = k.machine;
  DisplayControls& d = m.display;
  RunConditions& run = m.run;
  d.IndicEXE.Visible = false;
  RpnSaveLastX(k);
  ClearInv(k);
  if (!k.program.call.PrintStopFlag) {
    // A printout in progress stops; a run around it goes on until the next R/S.
    k.program.call.PrintStopFlag = true;
    k.host.ProcessEvents();
  } else if (run.ProgramRunning) {
    d.IndicEXE.Visible = false;
    d.Indicateur0.Visible = true;
    run.ProgramRunning = false;
    DisplayNumber(k, m.XRegister);
  } else {
    for (std::size_t i = 0; i <= 9; ++i) d.D[i].Glyph = kBlankDigitGlyph;
    d.Virgule.Visible = false;
    k.changes.Touch(View::Display);
    k.host.SleepMs(static_cast<int>(std::lround(k.shell.TempoMs / 2.0)));
    DisplayNumber(k, m.XRegister);
    EndNumberEntry(k);
    run.ProgramRunning = true;
    RunProgram(k);
  }
  m.TraceLine.clear();
}

}  // namespace korva
