#include "themes/themes_chooser.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/load_configuration.h"
#include "config/paths.h"
#include "config/ini_file.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "config/sounds.h"
#include "core/korva.h"
#include "machine/child_windows.h"
#include "skins/card_reader.h"
#include "skins/picture_file.h"
#include "skins/skin_loader.h"
#include "skins/skin_values.h"
#include "themes/button_images.h"
#include "themes/theme_colours.h"
#include "themes/theme_files.h"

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

// The regular files of a folder whose names match the pattern, sorted. A name is only ever
// joined to its folder: one with a backslash (which stored paths read as a separator) is
// left out.
std::vector<std::string> MatchingFiles(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!MatchesFilePattern(name, pattern) || name.find('\\') != std::string::npos) continue;
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The initial letters of the theme page: a blank, then "A" to "Z".
std::vector<std::string> ThemeLetters() {
  std::vector<std::string> letters{""};
  for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
  return letters;
}

// Language lines of the button page: the kinds' names, then ADV's two sides.
constexpr int kFirstKindLine = 87;
constexpr int kAdvanceKindLine = 153;
constexpr int kAdvanceLeftLine = 154;
constexpr int kAdvanceRightLine = 155;

// The printer's CUT, STOP and ADV buttons, as the printer draws them.
constexpr int kPrinterButtonWidth = 480;
constexpr int kPrinterButtonHeight = 380;
// ImgBt stands this far below the middle of its frame.
constexpr int kImgBtDrop = 500;

// One kind of button on the button page: its [Boutons] key, the picture it sets and the one
// shown now, the files listed for it and the texts one of which its name must contain
// (letter case counts; none: any name).
struct ButtonKindRow {
  const char* key;
  std::string ButtonImages::*image;
  std::string ButtonPictures::*shown;
  const char* pattern;
  std::array<const char*, 2> contains;
};
constexpr std::array<ButtonKindRow, kButtonKindCount> kButtonKinds{{
    {"TILogo", &ButtonImages::LogoButtonImage, &ButtonPictures::TIlogo, "l*.ico", {nullptr, nullptr}},
    {"Module", &ButtonImages::ModuleButtonImage, &ButtonPictures::Module, "m*.ico", {nullptr, nullptr}},
    {"Config", &ButtonImages::ConfigButtonImage, &ButtonPictures::Config2, "c*.ico", {nullptr, nullptr}},
    {"Son1", &ButtonImages::SoundOnImage, &ButtonPictures::s_y, "s*.ico", {"on.", "yes."}},
    {"Son2", &ButtonImages::SoundOffImage, &ButtonPictures::s_n, "s*.ico", {"off.", "no."}},
    {"On", &ButtonImages::OnSwitchImage, &ButtonPictures::I_On, "p*.ico", {"on.", nullptr}},
    {"Off", &ButtonImages::OffSwitchImage, &ButtonPictures::I_Off, "p*.ico", {"off.", nullptr}},
    {"Cut", &ButtonImages::CutButtonImage, &ButtonPictures::I_Cut, "p*.ico", {"cut", nullptr}},
    {"Stop", &ButtonImages::StopButtonImage, &ButtonPictures::I_Stop, "p*.ico", {"stop", nullptr}},
    {"Trace", &ButtonImages::TraceButtonImage, &ButtonPictures::Config, "p*.ico", {"trace", nullptr}},
    {"Advance", &ButtonImages::AdvanceButtonImage, &ButtonPictures::I_Adv, "p*.ico", {"adv", nullptr}},
}};

bool IsKind(int kind) { return kind >= 0 && kind < kButtonKindCount; }
const ButtonKindRow& KindRow(int kind) { return kButtonKinds[static_cast<std::size_t>(kind)]; }

bool PassesKindTest(int kind, const std::string& name) {
  if (!IsKind(kind)) return true;
  const auto& contains = KindRow(kind).contains;
  if (!contains[0]) return true;
  for (const char* part : contains)
    if (part && name.find(part) != std::string::npos) return true;
  return false;
}

// The list patterns of the two pages.
std::string ThemeListPattern(const ThemesChooser& c) {
  return c.letter + std::string(c.rpnThemes ? kRpnThemeFilePattern : kThemeFilePattern);
}
std::string ButtonListPattern(const ThemesChooser& c) {
  if (c.allButtons) return std::string(kButtonPicturePattern);
  return KindRow(IsKind(c.kind) ? c.kind : 0).pattern;
}

