#include "printer/printer_keys.h"

#include "core/korva.h"

// Reachable from the keyboard already; until the paper and the print file are built, each
// records its call.
namespace korva {

void PaperAdvanceKey(Korva& k) { k.notBuilt.Record("PaperAdvanceKey"); }
void ListProgramOrRegisters(Korva& k) { k.notBuilt.Record("ListProgramOrRegisters"); }
void PrintTraceKey(Korva& k) { k.notBuilt.Record("PrintTraceKey"); }
void PrintTraceResult(Korva& k) { k.notBuilt.Record("PrintTraceResult"); }

}  // namespace korva
