// The environment stand-in: the folders and locale facts the configuration needs.
#pragma once

#include <string>

#include "config/config_state.h"

namespace korva {

// Reads the real environment: $HOME, $XDG_CONFIG_HOME, $XDG_DATA_HOME, $TMPDIR,
// $XDG_RUNTIME_DIR and the user's LC_NUMERIC. programFolder is the folder of the korva
// binary and korva.img.
ConfigEnvironment EnvironmentFromProcess(const std::string& programFolder);

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG), read without
// touching the process's own locale; '.' when the locale gives none or a separator that
// is not one plain character.
char LocaleDecimalSeparator();

}  // namespace korva
