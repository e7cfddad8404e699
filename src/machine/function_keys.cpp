#include "machine/function_keys.h"

#include "shell/korva.h"

// These keys are reachable from the keyboard now and do nothing until their functions
// are built.
namespace korva {

void ExchangeXTKey(Korva&) {}
void NaturalLogKey(Korva&) {}
void CommonLogKey(Korva&) {}
void TangentKey(Korva&) {}
void SquareKey(Korva&) {}
void SquareRootKey(Korva&) {}
void ReciprocalKey(Korva&) {}
void PolarRectKey(Korva&) {}
void SineKey(Korva&) {}
void CosineKey(Korva&) {}
void ClearMemoriesKey(Korva&) {}
void AbsoluteValueKey(Korva&) {}
void IntegerPartKey(Korva&) {}
void DegModeKey(Korva&) {}
void RadModeKey(Korva&) {}
void GradModeKey(Korva&) {}
void SigmaPlusKey(Korva&) {}
void MeanKey(Korva&) {}
void DmsConversionKey(Korva&) {}
void PiKey(Korva&) {}
void RandomNumberInstruction(Korva&) {}
void FactorialInstruction(Korva&) {}
void SwitchRpnAlgInstruction(Korva&) {}

}  // namespace korva
