#include "config/sounds.h"

#include "core/korva.h"

namespace korva {

// No sound files are configured yet, so sounds are off and nothing plays.
void PlayEventSound(Korva& /*k*/, int /*slot*/) {}

}  // namespace korva
