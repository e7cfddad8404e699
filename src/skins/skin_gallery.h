// The skin gallery: pages of thumbnails of the Skins folder's skins, with filters, a large
// preview, favourites lists, and the choice handed back to the main window.
#pragma once

#include <optional>
#include <string>

namespace korva {

class Korva;

// Opens the gallery modally over the main window. The skin chosen there: its base name, ""
// for the built-in skin of the mode; nullopt when the gallery was closed without a choice.
// The caller applies it.
std::optional<std::string> ShowSkinGallery(Korva& k);

}  // namespace korva
