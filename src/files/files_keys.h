// The program-file routines that the key dispatch calls: the register banks of the card
// instruction WRI.
#pragma once

#include <string>

namespace korva {

class Korva;

// Writes the data registers to register bank file n of the calculator model ("9" TI-59:
// bank 1..4 of 30 registers; else block 1..40 of 25), and reads one back. A bank out of
// range or a missing file blinks the display without changing x.
void WriteRegisterBankFile(Korva& k, const std::string& model, int n);
void ReadRegisterBankFile(Korva& k, const std::string& model, int n);

}  // namespace korva
