// The trace of a run: one call per traced step, with the step number as decimal text and
// the instruction's text ("STO 05", "GTO A", "R/S").
#pragma once

#include <string>

namespace korva {

class Korva;

// Writes the step to the trace log and the paper while the TRACE switch is on, and waits
// there for the single-step panel's answer. The log, the paper lines and the single-step
// panel are not in place yet: a traced run runs as an untraced one.
void TraceStep(Korva& k, const std::string& stepText, const std::string& instructionText);

}  // namespace korva
