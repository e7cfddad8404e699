// The state of the keyboard subsystem of one calculator.
#pragma once

namespace korva {

struct KeyboardState {};

}  // namespace korva
