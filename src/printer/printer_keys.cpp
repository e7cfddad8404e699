#include "printer/printer_keys.h"

#include "core/korva.h"

// Reachable from the keyboard already; until they are built, each records its call. ADV is
// with the paper (printer/paper.cpp), PRT with the printed values (printer/print_value.cpp).
namespace korva {

void ListProgramOrRegisters(Korva& k) { k.notBuilt.Record("ListProgramOrRegisters"); }
void PrintTraceKey(Korva& k) { k.notBuilt.Record("PrintTraceKey"); }
void PrintTraceResult(Korva& k) { k.notBuilt.Record("PrintTraceResult"); }

}  // namespace korva
