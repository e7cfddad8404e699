// PRT: x printed on the paper and into the print file as the display shows it, one line per
// value (PrintDisplayValue is declared with the other handlers, instructions/handlers.h).
#pragma once

#include "instructions/handlers.h"

namespace korva {

class Korva;

// PRT's branch for a value it writes with an exponent (the EE or ENG display on, or x out of
// the fixed range): the display shows x in the scientific form, then the line is printed.
void PrintValueScientific(Korva& k);

}  // namespace korva
