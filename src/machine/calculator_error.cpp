#include "machine/calculator_error.h"

#include <cmath>

#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "core/korva.h"

namespace korva {

double Checked(double v) {
  if (!std::isfinite(v)) throw CalculatorError();
  return v;
}

double CheckedQuotient(double a, double b) {
  if (b == 0) throw CalculatorError();
  return Checked(a / b);
}

double CheckedPower(double a, double b) { return Checked(std::pow(a, b)); }

double CheckedRoot(double a, double b) { return CheckedPower(a, CheckedQuotient(1, b)); }

double NormalizedResult(const Korva& k, double v) { return NormalizeResultDigits(k, Checked(v)); }

int CheckedInteger(std::optional<int> v) {
  if (!v) throw CalculatorError();
  return *v;
}

void SignalCalculatorError(Korva& k) {
  MachineState& m = k.machine;
  if (k.program.CalculatorFlags[8] == 0 && m.run.ProgramRunning) {
    // The run goes on; its end reports the error.
    EndNumberEntry(k);
    m.RunErrorPending = true;
    return;
  }
  ClearInv(k);
  m.display.Indicateur3.Caption.clear();
  // With flag 8 set the run stops at the error itself, not at the blink's first lighting
  // tick, which comes only after many more steps.
  if (m.run.ProgramRunning) CallHook(k.hooks.StopRunOnError, k);
  k.host.StartTimer(TimerId::Timer1, 100);
  // The end of a run reports a latched error with "R/S" pending, keeping the run's x.
  if (k.instructions.pending.Waiting.code != codes::kRunStop) m.XRegister = kErrorValue;
  ToggleDisplayBlink(k);
  k.host.SleepMs(10);
  k.host.ProcessEvents();
}

void ToggleDisplayBlink(Korva& k) {
  if (!k.host.TimerRunning(TimerId::Timer1)) return;
  MachineState& m = k.machine;
  DisplayControls& d = m.display;
  if (d.Virgule.Visible) {
    d.moins.Visible = false;
    for (size_t i = 0; i <= 9; ++i) d.D[i].Glyph = kBlankDigitGlyph;
    d.Virgule.Visible = false;
  } else {
    DisplayNumber(k, m.XRegister);
    EndNumberEntry(k);
    k.instructions.pending.Waiting = {};
    d.IndicEXE.Visible = false;
    d.Indicateur0.Visible = true;
    // A lighting phase stops any run.
    CallHook(k.hooks.StopRunOnError, k);
  }
  k.changes.Touch(View::Display);
  k.host.ProcessEvents();
}

void BlinkTick(Korva& k) {
  if (!k.host.TimerRunning(TimerId::Timer1)) return;
  k.host.StartTimer(TimerId::Timer1, 500);
  ToggleDisplayBlink(k);
}

void StopDisplayBlink(Korva& k) { k.host.StopTimer(TimerId::Timer1); }

}  // namespace korva
