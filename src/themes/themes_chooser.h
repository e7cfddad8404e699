// The themes chooser `themes`: the one window where the user picks an appearance file with a
// preview. Its opener names the mode (k.themes.ChooserMode, the hidden label QuelTrait) and
// shows it modally beside the main window:
//   - wallpaper of the window background (the background toolbar's Picture48),
//   - printer picture and paper colours (the printer's paper button Image4),
//   - theme files, with a small picture of the main window as the theme would dress it,
//   - the pictures of the tool buttons, one button kind at a time (both from the theme menu).
// OK applies the file chosen so far (the path label Label13) and keeps it in the settings at
// once; reset goes back to the built-in look of the mode; close applies nothing.
//
// This is the window's model: the window (themes/ui/themes_chooser_window.h) shows it and
// hands every action here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/control.h"
#include "printer/printer_state.h"
#include "themes/themes_state.h"

namespace korva {

class Korva;

// The caption of QuelTrait for a mode: "THM", "BTS", "PAP", "PRT".
std::string_view ThemesChooserModeCaption(ThemesChooserMode mode);

// The window's design size and where it opens from the main window's corner, in twips; on a
// screen of 800 x 600 pixels it is narrower.
inline constexpr int kThemesChooserWidth = 6865;
inline constexpr int kThemesChooserSmallScreenWidth = 6000;
inline constexpr int kThemesChooserHeight = 6700;
inline constexpr int kThemesChooserOffsetTop = 500;
inline constexpr int kThemesChooserOffsetLeft = 5550;

// The files each page lists ("*" stands for any text; letter case aside).
inline constexpr std::string_view kThemesPicturePattern = "*.bmp";
inline constexpr std::string_view kThemeFilePattern = "*.thm";
inline constexpr std::string_view kRpnThemeFilePattern = "*rpn.thm";
inline constexpr std::string_view kButtonPicturePattern = "*.ico";
// The panel colour of the classic look (&H404040).
inline constexpr std::uint32_t kClassicPanelColour = 4210752;
// The printer picture that stands for the built-in one.
inline constexpr std::string_view kClassicPrinterPicture = "classic.bmp";
// The window background colour of the classic look (&HFFC0C0).
inline constexpr std::uint32_t kClassicBackgroundColour = 16761024;

// Whether a file name matches a list pattern: "*" stands for any text (also none), "?" for
// one character, and letters match in either case.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

// Picture54: the main window in small, as the theme selected would make it. Each picture is
// a full path, "" for none; a picture that could not be had keeps the one shown before.
struct ThemePreview {
  std::uint32_t BackColor = kClassicBackgroundColour;  // the window background
  std::string Image8;   // the wallpaper
  std::string Image9;   // the skin's upper body and display, <skin>1.bmp
  std::string Image10;  // the skin's keyboard, <skin>2.bmp
  std::uint32_t StripColour = kClassicPanelColour;  // Shape2 and Shape3: the panel back colour
  std::string Image11;  // the printer picture
  std::string Image12;  // the logo
  std::string Image13;  // STOP
  std::string Image14;  // the trace switch, on
  std::string Image15;  // the speaker as the sound switch stands

  bool operator==(const ThemePreview&) const = default;
};

// The button kinds of the button pictures page (Combo1), in its order.
enum class ButtonKind : unsigned char {
  Logo, Module, ModuleConfig, SoundOn, SoundOff, TraceOn, TraceOff, Cut, Stop, Trace, Advance
};
inline constexpr int kButtonKindCount = 11;

struct ThemesChooserCaptions {
  std::string trace = "Trace";                     // Lang(51), over the printer preview
  std::string autoLoad = "Thèmes autochargés :";   // Check1 (theme files)
  std::string allButtons = "Tous";                 // AllBt (button pictures)
  // Combo1's names of the button kinds, and the two sides of ADV (Option1(0..1)).
  std::array<std::string, kButtonKindCount> buttonKinds = {
      "Logo",     "Module",    "Config. Module", "Son ouvert",  "Son fermé", "PC100 On",
      "PC100 Off", "PC100 Cut", "PC100 Stop",     "PC100 Trace", "PC100 Adv"};
  std::string advanceLeft = "Left";
  std::string advanceRight = "Right";
};

struct ThemesChooser {
  ThemesChooserMode mode = ThemesChooserMode::Pap;
  // Label13: the file chosen so far (what OK applies in the picture modes).
  std::string path;
  // Picture49 and Label13 take the panel colours.
  std::uint32_t panelBackColour = 0x404040;
  std::uint32_t panelTextColour = 0xFFFFFF;

  // Dir2: the folder shown; File2: the names of its files that match the pattern, sorted;
  // the entry selected, -1 for none. File2 stays hidden under List4 on the theme page.
  std::string folder;
  std::string pattern = std::string(kThemesPicturePattern);
  std::vector<std::string> files;
  int selected = -1;
  bool fileListShown = true;
  // List4, laid over the file list on the theme and button pages: the names of File2 that
  // the page's filter lets through; the entry selected, -1 for none.
  bool sortedShown = false;
  std::vector<std::string> sorted;
  int sortedSelected = -1;

  // Theme files. Picture2 with Label1: the initial letter chosen ("" for none); List1: the
  // letters offered (a blank, then "A" to "Z") and whether it is open. Qth(0..1): the
  // entry mode of the themes listed, shown only when a skin may set the mode. Check1:
  // themes load with their programs ([Parametres] AutoLoad).
  std::string letter;
  std::vector<std::string> letters;
  bool letterListShown = false;
  bool entryOptionsShown = false;
  bool rpnThemes = false;
  bool autoLoad = false;
  bool themePreviewShown = false;
  ThemePreview themePreview;

