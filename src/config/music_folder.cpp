#include "config/paths.h"

#include "core/korva.h"

namespace korva {

// The music archive and the sound routines belong to the shell; until they are built the
// Music folder is left as InitResourceFolders created it, and the call is recorded.
void EnsureMusicFolder(Korva& k) { k.notBuilt.Record("EnsureMusicFolder"); }

}  // namespace korva
