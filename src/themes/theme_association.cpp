/*
 * Ties a theme and a keyboard cover to a calculator program through a small text file named after
 * that program. Saving gathers the current theme and cover into a ThemeAssociation and writes its
 * text. Loading parses the same file, falls back to a theme named after the program, applies the
 * theme and then the cover. Both directions get the file's place from AssociationPath, so they
 * agree on it.
 */
#include "themes/theme_association.h"

#include <optional>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/paths.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "skins/keyboard_cover.h"
#include "skins/skin_values.h"
#include "themes/theme_files.h"

namespace korva {
namespace {

constexpr std::string_view kThemeExtension = ".thm";
constexpr std::string_view kCoverEnding = "5.bmp";

bool ContainsNoCase(std::string_view text, std::string_view part) {
  return LowerCase(text).find(LowerCase(part)) != std::string::npos;
}

std::string ThemesFolder(const Korva& k) { return Trim(k.config.ResourceFolders[kThemes]); }

// The association file of the current program; "" when its name would leave the folder.
std::string AssociationPath(const Korva& k) {
  const std::string base = AssociationBaseName(k.shell.ProgramFilePath);
  const std::string folder = ThemesFolder(k);
  if (folder.empty() || !IsPlainFileName(base)) return "";
  return FileInFolder(folder, base + ".alt");
}

// The cover named by an association, found in the current folder, else in the Skins
// folder; nothing when its name is not a bare "<skin>5.bmp" or it is in neither.
std::optional<KeyboardCoverFile> AssociatedCover(Korva& k, const std::string& entry) {
  // The search is case-sensitive and whatever follows the ending is dropped: "Blue5.bmp old" gives
  // "Blue5.bmp". An empty entry, as left by an association without a cover, stops here.
  const std::size_t at = entry.find(kCoverEnding);
  if (at == std::string::npos) return std::nullopt;
  const std::string name = entry.substr(0, at) + std::string(kCoverEnding);
  if (!IsPlainFileName(name)) return std::nullopt;
  // The current folder comes first, so a cover there wins over one of the same name in the Skins
  // folder.
  for (const std::string& folder : {k.files.CurrentFolder, SkinsFolder(k)}) {
    if (folder.empty()) continue;
    const std::string path = FileInFolder(folder, name);
    if (FileExists(path)) return KeyboardCoverFile{path, name};
  }
  return std::nullopt;
}

// Clears the cover's name and has the face repainted; AutoLoadProgramTheme ends here whenever it
// has no theme or no cover to put on.
void ForgetCover(Korva& k) {
  k.skins.KeyboardCover.clear();
  k.changes.Touch(View::Face);
}

}  // namespace

ThemeAssociation ParseThemeAssociation(std::string_view text) {
  ThemeAssociation a;
  std::string* lines[] = {&a.Theme, &a.Cover};
  std::size_t from = 0;
  for (std::string* line : lines) {
    if (from > text.size()) break;
    std::size_t end = text.find_first_of("\r\n", from);
    if (end == std::string_view::npos) end = text.size();
    *line = Trim(text.substr(from, end - from));
    from = end;
    if (from < text.size() && text[from] == '\r') ++from;
    if (from < text.size() && text[from] == '\n') ++from;
    if (end == text.size()) break;
  }
  return a;
}

std::string ThemeAssociationText(const ThemeAssociation& association) {
  std::string text = association.Theme + "\r\n";
  if (!association.Cover.empty()) text += association.Cover + "\r\n";
  return text;
}

std::string AssociationBaseName(std::string_view programPath) {
  const std::string name = Trim(FileNameFromPath(std::string(programPath)));
  // The first dot counts, not the last: "demo.v2.raw" gives "demo".
  const std::size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void AssociateThemeWithProgram(Korva& k) {
  if (k.keyboard.LrnMode || Trim(FileNameFromPath(k.shell.ProgramFilePath)).empty()) return;
  const std::string base = AssociationBaseName(k.shell.ProgramFilePath);
  const std::string path = AssociationPath(k);

  ThemeAssociation a;
  a.Theme = Trim(FileNameFromPath(Trim(k.themes.ThemeName)));
  // The extension is recognised in any letter case: "Blue.THM" stays as it is, "Blue" becomes
  // "Blue.thm".
  if (!ContainsNoCase(a.Theme, kThemeExtension)) a.Theme += kThemeExtension;
  a.Cover = k.skins.KeyboardCover;

  // An empty path, from a missing Themes folder or an unsuitable name, gets the same warning as a
  // failed write.
  if (path.empty() || !WriteFileWhole(path, TextFileBytes(ThemeAssociationText(a)))) {
    k.host.ShowWarning(OurText(k, "L'association ", "The association ") + base +
                           OurText(k, ".alt n'a pas pu être enregistrée dans ", ".alt could not be written to ") +
                           ThemesFolder(k) + " !",
                       "");
    return;
  }
  std::string written = ReadLanguageLine(k, 103);
  if (written.empty()) written = "enregistré";
  k.host.ShowMessage(base + ".alt " + written + " !", "");
}

void AutoLoadProgramTheme(Korva& k) {
  // With the setting off, the current theme and cover both stay as they are.
  if (!ReadSetting(k, GetConfigStore(k), "Parametres", "AutoLoad").flag) return;
  const std::string base = AssociationBaseName(k.shell.ProgramFilePath);

  ThemeAssociation a;
  const std::string alt = AssociationPath(k);
  if (!alt.empty()) {
    // A file that cannot be read leaves both entries empty, which leads to the theme named after
    // the program.
    if (const std::optional<std::string> bytes = ReadWholeFile(ExistingFilePath(alt)))
      a = ParseThemeAssociation(DecodeText(*bytes));
  }

  // Without a theme entry, "demo.raw" looks for "demo.thm".
  std::string theme = a.Theme.empty() ? base + std::string(kThemeExtension) : a.Theme;
  if (!ContainsNoCase(theme, kThemeExtension)) theme += kThemeExtension;
  // A theme entry is a file of the Themes folder, named alone.
  const std::string themePath = IsPlainFileName(theme) && !ThemesFolder(k).empty()
                                    ? FileInFolder(ThemesFolder(k), theme)
                                    : std::string();
  // With no theme file to load, the current theme stays and only the cover is dropped.
  if (themePath.empty() || !FileExists(themePath)) {
    ForgetCover(k);
    return;
  }
  // The skin the theme applies takes any cover off: the program's cover goes on after it.
  LoadThemeFile(k, themePath);

  const std::optional<KeyboardCoverFile> cover = AssociatedCover(k, a.Cover);
  if (!cover || !PutOnKeyboardCover(k, *cover)) ForgetCover(k);
}

}  // namespace korva
