// The state of the printer subsystem of one calculator.
#pragma once

namespace korva {

struct PrinterState {};

}  // namespace korva
