#include "skins/keyboard_cover.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "files/program_files.h"
#include "skins/skin_loader.h"
#include "skins/skin_mask.h"
#include "skins/skin_values.h"

namespace korva {
namespace {

constexpr std::string_view kCoverEnding = "5.bmp";

// The cover of that name in the folder, when the name stays inside it and the file exists.
std::optional<KeyboardCoverFile> CoverIn(const std::string& folder, const std::string& file,
                                         const std::string& recorded) {
  if (folder.empty() || !IsPlainFileName(file)) return std::nullopt;
  const std::string path = FileInFolder(folder, file);
  if (!FileExists(path)) return std::nullopt;
  return KeyboardCoverFile{path, recorded};
}

// <picture>5.ini beside <picture>5.bmp, in the letter case found on disk.
std::string CoverListPath(const std::string& picturePath) {
  const std::size_t cut = picturePath.size() - (kCoverEnding.size() - 1);  // keeps the "5"
  return ExistingFilePath(picturePath.substr(0, cut) + ".ini");
}

// [Cadre] Inoperant: two-character items, column digit 0..4 then row digit 0..8, each
// followed by a comma; anything else is no key.
void MarkListedKeysInoperative(Korva& k, const std::string& list) {
  if (list.empty()) return;
  const std::string items = list + ",";
  std::size_t from = 0;
  for (std::size_t comma = items.find(','); comma != std::string::npos; comma = items.find(',', from)) {
    const std::string_view item = std::string_view(items).substr(from, comma - from);
    from = comma + 1;
    if (item.size() != 2) continue;
    const int column = item[0] - '0';
    const int row = item[1] - '0';
    if (column < 0 || column >= kKeyColumns || row < 0 || row >= kKeyRows) continue;
    k.skins.KeyOperable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = false;
  }
}

// The skin's own keyboard again: <skin>2.bmp, or the built-in keyboard of the entry mode.
void ShowSkinKeyboard(Korva& k) {
  SkinsState& s = k.skins;
  if (IsPlainFileName(s.SkinName)) {
    LoadPicture(s.Picture1c, SkinFilePath(k, s.SkinName + "2.bmp"));
    s.Picture4.Visible = false;
    ApplySkinMask(k);
  } else {
    const std::string member = SkinBaseName(k) + "2.bmp";
    ExtractPackagedResources(k, member);
    if (!k.config.TempFolder.empty()) LoadPicture(s.Picture1c, k.config.TempFolder + "/" + member);
    s.Picture4.Visible = false;
  }
}

}  // namespace

std::string ProgramCoverSuffix(const Korva& k) {
  const std::string& path = k.shell.ProgramFilePath;
  if (FileNameFromPath(path).find('.') == std::string::npos) return {};
  const std::string base = FileNameFromPath(ProgramBaseNameOf(path, k.config.DataFolder));
  if (base.size() < 2) return {};
  return base.substr(base.size() - 2);
}

std::optional<KeyboardCoverFile> FindKeyboardCover(Korva& k, const std::string& name) {
  const std::string base = name.empty() ? SkinBaseName(k) : name;
  const std::string suffix = ProgramCoverSuffix(k);
  const std::string& language = k.config.LanguageCode;
  const std::string ending(kCoverEnding);

  // Each place tries the program's cover, then the language's, then the plain one.
  std::vector<std::string> variants;
  if (!suffix.empty()) variants.push_back(suffix);
  variants.push_back(language);
  variants.push_back("");

  const std::string& current = k.files.CurrentFolder;
  for (const std::string& v : variants) {
    const std::string file = base + v + ending;
    if (auto found = CoverIn(current, file, file)) return found;
  }
  const std::string& skin = k.skins.SkinName;
  if (skin.empty()) return std::nullopt;  // the built-in skin has no files in the Skins folder
  for (const std::string& v : variants) {
    if (auto found = CoverIn(SkinsFolder(k), skin + v + ending, base + v + ending)) return found;
  }
  return std::nullopt;
}

bool SkinHasAlternateKeyboardCover(Korva& k, const std::string& name) {
  return FindKeyboardCover(k, name).has_value();
}

bool PutOnKeyboardCover(Korva& k, const KeyboardCoverFile& cover) {
  SkinsState& s = k.skins;
  // Only a cover that is really shown may take keys away: a picture that does not load
  // leaves the ordinary keyboard, with every key it had.
  if (!LoadPicture(s.Picture1c, cover.PicturePath)) return false;
  s.Picture4.Visible = false;
  ApplySkinMask(k);
  s.KeyboardCover = cover.RecordedName;
  const std::string list = CoverListPath(cover.PicturePath);
  if (!list.empty()) MarkListedKeysInoperative(k, ReadConfigValue(k, list, "Cadre", "Inoperant"));
  k.changes.Touch(View::Face);
  return true;
}

void SwapKeyboardOverlay(Korva& k) {
  if (k.keyboard.LrnMode) return;
  SkinsState& s = k.skins;
  const bool coverOn = !s.KeyboardCover.empty();
  // A cover shown is always taken off; a new one is put on only by a skin that has a plain
  // cover of its own.
  if (!coverOn && (!IsPlainFileName(s.SkinName) || !FileExists(SkinFilePath(k, s.SkinName + "5.bmp")))) return;
  s.Picture1c.ForeColor = s.Picture1c.BackColor;  // no overlay labels on the keyboard
  k.keyboard.Overlay = KeyboardOverlay::None;

  if (coverOn) {
    ShowSkinKeyboard(k);
    s.KeyboardCover.clear();
    MarkAllKeysOperable(k);
  } else if (const auto cover = FindKeyboardCover(k, SkinBaseName(k))) {
    PutOnKeyboardCover(k, *cover);
  }
  k.changes.Touch(View::Face);
}

}  // namespace korva
