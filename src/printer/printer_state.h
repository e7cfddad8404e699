// The state of the printer subsystem of one calculator.
#pragma once

#include <array>
#include <string>

namespace korva {

struct PrinterState {
  // The print registers 1 to 5 (index 0 to 4): ten characters each, five two-digit printer
  // codes when the OPs wrote them; a cleared register holds ten zeros. Registers 1 to 4 are
  // those of OP 01-06 and the register panel; register 5 is the work register of OP 86.
  std::array<std::string, 5> PrintRegisters{"0000000000", "0000000000", "0000000000", "0000000000",
                                            "0000000000"};
};

}  // namespace korva
