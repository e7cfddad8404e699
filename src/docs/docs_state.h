// The state of the docs subsystem of one calculator.
#pragma once

namespace korva {

struct DocsState {};

}  // namespace korva
