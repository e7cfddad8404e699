// Statistics on data registers 1 to 6 (Σy, Σy², n, Σx, Σx², Σxy; y is x and x is t). The
// keys Σ+ and x̄ are declared with the function keys (machine/function_keys.h).
#pragma once

namespace korva {

class Korva;

// Σ+ (with INV Σ-) on x and t without the error trap: a failing register read or write
// throws CalculatorError to the caller, so that a series stops at its first failing point.
void AccumulateSigma(Korva& k);

}  // namespace korva
