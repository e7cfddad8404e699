// The state of the shell subsystem of one calculator.
#pragma once

namespace korva {

struct ShellState {};

}  // namespace korva
