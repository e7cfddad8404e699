// The state of the themes subsystem of one calculator.
#pragma once

namespace korva {

struct ThemesState {};

}  // namespace korva
