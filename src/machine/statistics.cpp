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

double R(const Korva& k, int n) { return ReadDataRegister(k, MapRegisterIndex(k, n)); }
void SetR(Korva& k, int n, double v) { WriteDataRegister(k, MapRegisterIndex(k, n), v); }
void AddR(Korva& k, int n, double amount) { SetR(k, n, Checked(R(k, n) + amount)); }

double N(const Korva& k, double v) { return NormalizeResultDigits(k, Checked(v)); }

}  // namespace

void AccumulateSigma(Korva& k) {
  MachineState& m = k.machine;
  RpnSaveLastX(k);
  const bool remove = InvPending(k);
  if (remove) ClearInv(k);
  const double sign = remove ? -1 : 1;
  const double v = N(k, m.XRegister);
  const double w = N(k, m.TRegister);
  AddR(k, 1, sign * v);
  AddR(k, 2, sign * N(k, m.XRegister * m.XRegister));
  AddR(k, 3, sign);
  AddR(k, 4, sign * w);
  AddR(k, 5, sign * N(k, m.TRegister * m.TRegister));
  AddR(k, 6, sign * Checked(v * w));
  m.TRegister += sign;
  m.XRegister = R(k, 3);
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
    const double n = R(k, 3);
    if (!InvPending(k)) {
      m.XRegister = N(k, CheckedQuotient(R(k, 1), n));
      m.TRegister = N(k, CheckedQuotient(R(k, 4), n));
    } else {
      ClearInv(k);
      const double r1 = R(k, 1), r4 = R(k, 4);
      const double varianceY = CheckedQuotient(Checked(R(k, 2) - CheckedQuotient(r1 * r1, n)), n - 1);
      const double varianceX = CheckedQuotient(Checked(R(k, 5) - CheckedQuotient(r4 * r4, n)), n - 1);
      if (varianceX < 0) throw CalculatorError();
      m.XRegister = N(k, std::sqrt(std::fabs(varianceY)));
      m.TRegister = N(k, std::sqrt(varianceX));
      if (N(k, varianceY) < 0) {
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
