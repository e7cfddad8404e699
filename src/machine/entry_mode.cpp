#include "machine/entry_mode.h"

#include "keyboard/mnemonic_table.h"
#include "machine/number_text.h"
#include "shell/korva.h"

namespace korva {

void ApplyEntryMode(Korva& k) {
  MachineState& m = k.machine;
  // The pending AOS operations go; the level keeps its value (in RPN it is the no-lift flag).
  for (auto& level : m.Pile) level.clear();
  m.display.LabelRPN.Visible = false;
  if (m.CalcMode == "RPN") {
    m.PileRPN.fill("0");
    m.PileRPN[0] = NumberText(k, m.XRegister);
    m.PileRPN[1] = NumberText(k, m.TRegister);
    m.display.LabelRPN.Visible = true;
  }
  LoadMnemonicTable(k);
}

}  // namespace korva
