// The state of the calculator machine of one calculator.
#pragma once

#include "machine/display_controls.h"
#include "machine/led_glyphs.h"

namespace korva {

struct MachineState {
  DisplayControls display;
  LedGlyphState glyphs;
};

}  // namespace korva
