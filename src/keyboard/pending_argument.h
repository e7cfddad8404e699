// The operand prompt being filled.
#pragma once

namespace korva {

struct PendingArgument {};

}  // namespace korva
