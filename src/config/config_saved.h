// What the settings keep of the config subsystem, for the continuous memory and the
// settings' own save and reload.
#pragma once

#include "config/config_state.h"

namespace korva {

class Korva;

ConfigSaved SaveConfigState(const Korva& k);

// Puts the saved values back: the temporary folder follows the restored mode, and the face
// shows the restored printer picture.
void RestoreConfigState(Korva& k, const ConfigSaved& saved);

}  // namespace korva
