// Theme files (<name>.thm in the Themes folder): one file naming a whole look of the main
// window — the skin, the printer picture, the panel, label-strip and window colours, the
// wallpaper, the eleven button pictures and the advance button's side, the six event sounds
// and the paper's font and colours. The loader puts a theme on the window; the writer
// records the look on the window in a file that loads back the same.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "config/sounds.h"
#include "printer/printer_state.h"
#include "themes/themes_state.h"

namespace korva {

class Korva;

// Everything a theme file sets, as one value. Pictures are held in the stored form a theme
// file writes them (a bare or relative name in the kind's folder, "\" under the program
// folder, or an absolute path); empty for the built-in picture or no wallpaper.
struct ThemeLook {
  std::string SkinName;           // [Theme] Image, empty for the built-in look
  std::string PrinterPicture;     // [Theme] Printer, empty for the built-in printer
  std::uint32_t PanelForeColor = 16777215;  // HlpCoul1
  std::uint32_t PanelBackColor = 4210752;   // HlpCoul2
  std::uint32_t StripFillColor = 2059721;   // LblCoul1
  std::uint32_t StripBackColor = 1447446;   // LblCoul2
  std::uint32_t StripForeColor = 16576;     // LblCoul3
  std::uint32_t WindowBackColor = 16761024; // Fond
  std::string Wallpaper;
  ButtonImages buttons;           // stored forms too
  bool AdvanceButtonLeft = true;  // [Boutons] PositAdv
  std::array<std::string, kSoundSlots> SoundFiles;  // [Sons], never empty once read
  PaperFont paper;

  bool operator==(const ThemeLook&) const = default;
};

// The file's look; keys missing or not valid give the defaults of a theme. nullopt when
// no file is at the path. Names that would leave their folder are refused (the skin: the
// built-in look; the paper font: "Courier"; a sound: the slot's default).
std::optional<ThemeLook> ReadThemeLook(Korva& k, const std::string& path);
// The look the window shows now, in the form a theme file keeps it.
ThemeLook CurrentThemeLook(Korva& k);

// Where a theme name lies: an absolute path as it is, a bare file name in the Themes
// folder; "" for anything else (a relative path with folders).
std::string ThemeFilePath(Korva& k, const std::string& name);

// Puts the theme on the window and makes it ThemeName; nothing at all when no file is at
// the path (which is how the built-in look's name "Classic" is ignored).
void LoadThemeFile(Korva& k, const std::string& path);

// Makes the paper font of that face name usable for this session: <PC100>/<name>.ttf is
// handed to the window system, nothing is copied anywhere. A name that is not a bare file
// name, or a file that is not there, does nothing. True when the font was added.
bool InstallPrinterFont(Korva& k, const std::string& fontName);

// Writes every key the loader reads, for the look on the window, into the file (other
// lines of an existing file stay); the file is written whole or not at all. False on
// failure, with nothing changed.
bool SaveThemeFile(Korva& k, const std::string& path);

// The theme menu's "save the theme": the save dialog in the Themes folder, then the file
// written and made ThemeName. A failed write is reported and leaves ThemeName as it was;
// a cancelled dialog changes nothing.
void SaveThemeAsDialog(Korva& k);

}  // namespace korva
