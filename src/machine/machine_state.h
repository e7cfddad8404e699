// The state of the calculator machine of one calculator.
#pragma once

#include <string>

#include "machine/display_controls.h"
#include "machine/led_glyphs.h"

namespace korva {

struct MachineState {
  DisplayControls display;
  LedGlyphState glyphs;

  // Display format.
  int FixDigits = 99;              // 0..8 decimals shown, 99 floating
  int EeMode = 0;                  // -1 while the scientific display is on
  int DecimalPointPosition = 99;

  // Entry mode: "AOS" or "RPN".
  std::string CalcMode = "AOS";
};

}  // namespace korva
