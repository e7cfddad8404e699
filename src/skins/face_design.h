// The design geometry of the calculator face in the main window: where the display's
// controls, the lamps and the printer stand before any skin moves them (the face's own
// controls start at their design places in skins_state.h). Twips; the keyboard's controls
// are in the keyboard picture's own coordinates, the display's in the upper body's.
#pragma once

#include "skins/skins_state.h"

namespace korva {

class Korva;

// Puts the design places of the display's indicator labels and of the lamps on the keyboard
// in place, once (the machine places the cells itself and the face's own controls start at
// their design places). Later calls do nothing.
void EnsureFaceDesign(Korva& k);

}  // namespace korva