// List4 from the file list, through the page's filter: on the theme page the AOS list
// leaves out the RPN themes; on the button page only the kind's names pass, unless "Tous".
void RefillSortedList(ThemesChooser& c) {
  c.sorted.clear();
  c.sortedSelected = -1;
  for (const std::string& name : c.files) {
    switch (c.mode) {
      case ThemesChooserMode::Thm:
        if (c.rpnThemes || UpperAscii(name).find("RPN.THM") == std::string::npos) c.sorted.push_back(name);
        break;
      case ThemesChooserMode::Bts:
        if (c.allButtons || PassesKindTest(c.kind, name)) c.sorted.push_back(name);
        break;
      case ThemesChooserMode::Pap:
      case ThemesChooserMode::Prt: break;
    }
  }
}

// The file list takes the pattern and reads its folder again; the sorted list follows.
void RefreshFileList(ThemesChooser& c, std::string pattern) {
  c.pattern = std::move(pattern);
  if (!c.folder.empty()) ChooseThemesFolder(c, c.folder);
}

// The preview image shows the picture when it can be shown, else keeps its own.
void ShowIn(std::string& image, const std::string& path) {
  if (path.empty()) return;
  const std::string found = ExistingFilePath(path);
  if (!found.empty() && IsPictureFile(found)) image = found;
}

// A built-in picture of the resource archive, unpacked into the temporary folder first;
// "" when it cannot be had.
std::string BuiltInPicture(Korva& k, const std::string& name) {
  ExtractPackagedResources(k, name);
  if (k.config.TempFolder.empty()) return {};
  return ExistingFilePath(JoinPath(k.config.TempFolder, name));
}

// A stored button picture name of a theme as a full path, "" for the built-in picture.
std::string ResolvedButton(Korva& k, const std::string& stored) {
  return stored.empty() ? std::string() : ResolveResourcePath(k, stored, kButtons);
}

