/*
 * Reads, edits and lists the favourites files one call at a time. A caller gets a path from
 * FavouritesFilePath and passes it on; reading trims and filters the lines, while adding and
 * removing build a new set of lines and write it back through WriteLines. Nothing is kept in
 * memory between calls, so an edit works on what the disk holds at that moment. Names are compared
 * trimmed, but lines that stay are written with their own blanks.
 */
#include "skins/skin_favourites.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "core/korva.h"
#include "skins/skin_values.h"

namespace korva {
namespace {

// The raw lines of a list (their blanks kept, as the writers copy them); nullopt when the
// file cannot be read.
std::optional<std::vector<std::string>> RawLines(const std::string& path) {
  // An empty path is how FavouritesFilePath refuses a name, so a refused name reads as an
  // unreadable list.
  if (path.empty()) return std::nullopt;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return LanguageFileLines(*bytes);
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return WriteFileWhole(path, TextFileBytes(text));
}

bool IsSkinName(std::string_view name) { return !name.empty() && IsPlainFileName(name); }

}  // namespace

std::string FavouritesFilePath(const Korva& k, std::string_view listName) {
  const std::string name = listName.empty() ? std::string(kDefaultFavouritesList) : Trim(listName);
  if (!IsPlainFileName(name + std::string(kFavouritesExtension))) return {};
  return JoinPath(k.config.DataFolder, name + std::string(kFavouritesExtension));
}

std::optional<std::vector<std::string>> ReadFavouritesList(const std::string& path) {
  const auto lines = RawLines(path);
  if (!lines) return std::nullopt;
  std::vector<std::string> names;
  for (const std::string& line : *lines) {
    std::string name = Trim(line);
    if (IsSkinName(name)) names.push_back(std::move(name));
  }
  return names;
}

bool AddFavourite(const std::string& path, std::string_view name, bool createIfMissing) {
  const std::string wanted = Trim(name);
  if (!IsSkinName(wanted)) return false;
  std::optional<std::vector<std::string>> lines = RawLines(path);
  if (!lines) {
    // A file that exists but cannot be read must not be replaced by a list of one name, so only a
    // path with nothing there is created.
    if (!createIfMissing || path.empty() || PathExists(path)) return false;
    lines.emplace();
  }
  // Anywhere in the list, not only before the place it sorts to: a list edited by hand
  // may hold it further down.
  if (std::any_of(lines->begin(), lines->end(), [&](const std::string& line) { return Trim(line) == wanted; }))
    return true;
  // With alpha, ti58 and zeta in the file, "Ti59" has the key "ti59" and goes in before zeta.
  // Blank lines trim to "" and never sort after it.
  const std::string key = LowerCase(wanted);
  std::vector<std::string> out;
  bool pending = true;
  for (const std::string& line : *lines) {
    const std::string trimmed = Trim(line);
    if (pending && LowerCase(trimmed) > key) {
      out.push_back(wanted);
      pending = false;
    }
    out.push_back(line);
  }
  if (pending) out.push_back(wanted);
  return WriteLines(path, out);
}

bool RemoveFavourite(const std::string& path, std::string_view name) {
  const std::optional<std::vector<std::string>> lines = RawLines(path);
  if (!lines) return false;
  const std::string unwanted = Trim(name);
  std::vector<std::string> out;
  for (const std::string& line : *lines)
    if (Trim(line) != unwanted) out.push_back(line);
  return WriteLines(path, out);
}

std::vector<std::string> FavouritesListNames(const Korva& k) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(k.config.DataFolder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    const std::string file = it->path().filename().string();
    const std::size_t ext = kFavouritesExtension.size();
    // A file called just ".fav" is left out, as its list name would be empty, which elsewhere
    // means the default list.
    if (file.size() <= ext || !EqualsNoCase(std::string_view(file).substr(file.size() - ext), kFavouritesExtension))
      continue;
    names.push_back(file.substr(0, file.size() - ext));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace korva
