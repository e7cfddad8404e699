// The function keys of the calculator: RPN stack keys, scientific functions, angle units,
// data registers and statistics.
#pragma once

#include <string_view>

namespace korva {

class Korva;

void ExchangeXTKey(Korva& k);
void NaturalLogKey(Korva& k);
void CommonLogKey(Korva& k);
void TangentKey(Korva& k);
void SquareKey(Korva& k);
void SquareRootKey(Korva& k);
void ReciprocalKey(Korva& k);
void PolarRectKey(Korva& k);
void SineKey(Korva& k);
void CosineKey(Korva& k);
// CMs: every register of the partition := 0 (machine/registers.cpp).
void ClearMemoriesKey(Korva& k);
void AbsoluteValueKey(Korva& k);
void IntegerPartKey(Korva& k);
void DegModeKey(Korva& k);
void RadModeKey(Korva& k);
void GradModeKey(Korva& k);
// Statistics (machine/statistics.cpp): Σ+ and INV Σ+, x̄ and the deviations.
void SigmaPlusKey(Korva& k);
void MeanKey(Korva& k);
void DmsConversionKey(Korva& k);
void PiKey(Korva& k);
void RandomNumberInstruction(Korva& k);
void FactorialInstruction(Korva& k);
// "2A" (RPN) and "2B" (ALG): RPN for 2A, or INV 2B; AOS otherwise. The first form reads
// the code being executed from the keyboard state (KeyCode).
void SwitchRpnAlgInstruction(Korva& k);
void SwitchRpnAlgInstruction(Korva& k, std::string_view keyCode);

}  // namespace korva
