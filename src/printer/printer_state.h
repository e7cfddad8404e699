// The state of the printer subsystem of one calculator.
#pragma once

#include <array>
#include <string>

namespace korva {

struct PrinterState {
  // The four OP print registers: ten characters each, five two-digit printer codes when the
  // OPs wrote them; a cleared register holds ten zeros.
  std::array<std::string, 4> PrintRegisters{"0000000000", "0000000000", "0000000000", "0000000000"};
};

}  // namespace korva