// The skin's two pictures in the preview, when the skin is a bare name of the Skins folder;
// the built-in skin of the entry mode for "Classic" (or no name) when the folder has no skin
// of that name.
void PreviewSkin(Korva& k, ThemePreview& v, const std::string& skin) {
  const std::string folder = Trim(k.config.ResourceFolders[kSkins]);
  const std::string name = skin.empty() ? std::string("Classic") : skin;
  if (!IsPlainFileName(name + "1.bmp")) return;
  const std::string upper = folder.empty() ? std::string() : FileInFolder(folder, name + "1.bmp");
  if (EqualsNoCase(name, "Classic") && ExistingFilePath(upper).empty()) {
    const std::string base = k.machine.CalcMode == EntryMode::Rpn ? "ti58rpn" : "ti58";
    ShowIn(v.Image9, BuiltInPicture(k, base + "1.bmp"));
    ShowIn(v.Image10, BuiltInPicture(k, base + "2.bmp"));
    return;
  }
  if (folder.empty()) return;
  ShowIn(v.Image9, upper);
  ShowIn(v.Image10, FileInFolder(folder, name + "2.bmp"));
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
std::string BuiltInPrinterPicture(Korva& k) { return BuiltInPicture(k, "IMPR.BMP"); }

// The lists placed on a file: the folder list on its folder, and the file list's entry of
// the same name (letter case counts, but for theme files) selected, as a click on it
// would. False when the folder cannot be shown.
bool PlaceListsOnFile(Korva& k, ThemesChooser& c, const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return false;
  const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
  if (!IsDirectory(folder)) return false;
  ChooseThemesFolder(c, folder);
  const std::string name = path.substr(slash + 1);
  const bool anyCase = c.mode == ThemesChooserMode::Thm;
  const auto it = std::find_if(c.files.begin(), c.files.end(), [&](const std::string& listed) {
    return anyCase ? UpperAscii(listed) == UpperAscii(name) : listed == name;
  });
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

void WriteAppearance(Korva& k, const std::string& key, const std::string& value);

// ---- Theme files ----

void SetUpThemeFilesPage(Korva& k, ThemesChooser& c) {
  c.fileListShown = true;
  c.sortedShown = true;
  c.letters = ThemeLetters();
  c.letter.clear();
  c.entryOptionsShown = k.skins.ModeAuto;
  c.working = k.themes.buttons;
  c.path.clear();
  ChooseThemeEntryMode(c, k.machine.CalcMode == EntryMode::Rpn);

  ThemePreview& v = c.themePreview;
  c.themePreviewShown = true;
  v.BackColor = k.skins.ImgFond.BackColor;
  v.Image8 = k.skins.ImgFond.Picture;
  v.StripColour = c.panelBackColour;

  // The theme on the window, unless it is the built-in look.
  std::string current;
  if (!Trim(k.skins.SkinName).empty()) {
    const std::string theme = Trim(k.themes.ThemeName);
    if (!theme.empty() && UpperAscii(theme) != "CLASSIC") current = theme;
  }
  bool placed = false;
  if (!current.empty()) {
    c.path = current.find('/') == std::string::npos ? ThemeFilePath(k, current) : current;
    placed = !c.path.empty() && PlaceListsOnFile(k, c, c.path);
  }
  if (!placed) ShowResourceFolder(k, c, kThemes);
  c.fileListShown = false;

  c.autoLoad = ReadSetting(k, GetConfigStore(k), "Parametres", "AutoLoad").flag;
  if (current.empty()) {
    const char* key = c.rpnThemes ? "DefaultSkinRPN" : "DefaultSkinAOS";
    PreviewSkin(k, v, Trim(ReadSetting(k, GetConfigStore(k), "Apparence", key).text));
  }
}

void WriteAutoLoad(Korva& k, const ThemesChooser& c) {
  WriteConfigValue(k, "Parametres", "AutoLoad", OuiNon(c.autoLoad), GetConfigStore(k));
}

void AcceptThemeFiles(Korva& k, ThemesChooser& c) {
  HideLetterList(c);
  WriteAutoLoad(k, c);
  const std::string path = Trim(c.path);
  if (path.empty()) return;
  LoadThemeFile(k, path);
  WriteAppearance(k, "Theme", Trim(k.themes.ThemeName));
}

// The classic look: the mode's default skin, white on &H404040 panels, the classic window
// background without wallpaper, the built-in buttons, label strip and paper.
void PutClassicLook(Korva& k, bool rpn) {
  SkinsState& s = k.skins;
  k.themes.ThemeName = "Classic";
  s.SkinName = Trim(ReadSetting(k, GetConfigStore(k), "Apparence", rpn ? "DefaultSkinRPN" : "DefaultSkinAOS").text);
  s.ColoursFromIni = false;
  s.CardLabelsOnCalculator = true;
  MarkAllKeysOperable(k);
  // The built-in layout goes first: the skin then lays itself over it, so that a default
  // skin keeps its own display and card reader places.
  ResetSkinLayout(k);
  ApplySkin(k);

  s.TexteHlp.BackColor = kClassicPanelColour;
  s.TexteHlp.ForeColor = kWhiteColour;
  RepaintThemePanels(k);
  s.ImgFond.BackColor = kClassicBackgroundColour;
  SetWallpaper(k, "");
  RepaintThemePanels(k);

  // The buttons built-in; ADV keeps its side.
  k.themes.buttons = ButtonImages{};
  LoadButtonImages(k);

  const ThemeLook classic;
  s.Etiq.FillColor = classic.StripFillColor;
  s.Etiq.BackColor = classic.StripBackColor;
  s.Etiq.ForeColor = classic.StripForeColor;
  DrawProgramLabelStrip(k);

  k.printer.paper.Tape.Font = PaperFont{};
  k.changes.Touch(View::Paper);
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Panels);
}

void ResetThemeFiles(Korva& k, ThemesChooser& c) {
  HideLetterList(c);
  WriteAutoLoad(k, c);
  for (int slot = 0; slot < kSoundSlots; ++slot) SetDefaultSoundFile(k, slot);

  k.themes.ThemeName = "Classic";
  k.config.PrinterPaperImage = kClassicPrinterPicture;
  ShowIn(c.themePreview.Image11, BuiltInPrinterPicture(k));
  EnsurePrinterImage(k);
  WriteAppearance(k, "Printer", Trim(k.config.PrinterPaperImage));
  k.changes.Touch(View::Face);

  // The default theme of the entry mode chosen, unless it is the classic look.
  const char* key = c.rpnThemes ? "DefaultThmRPN" : "DefaultThmAOS";
  const std::string theme = Trim(ReadSetting(k, GetConfigStore(k), "Apparence", key).text);
  if (!theme.empty()) {
    k.themes.ThemeName = theme;
    LoadThemeFile(k, theme);
  } else {
    PutClassicLook(k, c.rpnThemes);
  }
  WriteAppearance(k, "Theme", Trim(k.themes.ThemeName));
}

// ---- Button pictures ----

// The size on the main window of the button a kind dresses, in twips; the module
// parameters button is shown at its picture's own size (nullopt).
std::optional<std::pair<int, int>> KindButtonSize(const Korva& k, int kind) {
  const auto size = [](const Control& c) { return std::make_optional(std::make_pair(c.Width, c.Height)); };
  switch (static_cast<ButtonKind>(kind)) {
    case ButtonKind::Logo: return size(k.shell.layout.TIlogo);
    case ButtonKind::Module: return size(k.skins.Module);
    case ButtonKind::ModuleConfig: return std::nullopt;
    case ButtonKind::SoundOn:
    case ButtonKind::SoundOff: return size(k.shell.layout.Sound);
    case ButtonKind::TraceOn:
    case ButtonKind::TraceOff: return size(k.program.trace.I_OnOff);
    case ButtonKind::Trace: return size(k.program.trace.Config);
    case ButtonKind::Cut:
    case ButtonKind::Stop:
    case ButtonKind::Advance: return std::make_pair(kPrinterButtonWidth, kPrinterButtonHeight);
  }
  return std::nullopt;
}

// ImgBt shows the picture at the size of the kind's button (the module parameters button:
// at the picture's own size), centred in its frame. A picture that cannot be shown leaves
// ImgBt as it was.
void ShowInImgBt(Korva& k, ThemesChooser& c, const std::string& picture) {
  const std::string found = picture.empty() ? std::string() : ExistingFilePath(picture);
  const PictureInfo info = found.empty() ? PictureInfo{} : ReadPictureInfo(found);
  if (!info.Valid()) return;
  Control& img = c.ImgBt;
  if (const auto size = KindButtonSize(k, c.kind)) {
    img.Width = size->first;
    img.Height = size->second;
  } else {
    img.Width = PixelsToTwips(info.WidthPx, info.Scale);
    img.Height = PixelsToTwips(info.HeightPx, info.Scale);
  }
  img.Left = (c.CadreBt.Width - img.Width) / 2;
  img.Top = (c.CadreBt.Height - img.Height) / 2 + kImgBtDrop;
  img.Picture = found;
}

// Change_ImgBt: the kind's picture in use, and the lists on the kind's working copy (which
// takes it again), or on the buttons' folders when it is built-in.
void ShowKindPicture(Korva& k, ThemesChooser& c) {
  if (IsKind(c.kind)) ShowInImgBt(k, c, k.themes.pictures.*KindRow(c.kind).shown);
  const std::string path = Trim(c.path);
  if (!path.empty()) {
    PlaceListsOnFile(k, c, path);
    return;
  }
  c.path.clear();
  const std::string& program = k.config.env.ProgramFolder;
  const std::string buffer = JoinPath(program, "BtBuf$s");
  const std::string buttons = Trim(k.config.ResourceFolders[kButtons]);
  if (IsDirectory(buffer)) {
    ChooseThemesFolder(c, buffer);
  } else if (!buttons.empty() && IsDirectory(buttons)) {
    ChooseThemesFolder(c, buttons);
  } else {
    ChooseThemesFolder(c, program);
  }
}

// AllBt_Test: the files of the kind chosen, or every icon.
void FilterButtonFiles(ThemesChooser& c) { RefreshFileList(c, ButtonListPattern(c)); }

// A file clicked on the button page becomes the kind's picture; one that is no picture
// gives the kind its built-in picture.
void TakeButtonPicture(Korva& k, ThemesChooser& c) {
  if (!IsKind(c.kind)) return;
  std::string& copy = c.working.*KindRow(c.kind).image;
  const std::string found = ExistingFilePath(c.path);
  if (found.empty() || !IsPictureFile(found)) {
    copy.clear();
    return;
  }
  copy = c.path;
  ShowInImgBt(k, c, c.path);
}

void TakeButtonCaptions(Korva& k, ThemesChooserCaptions& captions) {
  const std::optional<std::vector<std::string>> lines = ReadLanguageFile(k);
  if (!lines) return;
  const auto take = [&](int n, std::string& caption) {
    if (n <= static_cast<int>(lines->size())) caption = Trim((*lines)[static_cast<std::size_t>(n - 1)]);
  };
  for (int kind = 0; kind < kButtonKindCount - 1; ++kind)
    take(kFirstKindLine + kind, captions.buttonKinds[static_cast<std::size_t>(kind)]);
  take(kAdvanceKindLine, captions.buttonKinds[static_cast<std::size_t>(ButtonKind::Advance)]);
  take(kAdvanceLeftLine, captions.advanceLeft);
  take(kAdvanceRightLine, captions.advanceRight);
}

void SetUpButtonImagesPage(Korva& k, ThemesChooser& c) {
  c.working = k.themes.buttons;
  c.fileListShown = true;
  c.sortedShown = true;
  c.buttonFrameShown = true;
  c.CadreBt.Visible = true;
  c.pattern = std::string(kButtonPicturePattern);
  TakeButtonCaptions(k, c.captions);
  c.advanceRight = !k.shell.layout.AdvanceButtonLeft;
  ChooseButtonKind(k, c, static_cast<int>(ButtonKind::Logo));
}

// [Boutons] as the buttons now stand.
void WriteButtonKeys(Korva& k) {
  std::vector<IniWrite> writes;
  for (const ButtonKindRow& row : kButtonKinds) {
    const std::string path = Trim(k.themes.buttons.*row.image);
    writes.push_back(IniWrite{"Boutons", row.key, path.empty() ? "" : MakeStoredResourcePath(k, path, kButtons)});
  }
  writes.push_back(IniWrite{"Boutons", "PositAdv", k.shell.layout.AdvanceButtonLeft ? "L" : "R"});
  WriteConfigValues(k, writes, GetConfigStore(k));
}

void AcceptButtonImages(Korva& k, const ThemesChooser& c) {
  k.themes.buttons = c.working;
  k.shell.layout.AdvanceButtonLeft = !c.advanceRight;
  LoadButtonImages(k);
  WriteButtonKeys(k);
}

void ResetButtonImages(Korva& k) {
  k.themes.buttons = ButtonImages{};
  k.shell.layout.AdvanceButtonLeft = true;
  k.host.ProcessEvents();
  LoadButtonImages(k);
  WriteButtonKeys(k);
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
  // The kind list is filled once, when the window is made: its names are the language's
  // whichever page opens first.
  TakeButtonCaptions(k, c.captions);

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
    case ThemesChooserMode::Thm: SetUpThemeFilesPage(k, c); break;
    case ThemesChooserMode::Bts: SetUpButtonImagesPage(k, c); break;
  }
  return c;
}

