// Favourites lists as the skin gallery reads them: the input is the default list korva.fav.
// A few skins exist; the gallery shows the list, removes and adds back the first skin it
// shows, and every name it shows must be a skin of the Skins folder (letter case aside, as the
// list may have been written on a desktop that ignores it).
#include <algorithm>

#include "fuzz_support.h"
#include "skins/skin_favourites.h"
#include "skins/skin_gallery.h"
#include "skins/skin_values.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  Korva& k = box.k;
  const fs::path skins = box.Data() / "Skins";
  fs::create_directories(skins);
  k.config.ResourceFolders[kSkins] = skins.string();
  for (const char* name : {"alpha", "beta", "oakth", "zRPN"}) korva::testing::WriteFile(skins / (std::string(name) + "2.bmp"), "x");
  korva::testing::WriteFile(box.Data() / "korva.fav", std::string(AsText(data, size)));

  SkinGallery g = OpenSkinGallery(k);
  SetGalleryThemeSkins(k, g, true);
  ToggleGalleryFavourites(k, g);
  for (const std::string& name : g.Combo6) Require(fs::exists(FileInFolder(skins.string(), name + "2.bmp")));
  Require(g.LastIndexOnPage < g.PageSize);
  if (!g.Combo6.empty()) {
    SelectGalleryThumbnail(g, 0, false);
    const std::string first = g.Combo6.front();
    ChooseGalleryFavouritesItem(k, g, GalleryFavouritesItem::Remove);
    Require(std::find(g.Combo6.begin(), g.Combo6.end(), first) == g.Combo6.end());
    ToggleGalleryFavourites(k, g);
    SelectGalleryThumbnail(g, 0, false);
    ChooseGalleryFavouritesItem(k, g, GalleryFavouritesItem::Add);
  }
  return 0;
}
