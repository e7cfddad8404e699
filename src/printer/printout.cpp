#include "printer/printout.h"

#include "core/korva.h"

namespace korva {

// The paper and the print file come with the printer; until then a printout is recorded.
Printout::Printout(Korva& k, PrintoutKind kind) : k_(k), kind_(kind) { k_.notBuilt.Record("Printout"); }

Printout::~Printout() = default;

bool Printout::Line(std::string_view, int) { return true; }

}  // namespace korva