void ChooseThemesFolder(ThemesChooser& c, const std::string& folder) {
  if (folder.empty() || !IsDirectory(folder)) return;
  c.folder = folder;
  c.files = MatchingFiles(folder, c.pattern);
  c.selected = -1;
  RefillSortedList(c);
}

void ClickThemesFile(Korva& k, ThemesChooser& c, int index) {
  if (index < 0 || index >= static_cast<int>(c.files.size())) return;
  c.selected = index;
  const std::string& name = c.files[static_cast<std::size_t>(index)];
  c.path = JoinPath(c.folder, name);
  const auto sorted = std::find(c.sorted.begin(), c.sorted.end(), name);
  c.sortedSelected = sorted == c.sorted.end() ? -1 : static_cast<int>(sorted - c.sorted.begin());
  switch (c.mode) {
    case ThemesChooserMode::Pap:
    case ThemesChooserMode::Prt: PreviewPicture(c, c.path); break;
    case ThemesChooserMode::Thm:
      HideLetterList(c);
      PreviewThemeFile(k, c);
      break;
    case ThemesChooserMode::Bts: TakeButtonPicture(k, c); break;
  }
}

void ClickSortedFile(Korva& k, ThemesChooser& c, int index) {
  if (index < 0 || index >= static_cast<int>(c.sorted.size())) return;
  const auto it = std::find(c.files.begin(), c.files.end(), c.sorted[static_cast<std::size_t>(index)]);
  if (it != c.files.end()) ClickThemesFile(k, c, static_cast<int>(it - c.files.begin()));
}

bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
  const auto fold = [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; };
  std::size_t n = 0, p = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // The last "*" takes one character more.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

void ChooseThemeEntryMode(ThemesChooser& c, bool rpn) {
  HideLetterList(c);
  c.rpnThemes = rpn;
  RefreshFileList(c, ThemeListPattern(c));
}

void ToggleLetterList(ThemesChooser& c) { c.letterListShown = !c.letterListShown; }

void HideLetterList(ThemesChooser& c) { c.letterListShown = false; }

void ChooseThemeLetter(ThemesChooser& c, int index) {
  if (index < 0 || index >= static_cast<int>(c.letters.size())) return;
  c.letter = index == 0 ? std::string() : c.letters[static_cast<std::size_t>(index)];
  HideLetterList(c);
  RefreshFileList(c, ThemeListPattern(c));
}

void SetThemeAutoLoad(ThemesChooser& c, bool on) {
  HideLetterList(c);
  c.autoLoad = on;
}

void PreviewThemeFile(Korva& k, ThemesChooser& c) {
  ThemePreview& v = c.themePreview;
  const std::optional<ThemeLook> read = ReadThemeLook(k, Trim(c.path));
  const ThemeLook look = read.value_or(ThemeLook{});
  v.BackColor = look.WindowBackColor;
  v.StripColour = look.PanelBackColor;
  // A file that cannot be read leaves the pictures.
  if (!read) return;

  // A theme of the built-in look shows the skin named "Classic" when there is one.
  PreviewSkin(k, v, look.SkinName.empty() ? std::string("Classic") : look.SkinName);
  if (look.Wallpaper.empty()) {
    v.Image8.clear();
  } else {
    ShowIn(v.Image8, ResolveResourcePath(k, look.Wallpaper, kWallpapers));
  }
  ShowIn(v.Image11, look.PrinterPicture.empty() ? BuiltInPrinterPicture(k)
                                                : ResolveResourcePath(k, look.PrinterPicture, kPrinters));

  // The pictures the theme names become the window's working copies, shown or not.
  ButtonImages& w = c.working;
  const ButtonImages& b = look.buttons;
  w.LogoButtonImage = ResolvedButton(k, b.LogoButtonImage);
  w.CutButtonImage = ResolvedButton(k, b.CutButtonImage);
  w.StopButtonImage = ResolvedButton(k, b.StopButtonImage);
  w.OnSwitchImage = ResolvedButton(k, b.OnSwitchImage);
  w.OffSwitchImage = ResolvedButton(k, b.OffSwitchImage);
  w.SoundOnImage = ResolvedButton(k, b.SoundOnImage);
  w.SoundOffImage = ResolvedButton(k, b.SoundOffImage);
  const auto button = [&](const std::string& own, const char* builtIn) {
    return own.empty() ? BuiltInPicture(k, builtIn) : own;
  };
  ShowIn(v.Image12, button(w.LogoButtonImage, "tilogo.ico"));
  ShowIn(v.Image13, button(w.StopButtonImage, "stop.ico"));
  ShowIn(v.Image14, button(w.OnSwitchImage, "on.bmp"));
  ShowIn(v.Image15, k.config.sounds.SoundOn ? button(w.SoundOnImage, "son_yes.ico")
                                            : button(w.SoundOffImage, "son_no.ico"));
}

