#include "keyboard/alpha_entry.h"

#include "core/korva.h"

namespace korva {

// Not built yet: a key in the alphanumeric mode does nothing and says nothing.
void AlphaKeyEntry(Korva& /*k*/) {}

}  // namespace korva
