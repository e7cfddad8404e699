// Program memory.
#pragma once

namespace korva {

struct ProgramMemory {};

}  // namespace korva
