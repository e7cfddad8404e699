#include "config/folder_relocation.h"

#include "core/korva.h"

namespace korva {

std::string RelocationTarget(const Korva&, std::string_view typed) { return std::string(typed); }

bool UpdateDir(Korva& k, int, std::string_view, RelocationMode, RelocationProgress&) {
  k.notBuilt.Record("UpdateDir");
  return true;
}

}  // namespace korva
