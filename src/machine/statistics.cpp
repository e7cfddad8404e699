/*
 * Adds a point to six running sums, or takes it out again, and derives means and standard
 * deviations from them. The sums live in ordinary data registers reached through the register
 * offset, so changing that offset selects another set. Both keys run inside the error trap, while
 * the accumulation itself lets errors through to its caller.
 */
#include "machine/statistics.h"

#include <cmath>

#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "machine/registers.h"
#include "machine/rpn_stack.h"
#include "core/korva.h"

namespace korva {

namespace {

void AddR(Korva& k, int n, double amount) { WriteRegister(k, n, Checked(ReadRegister(k, n) + amount)); }

}  // namespace

void AccumulateSigma(Korva& k) {
  MachineState& m = k.machine;
  RpnSaveLastX(k);
  const bool remove = InvPending(k);
  if (remove) ClearInv(k);
  const double sign = remove ? -1 : 1;
  const double v = NormalizedResult(k, m.XRegister);
  const double w = NormalizedResult(k, m.TRegister);
  // Each sum is written at once, so a throw leaves the earlier sums updated and x and t unchanged.
  // The point x = 3, t = 2 adds 3, 9, 1, 2, 4 and 6 to registers 1 to 6.
  AddR(k, 1, sign * v);
  AddR(k, 2, sign * NormalizedResult(k, m.XRegister * m.XRegister));
  AddR(k, 3, sign);
  AddR(k, 4, sign * w);
  AddR(k, 5, sign * NormalizedResult(k, m.TRegister * m.TRegister));
  AddR(k, 6, sign * Checked(v * w));
  // t moves on by one, or back when removing, so values at evenly spaced t need only x keyed in.
  m.TRegister += sign;
  m.XRegister = ReadRegister(k, 3);
  DisplayNumber(k, m.XRegister);
  EndNumberEntry(k);
}

void SigmaPlusKey(Korva& k) {
  TrapCalculatorErrors(k, [&] { AccumulateSigma(k); });
}

void MeanKey(Korva& k) {
  MachineState& m = k.machine;
  TrapCalculatorErrors(k, [&] {
    RpnSaveLastX(k);
    const double n = ReadRegister(k, 3);
    if (!InvPending(k)) {
      m.XRegister = NormalizedResult(k, CheckedQuotient(ReadRegister(k, 1), n));
      m.TRegister = NormalizedResult(k, CheckedQuotient(ReadRegister(k, 4), n));
    } else {
      ClearInv(k);
      const double r1 = ReadRegister(k, 1), r4 = ReadRegister(k, 4);
      // Sample variance from the sums: for 1, 2, 3 they are 6 and 14 with n = 3, so (14 - 36 / 3)
      // / 2 = 1.
      const double varianceY = CheckedQuotient(Checked(ReadRegister(k, 2) - CheckedQuotient(r1 * r1, n)), n - 1);
      const double varianceX = CheckedQuotient(Checked(ReadRegister(k, 5) - CheckedQuotient(r4 * r4, n)), n - 1);
      // Tested before x or t is assigned, so this failure leaves both as they were.
      if (varianceX < 0) throw CalculatorError();
      m.XRegister = NormalizedResult(k, std::sqrt(std::fabs(varianceY)));
      m.TRegister = NormalizedResult(k, std::sqrt(varianceX));
      if (NormalizedResult(k, varianceY) < 0) {
        // The deviation of y is shown, blinking.
        k.host.StartTimer(TimerId::Timer1, 100);
        ToggleDisplayBlink(k);
      }
    }
    DisplayNumber(k, m.XRegister);
    EndNumberEntry(k);
  });
}

}  // namespace korva
