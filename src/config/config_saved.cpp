/*
 * Takes the kept settings out of the config state and puts them back.
 */
#include "config/config_saved.h"

#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {

ConfigSaved SaveConfigState(const Korva& k) { return k.config; }

void RestoreConfigState(Korva& k, const ConfigSaved& saved) {
  // Assigns the base part only: the session's fields stay.
  static_cast<ConfigSaved&>(k.config) = saved;
  PlaceTempFolder(k);
  k.changes.Touch(View::Face);
}

}  // namespace korva
