#include "program/trace.h"

#include "core/korva.h"

namespace korva {

void TraceStep(Korva& k, const std::string&, const std::string&) { k.notBuilt.Record("TraceStep"); }

}  // namespace korva