  // Button pictures. The window's working copies of the button pictures (full paths, ""
  // for built-in) and of ADV's side; the kind chosen in Combo1 (-1 for none); AllBt "Tous";
  // ImgBt, the chosen kind's picture centred in the frame CadreBt at its button's size
  // (Picture: a full path, "" for none); Frame1 with ADV's side shows for "PC100 Adv".
  bool buttonFrameShown = false;
  ButtonImages working;
  bool advanceRight = false;
  int kind = -1;
  bool allButtons = false;
  bool sideShown = false;
  Control CadreBt = Placed(120, 2610, 6015, 3980, false);
  Control ImgBt = Placed(1830, 1470, 2355, 1965);

  // Picture52a, the preview frame (place and back colour), and the picture shown in it
  // (Picture52, stretched); "" shows it blank.
  Control Picture52a = Placed(440, 2700, 5255, 3820, false);
  std::string preview;
  // Picture53, Image5, Image6, Image7 and Lang(51): the printer's buttons drawn over the
  // printer preview.
  bool printerButtonsShown = false;
  // Papier with Picture41, Picture42, Picture43: the paper sample and its colour buttons.
  bool paperSampleShown = false;
  PaperFont paper;

  ThemesChooserCaptions captions;
};

// The opener of each mode: the display blink stops, the side panels close, the mode is set
// and the host shows the chooser modally; returns when it is closed.
void ShowThemesChooser(Korva& k, ThemesChooserMode mode);
// Picture48 Click (after the press effect): the chooser on wallpapers.
void WallpaperButtonClick(Korva& k);
// Image4 Click (after the press effect): the chooser on the printer picture and paper
// colours; then the printer's two buttons go.
void PrinterPaperButtonClick(Korva& k);

// The window loads and becomes active: its captions from the language file (lines 1, 112
// and 113), the background toolbar of the main window hidden, the path label on the program
// folder, then the page of the mode set up.
ThemesChooser OpenThemesChooser(Korva& k);

// Dir2 Change: the file list shows this folder (nothing when it is no folder), and the
// sorted list follows it with the page's filter.
void ChooseThemesFolder(ThemesChooser& c, const std::string& folder);
// File2 Click on entry `index`: the path label names it (the folder and the listed name);
// the picture modes preview it (a file that is no picture leaves the preview as it was),
// the theme page previews the theme, the button page takes it for the kind chosen.
void ClickThemesFile(Korva& k, ThemesChooser& c, int index);
// List4 Click on entry `index`: the file list's entry of that name is clicked.
void ClickSortedFile(Korva& k, ThemesChooser& c, int index);

// Theme files. Qth(0..1) Click: the themes of that entry mode are listed (RPN themes end
// in "rpn.thm"). Picture2 and Label1 Click: the letter list opens or closes; a click
// elsewhere, or the list losing the focus, closes it. List1 Click on entry `index`: only
// the themes beginning with that letter are listed (all of them for the blank).
void ChooseThemeEntryMode(ThemesChooser& c, bool rpn);
void ToggleLetterList(ThemesChooser& c);
void HideLetterList(ThemesChooser& c);
void ChooseThemeLetter(ThemesChooser& c, int index);
// Check1 Click.
void SetThemeAutoLoad(ThemesChooser& c, bool on);
// Reads the theme file of the path label into the preview; a key missing or not valid
// shows the theme's default. Remembers the button pictures it names as working copies.
void PreviewThemeFile(Korva& k, ThemesChooser& c);

// Button pictures. Combo1 Change on entry `index`: the kind's working copy in the path
// label, its files listed and its picture shown. AllBt Click: every .ico file listed, or
// only the kind's. Picture1 Click: the kind's working copy back to the picture in use.
// Option1(0..1) Click: ADV on the left or on the right.
void ChooseButtonKind(Korva& k, ThemesChooser& c, int index);
void ShowAllButtonPictures(ThemesChooser& c, bool all);
void UndoButtonChoice(Korva& k, ThemesChooser& c);
void ChooseAdvanceSide(ThemesChooser& c, bool right);

// Picture41 and Picture42: the colour dialog on the sample's ink or paper; cancel changes
// nothing. Picture43: the sample back to black on white.
void ChooseSampleInk(Korva& k, ThemesChooser& c);
void ChooseSamplePaper(Korva& k, ThemesChooser& c);
void ResetPaperSample(ThemesChooser& c);

// OK (Picture51), after the press effect. Wallpaper: the path label's picture becomes the
// wallpaper (blank: none; a file that is no picture changes nothing). Printer: the paper
// takes the sample's colours and the printer the chosen picture ("classic.bmp" when blank);
// a picture that cannot be shown leaves the setting as it was and previews the built-in one.
// Theme files: the AutoLoad box kept, and the theme chosen put on. Button pictures: the
// working copies and ADV's side become the buttons' pictures and are shown.
// What changed is written to the settings at once.
void AcceptThemesChooser(Korva& k, ThemesChooser& c);
// Reset (Picture55), after the press effect. Wallpaper: the classic background colour and
// no picture. Printer: the built-in picture; the paper's font and colours stay. Theme
// files: the AutoLoad box kept, then the default theme of the entry mode chosen, or, when
// that is the classic look, the mode's default skin with the classic colours, buttons,
// printer, sounds and paper. Button pictures: all built-in, ADV on the left. Written to
// the settings at once.
void ResetThemesChooser(Korva& k, ThemesChooser& c);

}  // namespace korva
