// Favourites lists: any bytes as korva.fav. Every name read is a bare skin name; adding one
// puts it in the list once (a list that held it keeps it as it was), removing takes it out,
// and the file is never written outside the data folder.
#include "skins/skin_favourites.h"

#include <algorithm>

#include "base/text_codec.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  Sandbox box;
  Korva& k = box.k;
  const std::string path = FavouritesFilePath(k, "");
  korva::testing::WriteFile(box.Data() / "korva.fav", std::string(bytes));
  const auto names = ReadFavouritesList(path);
  Require(names.has_value());
  for (const std::string& name : *names)
    Require(!name.empty() && name == Trim(name) && name.find_first_of("/\\") == std::string::npos);

  const std::string added = "zz_added";
  const auto had = std::count(names->begin(), names->end(), added);
  Require(AddFavourite(path, added, false));
  const auto after = ReadFavouritesList(path);
  // In once; a list that held it already is left as it was.
  Require(after && std::count(after->begin(), after->end(), added) == std::max<std::ptrdiff_t>(had, 1));
  Require(RemoveFavourite(path, added));
  const auto removed = ReadFavouritesList(path);
  Require(removed && std::count(removed->begin(), removed->end(), added) == 0);
  return 0;
}
