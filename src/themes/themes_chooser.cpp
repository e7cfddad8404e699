#include "themes/themes_chooser.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/load_configuration.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "themes/theme_colours.h"
#include "core/korva.h"
#include "machine/child_windows.h"
#include "skins/picture_file.h"

namespace korva {
namespace {

// Language lines of the window's captions.
constexpr int kTraceLine = 1;
constexpr int kAutoLoadLine = 112;
constexpr int kAllButtonsLine = 113;

// The place of the preview frame in each picture mode.
constexpr int kWallpaperPreviewLeft = 440, kWallpaperPreviewTop = 2700;
constexpr int kWallpaperPreviewWidth = 5255, kWallpaperPreviewHeight = 3820;
constexpr int kPrinterPreviewLeft = 240, kPrinterPreviewTop = 3300;
constexpr int kPrinterPreviewWidth = 5550, kPrinterPreviewHeight = 2400;

bool EndsWithNoCase(std::string_view name, std::string_view end) {
  return name.size() > end.size() && UpperAscii(name.substr(name.size() - end.size())) == UpperAscii(end);
}

// The regular files of a folder whose names end with the pattern (letter case aside),
// sorted. A name is only ever joined to its folder: one with a backslash (which stored paths
// read as a separator) is left out.
std::vector<std::string> MatchingFiles(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!EndsWithNoCase(name, pattern) || name.find('\\') != std::string::npos) continue;
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string_view PatternOf(ThemesChooserMode) {
  // The theme files and button pictures pages set their own pattern when they come.
  return kThemesPicturePattern;
}

// The panels repaint in the panel colours (and the window background with them).
void RepaintThemePanels(Korva& k) {
  ApplyThemePanelColours(k);
  k.changes.Touch(View::Panels);
  k.changes.Touch(View::Face);
}

// The preview shows the picture when it can be shown; otherwise it keeps what it showed.
bool PreviewPicture(ThemesChooser& c, const std::string& path) {
  const std::string found = ExistingFilePath(path);
  if (found.empty() || !IsPictureFile(found)) return false;
  c.preview = found;
  return true;
}

// The built-in printer picture, unpacked into the temporary folder first; "" when it
// cannot be had.
std::string BuiltInPrinterPicture(Korva& k) {
  ExtractPackagedResources(k, "IMPR.BMP");
  if (k.config.TempFolder.empty()) return {};
  return ExistingFilePath(JoinPath(k.config.TempFolder, "IMPR.BMP"));
}

// The lists placed on a file: the folder list on its folder, and the file list's entry of
// the same name (letter case counts) selected, as a click on it would. False when the
// folder cannot be shown.
bool PlaceListsOnFile(Korva& k, ThemesChooser& c, const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return false;
  const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
  if (!IsDirectory(folder)) return false;
  ChooseThemesFolder(c, folder);
  const std::string name = path.substr(slash + 1);
  const auto it = std::find(c.files.begin(), c.files.end(), name);
  if (it != c.files.end()) ClickThemesFile(k, c, static_cast<int>(it - c.files.begin()));
  return true;
}

// The folder list on a resource folder, or on the program folder when that cannot be
// shown.
void ShowResourceFolder(Korva& k, ThemesChooser& c, int kind) {
  const std::string folder = Trim(k.config.ResourceFolders[static_cast<std::size_t>(kind)]);
  ChooseThemesFolder(c, IsDirectory(folder) ? folder : k.config.env.ProgramFolder);
}

void HidePrinterToolButtons(Korva& k) {
  k.printer.paper.PrinterToolButtonsVisible = false;
  k.changes.Touch(View::Face);
}

void SetUpWallpaperPage(Korva& k, ThemesChooser& c) {
  c.Picture52a = Placed(kWallpaperPreviewLeft, kWallpaperPreviewTop, kWallpaperPreviewWidth, kWallpaperPreviewHeight);
  c.Picture52a.BackColor = k.skins.ImgFond.BackColor;
  c.printerButtonsShown = false;
  c.paperSampleShown = false;
  HidePrinterToolButtons(k);

  const std::string wallpaper = Trim(k.skins.WallpaperFile);
  if (wallpaper.empty()) {
    c.path.clear();
    c.preview.clear();
    ShowResourceFolder(k, c, kWallpapers);
    return;
  }
  c.path = wallpaper;
  PlaceListsOnFile(k, c, wallpaper);
  PreviewPicture(c, wallpaper);
}

void SetUpPrinterPage(Korva& k, ThemesChooser& c) {
  c.Picture52a = Placed(kPrinterPreviewLeft, kPrinterPreviewTop, kPrinterPreviewWidth, kPrinterPreviewHeight);
  c.Picture52a.BackColor = k.skins.ImgFond.BackColor;
  c.printerButtonsShown = true;
  c.paperSampleShown = true;
  c.paper = k.printer.paper.Tape.Font;

  const std::string path = ResolveResourcePath(k, Trim(k.config.PrinterPaperImage), kPrinters);
  c.path = path;
  if (PlaceListsOnFile(k, c, path) && PreviewPicture(c, path)) return;

  const std::string printers = Trim(k.config.ResourceFolders[kPrinters]);
  const std::string builtIn = BuiltInPrinterPicture(k);
  if (IsDirectory(printers) && !builtIn.empty()) {
    ChooseThemesFolder(c, printers);
  } else {
    ChooseThemesFolder(c, k.config.env.ProgramFolder);
  }
  if (!builtIn.empty()) c.preview = builtIn;
}

void WriteAppearance(Korva& k, const std::string& key, const std::string& value) {
  WriteConfigValue(k, "Apparence", key, value, GetConfigStore(k));
}

void AcceptWallpaper(Korva& k, const ThemesChooser& c) {
  const std::string path = Trim(c.path);
  // A file that is no picture keeps the wallpaper the window has.
  if (!path.empty() && !IsPictureFile(ExistingFilePath(path))) return;
  SetWallpaper(k, path);
  RepaintThemePanels(k);
  const std::string& file = k.skins.WallpaperFile;
  WriteAppearance(k, "Wallpaper", file.empty() ? "" : MakeStoredResourcePath(k, file, kWallpapers));
}

void AcceptPrinter(Korva& k, ThemesChooser& c) {
  HidePrinterToolButtons(k);
  PaperFont& font = k.printer.paper.Tape.Font;
  font.TextColor = c.paper.TextColor;
  font.PaperColor = c.paper.PaperColor;
  k.changes.Touch(View::Paper);
  const std::string store = GetConfigStore(k);
  WriteConfigValue(k, "PC100", "TextColor", std::to_string(font.TextColor), store);
  WriteConfigValue(k, "PC100", "PaperColor", std::to_string(font.PaperColor), store);

  if (Trim(c.path).empty()) c.path = kClassicPrinterPicture;
  const std::string path = ExistingFilePath(ResolveResourcePath(k, Trim(c.path), kPrinters));
  if (path.empty() || !IsPictureFile(path)) {
    // The setting stays; the chooser shows what the printer falls back to.
    const std::string builtIn = BuiltInPrinterPicture(k);
    if (!builtIn.empty()) c.preview = builtIn;
    return;
  }
  k.config.PrinterPaperImage = MakeStoredResourcePath(k, path, kPrinters);
  EnsurePrinterImage(k);
  WriteAppearance(k, "Printer", Trim(k.config.PrinterPaperImage));
  k.changes.Touch(View::Face);
}

void ResetWallpaper(Korva& k) {
  k.skins.ImgFond.BackColor = kClassicBackgroundColour;
  SetWallpaper(k, "");
  RepaintThemePanels(k);
  WriteAppearance(k, "Fond", std::to_string(kClassicBackgroundColour));
  WriteAppearance(k, "Wallpaper", "");
}

void ResetPrinter(Korva& k, ThemesChooser& c) {
  k.config.PrinterPaperImage = kClassicPrinterPicture;
  const std::string builtIn = BuiltInPrinterPicture(k);
  if (!builtIn.empty()) c.preview = builtIn;
  EnsurePrinterImage(k);
  WriteAppearance(k, "Printer", Trim(k.config.PrinterPaperImage));
  k.changes.Touch(View::Face);
}

void TakeCaptions(Korva& k, ThemesChooserCaptions& captions) {
  const std::optional<std::vector<std::string>> lines = ReadLanguageFile(k);
  if (!lines) return;
  const auto line = [&](int n) -> const std::string* {
    return n <= static_cast<int>(lines->size()) ? &(*lines)[static_cast<std::size_t>(n - 1)] : nullptr;
  };
  if (const std::string* s = line(kTraceLine)) captions.trace = *s;
  if (const std::string* s = line(kAutoLoadLine)) captions.autoLoad = *s + " :";
  if (const std::string* s = line(kAllButtonsLine)) captions.allButtons = *s;
}

}  // namespace

std::string_view ThemesChooserModeCaption(ThemesChooserMode mode) {
  switch (mode) {
    case ThemesChooserMode::Thm: return "THM";
    case ThemesChooserMode::Bts: return "BTS";
    case ThemesChooserMode::Pap: return "PAP";
    case ThemesChooserMode::Prt: return "PRT";
  }
  return "";
}

void ShowThemesChooser(Korva& k, ThemesChooserMode mode) {
  k.themes.ChooserMode = mode;
  ShowChildWindow(k, ChildForm::Themes, [&] { k.host.ShowThemesChooser(); });
}

void WallpaperButtonClick(Korva& k) { ShowThemesChooser(k, ThemesChooserMode::Pap); }

void PrinterPaperButtonClick(Korva& k) {
  ShowThemesChooser(k, ThemesChooserMode::Prt);
  HidePrinterToolButtons(k);
}

ThemesChooser OpenThemesChooser(Korva& k) {
  ThemesChooser c;
  c.mode = k.themes.ChooserMode;
  TakeCaptions(k, c.captions);

  PopupMenusState& menus = k.shell.menus;
  menus.Picture44.Visible = menus.Picture45.Visible = menus.Picture48.Visible = false;
  k.changes.Touch(View::Face);

  c.path = k.config.env.ProgramFolder;
  ChooseThemesFolder(c, k.config.env.ProgramFolder);
  c.panelBackColour = k.skins.TexteHlp.BackColor;
  c.panelTextColour = k.skins.TexteHlp.ForeColor;
  switch (c.mode) {
    case ThemesChooserMode::Pap: SetUpWallpaperPage(k, c); break;
    case ThemesChooserMode::Prt: SetUpPrinterPage(k, c); break;
    case ThemesChooserMode::Thm: k.notBuilt.Record("Init_Thm"); break;
    case ThemesChooserMode::Bts: k.notBuilt.Record("Init_Bts"); break;
  }
  return c;
}

void ChooseThemesFolder(ThemesChooser& c, const std::string& folder) {
  if (folder.empty() || !IsDirectory(folder)) return;
  c.folder = folder;
  c.files = MatchingFiles(folder, PatternOf(c.mode));
  c.selected = -1;
}

void ClickThemesFile(Korva& k, ThemesChooser& c, int index) {
  if (index < 0 || index >= static_cast<int>(c.files.size())) return;
  c.selected = index;
  c.path = JoinPath(c.folder, c.files[static_cast<std::size_t>(index)]);
  switch (c.mode) {
    case ThemesChooserMode::Pap:
    case ThemesChooserMode::Prt: PreviewPicture(c, c.path); break;
    case ThemesChooserMode::Thm: k.notBuilt.Record("Charge_Simu"); break;
    case ThemesChooserMode::Bts: k.notBuilt.Record("Change_ImgBt"); break;
  }
}

void ChooseSampleInk(Korva& k, ThemesChooser& c) {
  const std::optional<std::uint32_t> chosen = k.host.ChooseColour(c.paper.TextColor);
  if (!chosen) return;
  c.paper.TextColor = *chosen;
  RepaintThemePanels(k);
}

void ChooseSamplePaper(Korva& k, ThemesChooser& c) {
  const std::optional<std::uint32_t> chosen = k.host.ChooseColour(c.paper.PaperColor);
  if (!chosen) return;
  c.paper.PaperColor = *chosen;
  RepaintThemePanels(k);
}

void ResetPaperSample(ThemesChooser& c) {
  c.paper.TextColor = 0x000000;
  c.paper.PaperColor = 0xFFFFFF;
}

void AcceptThemesChooser(Korva& k, ThemesChooser& c) {
  switch (c.mode) {
    case ThemesChooserMode::Pap: AcceptWallpaper(k, c); break;
    case ThemesChooserMode::Prt: AcceptPrinter(k, c); break;
    case ThemesChooserMode::Thm: k.notBuilt.Record("ThemeFilesOk"); break;
    case ThemesChooserMode::Bts: k.notBuilt.Record("ButtonImagesOk"); break;
  }
}

void ResetThemesChooser(Korva& k, ThemesChooser& c) {
  switch (c.mode) {
    case ThemesChooserMode::Pap: ResetWallpaper(k); break;
    case ThemesChooserMode::Prt: ResetPrinter(k, c); break;
    case ThemesChooserMode::Thm: k.notBuilt.Record("ThemeFilesReset"); break;
    case ThemesChooserMode::Bts: k.notBuilt.Record("ButtonImagesReset"); break;
  }
}

}  // namespace korva
