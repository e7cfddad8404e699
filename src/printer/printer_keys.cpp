#include "printer/printer_keys.h"

#include "core/korva.h"

// Reachable from the keyboard already; each does nothing and says nothing until the paper
// and the print file are built.
namespace korva {

void PrintDisplayValue(Korva&) {}
void PaperAdvanceKey(Korva&) {}
void ListProgramOrRegisters(Korva&) {}
void PrintTraceKey(Korva&) {}
void PrintTraceResult(Korva&) {}

}  // namespace korva