void ChooseButtonKind(Korva& k, ThemesChooser& c, int index) {
  c.sideShown = false;
  if (IsKind(index)) {
    c.kind = index;
    c.path = c.working.*KindRow(index).image;
    c.sideShown = index == static_cast<int>(ButtonKind::Advance);
  } else {
    c.kind = -1;
  }
  FilterButtonFiles(c);
  ShowKindPicture(k, c);
}

void ShowAllButtonPictures(ThemesChooser& c, bool all) {
  c.allButtons = all;
  FilterButtonFiles(c);
}

void UndoButtonChoice(Korva& k, ThemesChooser& c) {
  if (!IsKind(c.kind)) return;
  const ButtonKindRow& row = KindRow(c.kind);
  c.path = c.working.*row.image = k.themes.buttons.*row.image;
  if (c.kind == static_cast<int>(ButtonKind::Advance)) c.advanceRight = !k.shell.layout.AdvanceButtonLeft;
  ShowKindPicture(k, c);
}

void ChooseAdvanceSide(ThemesChooser& c, bool right) { c.advanceRight = right; }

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
    case ThemesChooserMode::Thm: AcceptThemeFiles(k, c); break;
    case ThemesChooserMode::Bts: AcceptButtonImages(k, c); break;
  }
}

void ResetThemesChooser(Korva& k, ThemesChooser& c) {
  switch (c.mode) {
    case ThemesChooserMode::Pap: ResetWallpaper(k); break;
    case ThemesChooserMode::Prt: ResetPrinter(k, c); break;
    case ThemesChooserMode::Thm: ResetThemeFiles(k, c); break;
    case ThemesChooserMode::Bts: ResetButtonImages(k); break;
  }
}

}  // namespace korva
