// The library programs in the module area (steps 1000 and up): a program of the plugged
// module (PGM), a sibling file of the current program used as a library (LPG), a copy of
// user memory (PGM 00 inside a library program); the chained program that replaces user
// memory (LDP); and OP 09, which makes the library program the user's.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// <ModuleFolder>/<code>[/<NN>]/<code>-<NN>.t59 of the plugged module, NN in two digits.
std::string ModuleProgramFilePath(const Korva& k, std::string_view number);
// Program `number` of the plugged module into the module area; 0 copies user memory there.
// A failure leaves the library program and signals the calculator error.
void LoadPluggedModuleProgram(Korva& k, std::string_view number);
// The sibling <base><NN>.<type> of the current program file into the module area (.lst,
// then .t59, then .t58). A failure as above.
void LoadSiblingProgramAsLibrary(Korva& k, std::string_view number);
// Replaces user memory by the sibling file NN (0: the base itself) and makes it the
// current program file; a running program stops.
void LoadChainedProgramFile(Korva& k, std::string_view number);
// OP 09 is declared with the OP handlers (instructions/op_handlers.h).

}  // namespace korva
