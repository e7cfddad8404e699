// The function keys of the calculator: RPN stack keys, scientific functions, angle units,
// data registers and statistics.
#pragma once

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
void ClearMemoriesKey(Korva& k);
void AbsoluteValueKey(Korva& k);
void IntegerPartKey(Korva& k);
void DegModeKey(Korva& k);
void RadModeKey(Korva& k);
void GradModeKey(Korva& k);
void SigmaPlusKey(Korva& k);
void MeanKey(Korva& k);
void DmsConversionKey(Korva& k);
void PiKey(Korva& k);
void RandomNumberInstruction(Korva& k);
void FactorialInstruction(Korva& k);
void SwitchRpnAlgInstruction(Korva& k);

}  // namespace korva
