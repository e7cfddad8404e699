#include "keyboard/typed_entry.h"

#include "core/korva.h"

namespace korva {

void CalcModeKeyPress(Korva& k, int) { k.notBuilt.Record("CalcModeKeyPress"); }

void LrnModeKeyPress(Korva& k, int) { k.notBuilt.Record("LrnModeKeyPress"); }

}  // namespace korva
