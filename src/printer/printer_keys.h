// The printer keys that the key dispatch calls: PRT, ADV, LIST, and the keyboard trace
// (the key about to run and the completed operand instruction).
#pragma once

#include "instructions/handlers.h"
#include "printer/key_trace.h"

// PRT, ADV and LIST are declared with the other handlers (instructions/handlers.h), the
// keyboard trace in printer/key_trace.h.
