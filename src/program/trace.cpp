#include "program/trace.h"

#include "core/korva.h"

namespace korva {

void TraceStep(Korva&, const std::string&, const std::string&) {}

}  // namespace korva
