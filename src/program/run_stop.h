// What the program layer does when the machine asks (installed as hooks in the calculator's
// constructor, core/hooks.h).
#pragma once

namespace korva {

class Korva;

// A calculator error's lighting phase, or an error in a run with flag 8 set: the run stops,
// the listing is hidden outside learn mode and the return stack is emptied.
void StopRunOnError(Korva& k);

// The register panel and the listing beside it follow a change of x at once.
void RefreshRegisterPanel(Korva& k);

}  // namespace korva
