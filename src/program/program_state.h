// The state of the program subsystem of one calculator.
#pragma once

namespace korva {

struct ProgramState {};

}  // namespace korva
