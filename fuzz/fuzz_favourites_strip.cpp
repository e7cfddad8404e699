// The favourites of the skin chooser strip: any bytes as the default list korva.fav. The
// strip lists the favourites of each entry mode, adds the skin it shows and takes it out
// again; every name it lists is of that mode, and adding the skin puts it in the list once
// (a list that held it already is left as it was).
#include <algorithm>
#include <string>

#include "fuzz_support.h"
#include "skins/skin_favourites.h"
#include "skins/skin_gallery.h"
#include "skins/skin_strip.h"
#include "skins/skin_values.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  Korva& k = box.k;
  const fs::path skins = box.Data() / "Skins";
  for (const char* name : {"alpha", "beta", "zRPN"}) korva::testing::WriteFile(skins / (std::string(name) + "2.bmp"), "x");
  korva::testing::WriteFile(box.Data() / "korva.fav", std::string(AsText(data, size)));
  const std::string list = FavouritesFilePath(k, "");

  for (const int kind : {0, 1}) {
    k.skins.Qsk[0].Selected = kind == 0;
    k.skins.Qsk[1].Selected = kind == 1;
    LoadFavouriteSkins(k, "beta");
    // A favourite whose skin is gone may stay listed; the skin of the other mode may not.
    for (const std::string& name : k.skins.Combo6Items) {
      if (name.empty()) continue;
      Require(IsRpnSkinName(name) == (kind == 1));
    }
  }
  k.skins.Qsk[0].Selected = true;
  k.skins.Qsk[1].Selected = false;
  k.skins.Combo6.Caption = "alpha";
  const auto before = ReadFavouritesList(list);
  const auto had = before ? std::count(before->begin(), before->end(), "alpha") : 0;
  FavouritesMenuClick(k, 0);
  const auto added = ReadFavouritesList(list);
  Require(added && std::count(added->begin(), added->end(), "alpha") == std::max<std::ptrdiff_t>(had, 1));
  k.skins.Combo6.Caption = "alpha";
  FavouritesMenuClick(k, 2);
  const auto removed = ReadFavouritesList(list);
  Require(!removed || std::count(removed->begin(), removed->end(), "alpha") == 0);
  (void)FavouritesMenuCaptions(k);
  return 0;
}
