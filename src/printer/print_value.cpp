#include "printer/print_value.h"

#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/rpn_stack.h"
#include "printer/paper.h"
#include "printer/print_format.h"
#include "printer/printout.h"
#include "core/korva.h"

namespace korva {

namespace {

void RedisplayX(Korva& k) {
  EndNumberEntry(k);
  DisplayNumber(k, k.machine.XRegister);
}

// Prints one value and waits TempoMs, a printout that STOP and R/S may end: the file gets
// its indented text, the paper its own.
void PrintValueLine(Korva& k, const PrintedValue& value) {
  Printout p(k, PrintoutKind::Stoppable);
  p.Line(value.file, value.paper, k.shell.TempoMs);
}

}  // namespace

void PrintDisplayValue(Korva& k) {
  MachineState& m = k.machine;
  ClearInv(k);
  // In RPN the printed x is shown again without being pushed up the stack.
  if (RpnActive(k)) m.ParenLevelOrNoLift = 1;
  const PrinterNumberModes modes = PrinterNumberModesOf(k);
  if (!PrtWritesFixed(m.XRegister, modes)) {
    PrintValueScientific(k);
    return;
  }
  PrintValueLine(k, PrtFixedLine(m.XRegister, modes));
  DisplayNumber(k, m.XRegister);
  EndNumberEntry(k);
}

void PrintValueScientific(Korva& k) {
  ClearInv(k);
  RedisplayX(k);
  PrintValueLine(k, PrtScientificLine(k.machine.XRegister, PrinterNumberModesOf(k)));
  RedisplayX(k);
}

}  // namespace korva
