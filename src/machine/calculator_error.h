// The calculator error: x becomes 9.9999999E99 and the display blinks until CE or CLR;
// during a run the error stops the run or is only latched, as flag 8 decides.
//
// Arithmetic runs under one checked path: a computation that divides by zero, overflows,
// leaves the domain of a function or reads a text that is not a number throws
// CalculatorError, and TrapCalculatorErrors turns it into SignalCalculatorError. No
// infinity or NaN ever reaches x.
#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

namespace korva {

class Korva;

class CalculatorError : public std::runtime_error {
 public:
  CalculatorError() : std::runtime_error("calculator error") {}
};

// v when it is a finite number; otherwise throws CalculatorError.
double Checked(double v);
// a / b, a to the power b, a to the power 1/b, checked.
double CheckedQuotient(double a, double b);
double CheckedPower(double a, double b);
double CheckedRoot(double a, double b);
// A result checked (a calculator error when not finite) and normalised to the digits the
// calculator keeps (NormalizeResultDigits).
double NormalizedResult(const Korva& k, double v);
// A 16-bit conversion's result (base/number_rules.h); a calculator error when it had none.
int CheckedInteger(std::optional<int> v);

// Signals the error (display blink, or the latch during a run).
void SignalCalculatorError(Korva& k);

// Runs body; a CalculatorError thrown inside ends it and signals the error. Returns
// whether body completed.
template <class Body>
bool TrapCalculatorErrors(Korva& k, Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const CalculatorError&) {
    SignalCalculatorError(k);
    return false;
  }
}

// One phase change of the blink; nothing while the blink timer is off. The phase is the
// visibility of the decimal point: shown means lit, and the next change blanks the display.
void ToggleDisplayBlink(Korva& k);
// The blink timer's tick (Timer1): every tick after the first comes 500 ms later.
void BlinkTick(Korva& k);
// Stops the blink, leaving the display in the phase it is in.
void StopDisplayBlink(Korva& k);

}  // namespace korva
