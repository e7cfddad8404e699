#include "config/sounds.h"

#include "core/korva.h"

namespace korva {

// No sound files are configured yet, so sounds are off and nothing plays; the call is
// recorded.
void PlayEventSound(Korva& k, int) { k.notBuilt.Record("PlayEventSound"); }

}  // namespace korva
