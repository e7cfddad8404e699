#include "program/trace.h"

#include "shell/korva.h"

namespace korva {

void TraceStep(Korva&, const std::string&, const std::string&) {}

}  // namespace korva
