// The state of the main window shell of one calculator.
#pragma once

namespace korva {

struct ShellState {
  // The locale's decimal separator, read at start-up; every number-to-text and
  // text-to-number conversion that the user sees uses it.
  char DecimalSeparator = '.';
};

}  // namespace korva
