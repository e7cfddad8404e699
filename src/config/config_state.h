// The state of the config subsystem of one calculator.
#pragma once

namespace korva {

struct ConfigState {};

}  // namespace korva
