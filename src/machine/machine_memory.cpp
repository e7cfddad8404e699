/*
 * Copies the saved part of the machine out, and on restore assigns it first so that the lamps, the
 * mnemonics and x are redrawn from the restored modes.
 */
#include "machine/machine_memory.h"

#include "instructions/mnemonic_table.h"
#include "machine/display.h"
#include "machine/entry_mode.h"
#include "machine/number_entry.h"
#include "core/korva.h"

namespace korva {

MachineSaved SaveMachineState(const Korva& k) { return k.machine; }

void RestoreMachineState(Korva& k, const MachineSaved& saved) {
  MachineState& m = k.machine;
  // Assigns the MachineSaved base only; this line leaves session fields such as Inv as they are.
  static_cast<MachineSaved&>(m) = saved;
  for (auto& level : m.Pile) level.clear();
  ShowEntryMode(k);
  LoadMnemonicTable(k);
  if (m.EngOn) {
    ShowEngLamp(k);
  } else {
    ParkEngLamp(k);
  }
  ShowAngleLamps(k);
  ShowFixLamp(k);
  m.shown.SetDecimalPointPosition(99);
  // The redraw of x must not push the restored stack.
  m.EntryTerminated = true;
  m.ParenLevelOrNoLift = 1;
  DisplayNumber(k, m.XRegister);
  EndNumberEntry(k);
  m.ParenLevelOrNoLift = 0;
  k.changes.Touch(View::Registers);
}

}  // namespace korva
