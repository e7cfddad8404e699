// The calculator object's constructor: the one place that knows every layer, so it is
// where the hooks by which lower layers reach higher ones are installed.
#include "core/korva.h"
#include "program/run_stop.h"

namespace korva {

Korva::Korva(Host& h) : host(h) {
  // Each subsystem installs its own hooks here.

  // --- the machine's calls into the program layer ---
  hooks.StopRunOnError = StopRunOnError;
  hooks.RefreshRegisterPanel = RefreshRegisterPanel;
}

}  // namespace korva
