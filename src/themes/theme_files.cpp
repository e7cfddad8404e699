/*
 * Moves a complete look between a .thm ini file, the value type ThemeLook and the live window
 * state held in Korva. Loading turns a name into a path, reads the file into a ThemeLook that
 * replaces refused or missing values with defaults, and then copies that value into the skin,
 * printer, button, sound and paper state. Saving goes the other way: it takes a ThemeLook from the
 * live state and writes it as one batch of ini keys. File and ThemeLook hold pictures in stored
 * form, whereas the loader resolves them to paths before they reach the live state. Loading
 * depends on its order, because the skin brings colours that the theme must then overwrite, and
 * the repaint hook needs the new values in place.
 */
#include "themes/theme_files.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "base/number_rules.h"
#include "base/text_codec.h"
#include "config/ini_file.h"
#include "config/language.h"
#include "config/paths.h"
#include "config/settings_keys.h"
#include "core/korva.h"
#include "skins/skin_loader.h"
#include "skins/skin_values.h"

namespace korva {
namespace {

// Where the paper-advance button stands in the printer, on the left and on the right.
constexpr int kAdvanceButtonLeftSide = 330;
constexpr int kAdvanceButtonRightSide = 4300;

// The [Boutons] keys in the order the file has them, with the picture each names.
struct ButtonKey {
  const char* key;
  // A pointer to member rather than a picture, so the same row can address the field in a
  // ThemeLook and in the live k.themes.buttons.
  std::string ButtonImages::*image;
};
// Reading, loading, capturing and saving all loop over this table, so a row added here takes part
// in all four.
constexpr ButtonKey kButtonKeys[] = {
    {"Module", &ButtonImages::ModuleButtonImage}, {"Config", &ButtonImages::ConfigButtonImage},
    {"TILogo", &ButtonImages::LogoButtonImage},   {"Son1", &ButtonImages::SoundOnImage},
    {"Son2", &ButtonImages::SoundOffImage},       {"Cut", &ButtonImages::CutButtonImage},
    {"Stop", &ButtonImages::StopButtonImage},     {"Trace", &ButtonImages::TraceButtonImage},
    {"Advance", &ButtonImages::AdvanceButtonImage},
};
// Kept apart from the table above because the writer puts PositAdv between the two groups.
constexpr ButtonKey kSwitchKeys[] = {
    {"On", &ButtonImages::OnSwitchImage},
    {"Off", &ButtonImages::OffSwitchImage},
};

// One section of a theme file, read once; values trimmed, "" when missing.
class ThemeSection {
 public:
  // Reads all the keys in one call and keeps the answers in key order, so values_[i] belongs to
  // keys_[i]. The lookup below relies on that pairing.
  ThemeSection(const std::string& file, const char* section, std::vector<std::string> keys)
      : keys_(std::move(keys)) {
    const auto found = ReadIniValues(file, section, keys_);
    values_.reserve(found.size());
    for (const auto& v : found) values_.push_back(Trim(v.value_or("")));
  }
  // Linear search with an exact, case-sensitive match. A key that was not asked for in the
  // constructor gives the same "" as one missing from the file, so a new key must also be added to
  // the list passed in. The reference stays valid only as long as the section object does.
  const std::string& operator[](std::string_view key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
      if (keys_[i] == key) return values_[i];
    return empty_;
  }

