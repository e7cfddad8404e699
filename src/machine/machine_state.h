// The state of the calculator machine of one calculator.
#pragma once

#include "machine/display_controls.h"

namespace korva {

struct MachineState {
  DisplayControls display;
};

}  // namespace korva
