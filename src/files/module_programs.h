// The library programs in the module area (steps 1000 and up): a program of the plugged
// module (PGM), a sibling file of the current program used as a library (LPG), a copy of
// user memory (PGM 00 inside a library program); the chained program that replaces user
// memory (LDP); and OP 09, which makes the library program the user's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korva {

class Korva;

// A program file cut into the base and type its siblings are named from: the trimmed path
// less its last four characters (the point and a three-letter type), and the type as it
// stands. Nothing for a path shorter than that.
struct SiblingName {
  std::string base;
  std::string type;
};
std::optional<SiblingName> SiblingNameOf(std::string_view programPath);
// The path of sibling `number` (two digits; one digit gets a "0" in front) without its
// point and type: the library sibling is base + NN; the chained file (chained) is named
// from the base less the two digits it ends with, and number 00 is that base itself, the
// main program of a numbered family ("game01" chains to "game02", and 00 to "game").
std::string SiblingProgramStem(const SiblingName& name, std::string_view number, bool chained);
// The type tried after `type` when its file could not be read: lst, then t59, then t58,
// then none (any other type has none after it).
std::optional<std::string> NextSiblingType(std::string_view type);

// A file of program `number` of the plugged module, NN in two digits:
// <ModuleFolder>/<code>[/<NN>]/<code>-<NN><ending> (ending ".t59", ".hlp", "EN.pdf" ...),
// as it stands on disk with its names in any letter case; the path as built when there is
// no such file. The one rule for every file of a module: its program, help and pictures.
std::string FindModuleProgramFile(const Korva& k, std::string_view number, std::string_view ending);
// The program file of program `number` of the plugged module (ending ".t59").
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