 private:
  std::vector<std::string> keys_;
  std::vector<std::string> values_;
  std::string empty_;
};

// A value read by the rule of the settings key that shares its meaning and default.
SettingValue ByRule(const Korva& k, const char* section, const char* key, const std::string& text) {
  // The section and key are those of the settings table, not of the theme file: [Theme] HlpCoul1
  // is read by the rule of [Apparence] HlpCoul1. The pair must exist in that table, since the
  // lookup result is dereferenced directly.
  return ReadSetting(k, *FindSettingKey(section, key), text);
}

// A stored picture name that a theme may hold: any form but one that climbs out of its
// folder with "..".
bool IsSafeStoredName(const std::string& name) {
  if (IsStoredAbsolute(name)) return true;
  // One leading "\" marks a path under the program folder, so it is dropped before the
  // relative-path test: "\Pics\a.bmp" is tested as "Pics\a.bmp".
  const std::string_view rest = !name.empty() && name[0] == '\\' ? std::string_view(name).substr(1) : name;
  return SafeRelativePath(rest).has_value();
}

// The stored form of a picture the window shows (a full path or a stored form already).
std::string StoredPicture(Korva& k, const std::string& picture, int kind) {
  // Resolving to a full path and then converting back gives one stored form whichever form came
  // in. An empty name returns early and keeps its meaning of built-in picture or no wallpaper.
  const std::string name = Trim(picture);
  if (name.empty()) return "";
  return MakeStoredResourcePath(k, ResolveResourcePath(k, name, kind), kind);
}

// Written as a signed 32-bit number, so a colour with its top bit set comes out negative:
// 0x80000005 gives "-2147483643", while 0xFFFFFF gives "16777215".
std::string ColourText(std::uint32_t colour) {
  return std::to_string(static_cast<std::int32_t>(colour));
}

void ApplyPaper(Korva& k, const PaperFont& font) {
  k.printer.paper.Tape.Font = font;
  k.changes.Touch(View::Paper);
}

}  // namespace

// Absolute paths are recognised first because the plain-name test that follows would refuse them.
// A bare name also gives "" when no Themes folder is configured, so callers must treat "" as no
// theme.
std::string ThemeFilePath(Korva& k, const std::string& name) {
  if (name.empty()) return "";
  if (IsStoredAbsolute(name)) return ToNativePath(name);
  if (!IsPlainFileName(name)) return "";
  const std::string& folder = k.config.ResourceFolders[kThemes];
  return folder.empty() ? std::string() : FileInFolder(Trim(folder), name);
}

// Reads the four sections first, then fills the look field by field. Only a missing file gives
// nullopt; a bad value falls back on its own and leaves the other fields alone. The window state
// is not changed here, so the chooser can also call this for its preview.
std::optional<ThemeLook> ReadThemeLook(Korva& k, const std::string& path) {
  const std::string file = ExistingFilePath(path);
  if (file.empty()) return std::nullopt;
  const ThemeSection theme(file, "Theme",
                           {"Image", "Printer", "HlpCoul1", "HlpCoul2", "LblCoul1", "LblCoul2", "LblCoul3", "Fond",
                            "Wallpaper"});
  std::vector<std::string> buttonKeys;
  for (const ButtonKey& b : kButtonKeys) buttonKeys.emplace_back(b.key);
  for (const ButtonKey& b : kSwitchKeys) buttonKeys.emplace_back(b.key);
  // Added by hand because it holds a side, not a picture, and so has no row in the tables.
  buttonKeys.emplace_back("PositAdv");
  const ThemeSection buttons(file, "Boutons", buttonKeys);
  std::vector<std::string> soundKeys;
  for (int slot = 0; slot < kSoundSlots; ++slot) soundKeys.emplace_back(SoundSlotKey(slot));
  const ThemeSection sounds(file, "Sons", soundKeys);
  const ThemeSection pc100(file, "PC100", {"Font", "Size", "TextColor", "PaperColor", "Bold", "Italic"});

  ThemeLook look;
  // A skin is a bare name in the Skins folder; anything else is no skin of ours.
  look.SkinName = IsPlainFileName(theme["Image"]) ? theme["Image"] : std::string();
  // A refused name becomes "", which later steps take as the built-in picture or no wallpaper.
  auto picture = [](const std::string& stored) { return IsSafeStoredName(stored) ? stored : std::string(); };
  look.PrinterPicture = picture(theme["Printer"]);
  look.PanelForeColor = ByRule(k, "Apparence", "HlpCoul1", theme["HlpCoul1"]).AsColour();
  look.PanelBackColor = ByRule(k, "Apparence", "HlpCoul2", theme["HlpCoul2"]).AsColour();
  look.StripFillColor = ByRule(k, "Apparence", "LblCoul1", theme["LblCoul1"]).AsColour();
  look.StripBackColor = ByRule(k, "Apparence", "LblCoul2", theme["LblCoul2"]).AsColour();
  look.StripForeColor = ByRule(k, "Apparence", "LblCoul3", theme["LblCoul3"]).AsColour();
  look.WindowBackColor = ByRule(k, "Apparence", "Fond", theme["Fond"]).AsColour();
  look.Wallpaper = picture(theme["Wallpaper"]);

  for (const ButtonKey& b : kButtonKeys) look.buttons.*b.image = picture(buttons[b.key]);
  for (const ButtonKey& b : kSwitchKeys) look.buttons.*b.image = picture(buttons[b.key]);
  // Only the exact text "R" puts the button on the right; any other result of the rule means left.
  look.AdvanceButtonLeft = ByRule(k, "Boutons", "PositAdv", buttons["PositAdv"]).text != "R";

  for (int slot = 0; slot < kSoundSlots; ++slot) {
    const std::string& file_name = sounds[SoundSlotKey(slot)];
    // The explicit empty test matters here: unlike a picture, an empty sound name must turn into
    // the slot's default.
    look.SoundFiles[static_cast<std::size_t>(slot)] =
        !file_name.empty() && IsSafeStoredName(file_name) ? file_name : DefaultSoundFile(slot);
  }

  PaperFont& paper = look.paper;  // Courier 12, black on white until a key says otherwise
  // The face name is also the name of a font file in the PC100 folder: only a bare name.
  const std::string& font = pc100["Font"];
  // The test includes ".ttf" because InstallPrinterFont builds the same file name from the face
  // name. A refused name leaves the default face.
  if (!font.empty() && IsPlainFileName(font + ".ttf")) paper.Name = font;
  const SettingValue size = ByRule(k, "PC100", "Size", pc100["Size"]);
  // Any other size keeps the reset 12 points.
  if (!size.isDefault && PaperFontSizeShown(size.number))
    paper.Size = size.number;
  paper.TextColor = ByRule(k, "PC100", "TextColor", pc100["TextColor"]).AsColour();
  paper.PaperColor = ByRule(k, "PC100", "PaperColor", pc100["PaperColor"]).AsColour();
  paper.Bold = ByRule(k, "PC100", "Bold", pc100["Bold"]).flag;
  paper.Italic = ByRule(k, "PC100", "Italic", pc100["Italic"]).flag;
  return look;
}

// The counterpart of LoadThemeFile: it collects the look from the controls and settings that the
// loader writes to. Picture paths go back to stored form, so the result can be written to a file
// as it is.
ThemeLook CurrentThemeLook(Korva& k) {
  const SkinsState& s = k.skins;
  ThemeLook look;
  look.SkinName = Trim(s.SkinName);
  look.PrinterPicture = StoredPicture(k, k.config.PrinterPaperImage, kPrinters);
  look.PanelForeColor = s.TexteHlp.ForeColor;
  look.PanelBackColor = s.TexteHlp.BackColor;
  look.StripFillColor = s.Etiq.FillColor;
  look.StripBackColor = s.Etiq.BackColor;
  look.StripForeColor = s.Etiq.ForeColor;
  look.WindowBackColor = s.ImgFond.BackColor;
  look.Wallpaper = StoredPicture(k, s.WallpaperFile, kWallpapers);
  for (const ButtonKey& b : kButtonKeys) look.buttons.*b.image = StoredPicture(k, k.themes.buttons.*b.image, kButtons);
  for (const ButtonKey& b : kSwitchKeys) look.buttons.*b.image = StoredPicture(k, k.themes.buttons.*b.image, kButtons);
  look.AdvanceButtonLeft = k.shell.layout.AdvanceButtonLeft;
  look.SoundFiles = k.config.sounds.SoundFiles;
  look.paper = k.printer.paper.Tape.Font;
  return look;
}

// The name is checked before it is joined to the folder, so a name with folders in it never forms
// a path. The result is the host's own answer.
bool InstallPrinterFont(Korva& k, const std::string& fontName) {
  const std::string file = Trim(fontName) + ".ttf";
  const std::string folder = Trim(k.config.ResourceFolders[kPC100]);
  // The name comes from a theme anyone may hand us: it names a file of the PC100 folder,
  // never a path to somewhere else.
  if (folder.empty() || !IsPlainFileName(file)) return false;
  const std::string path = FileInFolder(folder, file);
  if (!FileExists(path)) return false;
  return k.host.AddSessionFont(path);
}

// The whole file is read before anything is changed, so a missing file leaves the window as it
// was. After that the steps run in a fixed order: skin, printer, colours, wallpaper, buttons,
// repaint hook, sounds, paper.
void LoadThemeFile(Korva& k, const std::string& path) {
  const std::string file = ExistingFilePath(ThemeFilePath(k, Trim(path)));
  if (file.empty()) return;
  const std::optional<ThemeLook> look = ReadThemeLook(k, file);
  if (!look) return;
  // Stores the path found, not the name passed in, so a theme given by bare name is later proposed
  // by the save dialog in its own folder.
  k.themes.ThemeName = file;

  // The skin first, with its own colours; the theme's colours then go over it.
  SkinsState& s = k.skins;
  s.SkinName = look->SkinName;
  k.host.ProcessEvents();
  s.ColoursFromIni = false;
  ApplySkin(k);

  if (look->PrinterPicture.empty()) {
    k.config.PrinterPaperImage = "classic.bmp";
    ExtractPackagedResources(k, "IMPR.BMP");
  } else {
    k.config.PrinterPaperImage = ResolveResourcePath(k, look->PrinterPicture, kPrinters);
  }
  // Runs after both branches because it works from the PrinterPaperImage just set.
  EnsurePrinterImage(k);

  // The panel painters read their colours from TexteHlp and ImgFond when they run, so these must
  // be set before the ApplyThemeLook hook is called.
  s.TexteHlp.ForeColor = look->PanelForeColor;
  s.TexteHlp.BackColor = look->PanelBackColor;
  s.Etiq.FillColor = look->StripFillColor;
  s.Etiq.BackColor = look->StripBackColor;
  s.Etiq.ForeColor = look->StripForeColor;
  s.ImgFond.BackColor = look->WindowBackColor;
  // A wallpaper that is not there leaves the window's picture as it was.
  if (look->Wallpaper.empty()) {
    s.WallpaperFile.clear();
    s.ImgFond.Picture.clear();
  } else {
    s.WallpaperFile = ResolveResourcePath(k, look->Wallpaper, kWallpapers);
    // WallpaperFile keeps the name even when the file is absent, and CurrentThemeLook reads that
    // name, so saving the theme again still records the wallpaper.
    if (FileExists(s.WallpaperFile)) s.ImgFond.Picture = s.WallpaperFile;
  }

  ButtonImages& b = k.themes.buttons;
  for (const ButtonKey& key : kButtonKeys) {
    const std::string& stored = look->buttons.*key.image;
    b.*key.image = stored.empty() ? std::string() : ResolveResourcePath(k, stored, kButtons);
  }
  WindowLayout& l = k.shell.layout;
  l.AdvanceButtonLeft = look->AdvanceButtonLeft;
  // The side and the position must change together: left gives 330, right gives 4300.
  l.AdvanceButtonLeftInPrinter = l.AdvanceButtonLeft ? kAdvanceButtonLeftSide : kAdvanceButtonRightSide;
  for (const ButtonKey& key : kSwitchKeys) {
    const std::string& stored = look->buttons.*key.image;
    b.*key.image = stored.empty() ? std::string() : ResolveResourcePath(k, stored, kButtons);
  }
  // The panels take the new colours and the buttons their pictures.
  CallHook(k.hooks.ApplyThemeLook, k);

  k.config.sounds.SoundFiles = look->SoundFiles;

  PaperFont paper = look->paper;
  // The font is added before the paper takes it, so the face can be available when the paper is
  // redrawn. The default face needs no file. The result is not checked: the paper keeps the
  // theme's face name even if the font was not added.
  if (k.themes.InstallThemeFonts && paper.Name != PaperFont{}.Name) InstallPrinterFont(k, paper.Name);
  ApplyPaper(k, paper);

  k.changes.Touch(View::Face);
  k.changes.Touch(View::Panels);
  k.host.SetHourglassPointer(false);
}

// Takes one snapshot of the look, queues every key and hands them over in a single write. An empty
// path or a directory is refused before any of that.
bool SaveThemeFile(Korva& k, const std::string& path) {
  if (path.empty() || IsDirectory(path)) return false;
  const ThemeLook look = CurrentThemeLook(k);
  std::vector<IniWrite> w;
  auto put = [&w](const char* section, const char* key, std::string value) {
    w.push_back(IniWrite{section, key, std::move(value)});
  };
  // Empty values are queued too. Existing lines of the file otherwise stay, so leaving out an
  // empty key would let an older theme's picture survive in it.
  put("Theme", "Image", look.SkinName);
  put("Theme", "Printer", look.PrinterPicture);
  put("Theme", "HlpCoul1", ColourText(look.PanelForeColor));
  put("Theme", "HlpCoul2", ColourText(look.PanelBackColor));
  put("Theme", "Fond", ColourText(look.WindowBackColor));
  put("Theme", "LblCoul1", ColourText(look.StripFillColor));
  put("Theme", "LblCoul2", ColourText(look.StripBackColor));
  put("Theme", "LblCoul3", ColourText(look.StripForeColor));
  put("Theme", "Wallpaper", look.Wallpaper);
  for (const ButtonKey& b : kButtonKeys) put("Boutons", b.key, look.buttons.*b.image);
  put("Boutons", "PositAdv", look.AdvanceButtonLeft ? "L" : "R");
  for (const ButtonKey& b : kSwitchKeys) put("Boutons", b.key, look.buttons.*b.image);
  for (int slot = 0; slot < kSoundSlots; ++slot)
    put("Sons", SoundSlotKey(slot), look.SoundFiles[static_cast<std::size_t>(slot)]);
  put("PC100", "Font", look.paper.Name);
  put("PC100", "Size", LocaleNumberText(look.paper.Size, k.shell.DecimalSeparator));
  put("PC100", "TextColor", ColourText(look.paper.TextColor));
  put("PC100", "PaperColor", ColourText(look.paper.PaperColor));
  put("PC100", "Bold", OuiNon(look.paper.Bold));
  put("PC100", "Italic", OuiNon(look.paper.Italic));
  return WriteIniValues(path, w);
}

void SaveThemeAsDialog(Korva& k) {
  const LanguageCaptions& captions = k.config.language;
  FileDialogRequest request;
  request.title = captions.mTheme[2].value_or("Enregistrer le thème...");
  request.folder = Trim(k.config.ResourceFolders[kThemes]);
  request.defaultExtension = "thm";
  request.filters = {FileDialogFilter{"Themes", {"*.thm"}}};
  const std::string theme = Trim(k.themes.ThemeName);
  // An empty skin name means the built-in look, which has no name to offer, so "theme" is
  // proposed.
  if (Trim(k.skins.SkinName).empty()) {
    request.fileName = "theme";
  } else {
    request.fileName = theme.empty() ? Trim(k.skins.SkinName) : FileNameFromPath(theme);
    // A theme loaded from a file is proposed where it lies.
    const std::size_t slash = theme.find_last_of('/');
    // With "/looks/blue.thm" the dialog opens in "/looks" and proposes "blue.thm". A bare name has
    // no slash and keeps the Themes folder, as does a file directly under "/", where the part
    // before the slash would be empty.
    if (slash != std::string::npos && slash > 0) request.folder = theme.substr(0, slash);
  }

  if (const std::optional<FileDialogChoice> choice = k.host.ChooseSaveFile(request)) {
    if (SaveThemeFile(k, choice->path)) {
      k.themes.ThemeName = choice->path;
    } else {
      k.host.ShowWarning(OurText(k, "Le thème n'a pas pu être enregistré dans ",
                                 "The theme could not be written to ") +
                             choice->path + " !",
                         "Korva");
    }
  }
  k.host.SetHourglassPointer(false);
}

}  // namespace korva
