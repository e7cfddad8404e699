#include "machine/rpn_stack.h"

#include "machine/number_text.h"
#include "shell/korva.h"

namespace korva {

bool RpnActive(const Korva& k) { return k.machine.CalcMode == "RPN" && !k.machine.run.InModuleProgram; }

void RpnLiftStack(Korva& k) {
  if (!RpnActive(k)) return;
  MachineState& m = k.machine;
  auto& s = m.PileRPN;
  if (m.ParenLevelOrNoLift == 0 && m.EntryTerminated) {
    s[3] = s[2];
    s[2] = s[1];
    s[1] = s[0];
    m.TRegister = NumberTextValue(k, s[1]).value_or(0);
  }
  s[0] = NumberText(k, m.XRegister);
  m.ParenLevelOrNoLift = 0;
}

void RpnSaveLastX(Korva& k) {
  if (!RpnActive(k)) return;
  k.machine.PileRPN[5] = k.machine.PileRPN[0];
  k.machine.ParenLevelOrNoLift = 1;
}

void RpnApplyOperator(Korva&, std::string_view) {}

}  // namespace korva
