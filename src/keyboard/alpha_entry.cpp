#include "keyboard/alpha_entry.h"

#include "core/korva.h"

namespace korva {

// Not built yet: a key in the alphanumeric mode records its call and types nothing.
void AlphaKeyEntry(Korva& k) { k.notBuilt.Record("AlphaKeyEntry"); }

}  // namespace korva
