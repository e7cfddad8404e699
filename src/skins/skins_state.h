// The state of the skins subsystem of one calculator.
#pragma once

namespace korva {

struct SkinsState {};

}  // namespace korva
