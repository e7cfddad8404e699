#include "skins/skin_gallery.h"

#include "core/korva.h"

namespace korva {

std::optional<std::string> ShowSkinGallery(Korva& k) {
  k.notBuilt.Record("ShowSkinGallery");
  return std::nullopt;
}

}  // namespace korva
