/*
 * Keeps a four-level stack in step with the x and t registers. Cells 0 to 3 of PileRPN are X, Y, Z
 * and T, cell 4 is scratch space for a roll and cell 5 holds LASTX. A result lands in cell 0 and
 * pushes the others up only if the no-lift flag is clear and the entry is terminated. Operators
 * set that flag first, rework the cells, then copy X and Y back to the registers and show X.
 */
#include "machine/rpn_stack.h"

#include <cmath>
#include <string>

#include "machine/aos.h"
#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "core/korva.h"

namespace korva {

bool RpnActive(const Korva& k) { return k.machine.CalcMode == EntryMode::Rpn && !k.machine.run.InModuleProgram; }

void RpnLiftStack(Korva& k) {
  if (!RpnActive(k)) return;
  MachineState& m = k.machine;
  auto& s = m.PileRPN;
  // Without a push, X is overwritten in place. With 1 2 3 4 in X Y Z T, a push gives 1 1 2 3
  // before the new x replaces the first; the old T is lost.
  if (m.ParenLevelOrNoLift == 0 && m.EntryTerminated) {
    s[3] = s[2];
    s[2] = s[1];
    s[1] = s[0];
    m.TRegister = s[1];
  }
  s[0] = RoundTo15(m.XRegister);
  m.ParenLevelOrNoLift = 0;
}

void RpnSaveLastX(Korva& k) {
  if (!RpnActive(k)) return;
  k.machine.PileRPN[5] = k.machine.PileRPN[0];
  k.machine.ParenLevelOrNoLift = 1;
}

namespace {

bool IsRpnOperator(std::string_view op) {
  return op == "+" || op == "-" || op == "*" || op == "/" || op == kOpModulo || op == "^" || op == kOpRoot ||
         op == "%";
}

double Combine(const Korva& k, double a, std::string_view op, double x) {
  double r = 0;
  if (op == "+") r = Checked(a + x);
  if (op == "-") r = Checked(a - x);
  if (op == "*") r = Checked(a * x);
  if (op == "/") r = CheckedQuotient(a, x);
  if (op == kOpModulo) {
    // For -7 and 3 the quotient is -2.33, its floor -3 and the fraction 0.67, so the result is 2.
    const double q = CheckedQuotient(a, x);
    r = Checked((q - std::floor(q)) * x);  // takes the sign of x
  }
  if (op == "^") r = CheckedPower(a, x);
  if (op == kOpRoot) r = CheckedRoot(a, x);
  if (op == "%") return NormalizeResultDigits(k, Checked(a * x)) / 100;
  return NormalizeResultDigits(k, r);
}

}  // namespace

void RpnApplyOperator(Korva& k, std::string_view op) {
  MachineState& m = k.machine;
  auto& s = m.PileRPN;
  const bool known = op == "=" || op == "(" || op == ")" || IsRpnOperator(op);
  if (!known) return;
  TrapCalculatorErrors(k, [&] {
    if (IsRpnOperator(op)) {
      m.ParenLevelOrNoLift = 1;
      s[5] = s[0];  // LASTX, kept even when the operation fails
      s[0] = RoundTo15(Combine(k, s[1], op, m.XRegister));
      // "%" keeps Y: 200 in Y and 5 in X give 10 with 200 still in Y. The others drop the stack
      // and duplicate T: 1 2 3 4 with "+" becomes 3 3 4 4.
      if (op != "%") {
        s[1] = s[2];
        s[2] = s[3];
      }
    } else if (op == "(") {
      // DWN rolls down; INV DWN rolls up.
      m.ParenLevelOrNoLift = 1;
      const bool up = InvPending(k);
      ClearInv(k);
      if (!up) {
        s[4] = s[0];
        s[0] = s[1];
        s[1] = s[2];
        s[2] = s[3];
        s[3] = s[4];
      } else {
        s[4] = s[3];
        s[3] = s[2];
        s[2] = s[1];
        s[1] = s[0];
        s[0] = s[4];
      }
      s[4] = 0;
    } else if (op == ")") {
      // LTX: LASTX pushed onto the stack.
      m.ParenLevelOrNoLift = 1;
      s[3] = s[2];
      s[2] = s[1];
      s[1] = s[0];
      s[0] = s[5];
    }
    // "=" (ENTER) leaves the stack as it is; its display pushes when a result is shown.
    m.XRegister = s[0];
    m.TRegister = s[1];
    DisplayNumber(k, m.XRegister);
    EndNumberEntry(k);
  });
}

}  // namespace korva
