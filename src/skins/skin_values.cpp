/*
 * Turns text from skin files into range-checked integers, colours and paths. Both number readers
 * parse with the caller's decimal mark, round, and then test the range, giving nothing on failure;
 * the skin paths are built on FileInFolder, and SkinIniPath tests the name first.
 */
#include "skins/skin_values.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "config/paths.h"
#include "core/korva.h"

namespace korva {

bool IsNoValue(std::string_view value) { return UpperAscii(Trim(value)) == "N"; }

std::optional<int> ParseShortInteger(std::string_view text, char decimalSeparator) {
  const auto v = ParseLocaleNumber(text, decimalSeparator);
  if (!v) return std::nullopt;
  const double r = std::nearbyint(*v);  // halves go to the even neighbour
  // The range is tested after rounding and before the cast: 32767.4 becomes 32767 and passes,
  // while 32767.5 becomes 32768 and gives nothing.
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<int>(r);
}

std::optional<std::uint32_t> ParseStoredColour(std::string_view text, char decimalSeparator) {
  const auto v = ParseLocaleNumber(text, decimalSeparator);
  if (!v) return std::nullopt;
  const double r = std::nearbyint(*v);
  if (r < 0.0 || r > 16777215.0) return std::nullopt;
  return static_cast<std::uint32_t>(r);
}

// Bits above the low 24 are dropped, so 0x010000FF is written as 255.
std::string StoredColourText(std::uint32_t colour) { return std::to_string(colour & 0xFFFFFFu); }

std::string IntegerText(int value) { return std::to_string(value); }

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  // A drive form ("C:...") names another place, not a file of this folder.
  if (name.size() >= 2 && name[1] == ':') return false;
  return true;
}

std::string FileInFolder(const std::string& folder, const std::string& fileName) {
  const std::string path = folder + "/" + fileName;
  const std::string existing = ExistingFilePath(path);
  return existing.empty() ? path : existing;
}

std::string SkinsFolder(Korva& k) { return k.config.ResourceFolders[kSkins]; }
std::string FontsFolder(Korva& k) { return k.config.ResourceFolders[kFonts]; }

// The name is joined as it stands, so a skin name has to pass IsPlainFileName before it gets here.
std::string SkinFilePath(Korva& k, const std::string& fileName) {
  return FileInFolder(SkinsFolder(k), fileName);
}

std::string SkinIniPath(Korva& k) {
  const std::string& name = k.skins.SkinName;
  if (!IsPlainFileName(name)) return {};
  return SkinFilePath(k, name + ".ini");
}

}  // namespace korva
