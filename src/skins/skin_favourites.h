// Favourites lists: small text files of skin names (<DataFolder>/<list>.fav, one base name a
// line, CR LF), kept sorted by the lower-cased name by the writers. The main window's strip
// uses the default list "korva.fav"; the skin gallery any list of the data folder.
//
// These are the file-level operations both windows share. A list is rewritten whole (a
// temporary file beside it, then a rename), so a failure part-way leaves the old list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

class Korva;

inline constexpr std::string_view kDefaultFavouritesList = "korva";
inline constexpr std::string_view kFavouritesExtension = ".fav";

// The file of a list: <DataFolder>/<name>.fav, the default list for an empty name. "" for
// a name that is not a plain file name (it would leave the data folder).
std::string FavouritesFilePath(const Korva& k, std::string_view listName);

// The skin names of a list, trimmed, in file order; blank lines, and names that are not
// bare skin names (a folder part, ".."), are skipped. nullopt when the file cannot be read.
std::optional<std::vector<std::string>> ReadFavouritesList(const std::string& path);

// Puts `name` into the list before the first line whose lower-cased, trimmed name sorts
// after it, unless the list holds it already (exact, trimmed); the other lines stay as they
// are; a list that holds it is not written. A missing list becomes a list of `name` alone
// when createIfMissing, else nothing is written. False when the list does not hold `name`
// afterwards (it could not be read or written, or `name` is no bare skin name).
bool AddFavourite(const std::string& path, std::string_view name, bool createIfMissing);
// Takes every line that names `name` (exact, trimmed) out of the list. False when the list
// is missing or could not be written.
bool RemoveFavourite(const std::string& path, std::string_view name);

// The lists of the data folder: the names of its .fav files (any letter case of the
// extension) without the extension, sorted.
std::vector<std::string> FavouritesListNames(const Korva& k);

}  // namespace korva
