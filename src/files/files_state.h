// The state of the files subsystem of one calculator.
#pragma once

namespace korva {

struct FilesState {};

}  // namespace korva
