// The themes chooser `themes`: the one window where the user picks an appearance file with a
// preview. Its opener names the mode (k.themes.ChooserMode, the hidden label QuelTrait) and
// shows it modally beside the main window:
//   - wallpaper of the window background (the background toolbar's Picture48),
//   - printer picture and paper colours (the printer's paper button Image4),
//   - theme files and button pictures (the theme menu; their pages come later).
// OK applies the file chosen so far (the path label Label13) and keeps it in the settings at
// once; reset goes back to the built-in look of the mode; close applies nothing.
//
// This is the window's model: the window (themes/ui/themes_chooser_window.h) shows it and
// hands every action here.
#pragma once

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

// The pictures the chooser lists in the picture modes.
inline constexpr std::string_view kThemesPicturePattern = ".bmp";
// The printer picture that stands for the built-in one.
inline constexpr std::string_view kClassicPrinterPicture = "classic.bmp";
// The window background colour of the classic look (&HFFC0C0).
inline constexpr std::uint32_t kClassicBackgroundColour = 16761024;

struct ThemesChooserCaptions {
  std::string trace = "Trace";                     // Lang(51), over the printer preview
  std::string autoLoad = "Thèmes autochargés :";   // Check1 (theme files)
  std::string allButtons = "Tous";                 // AllBt (button pictures)
};

struct ThemesChooser {
  ThemesChooserMode mode = ThemesChooserMode::Pap;
  // Label13: the file chosen so far (what OK applies in the picture modes).
  std::string path;
  // Picture49 and Label13 take the panel colours.
  std::uint32_t panelBackColour = 0x404040;
  std::uint32_t panelTextColour = 0xFFFFFF;

  // Dir2: the folder shown; File2: the names of its files that match the mode's pattern,
  // sorted; the entry selected, -1 for none.
  std::string folder;
  std::vector<std::string> files;
  int selected = -1;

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

// Dir2 Change: the file list shows this folder (nothing when it is no folder).
void ChooseThemesFolder(ThemesChooser& c, const std::string& folder);
// File2 Click on entry `index`: the path label names it (the folder and the listed name) and
// the picture modes preview it; a file that is no picture leaves the preview as it was.
void ClickThemesFile(Korva& k, ThemesChooser& c, int index);

// Picture41 and Picture42: the colour dialog on the sample's ink or paper; cancel changes
// nothing. Picture43: the sample back to black on white.
void ChooseSampleInk(Korva& k, ThemesChooser& c);
void ChooseSamplePaper(Korva& k, ThemesChooser& c);
void ResetPaperSample(ThemesChooser& c);

// OK (Picture51), after the press effect. Wallpaper: the path label's picture becomes the
// wallpaper (blank: none; a file that is no picture changes nothing). Printer: the paper
// takes the sample's colours and the printer the chosen picture ("classic.bmp" when blank);
// a picture that cannot be shown leaves the setting as it was and previews the built-in one.
// What changed is written to the settings at once.
void AcceptThemesChooser(Korva& k, ThemesChooser& c);
// Reset (Picture55), after the press effect. Wallpaper: the classic background colour and
// no picture. Printer: the built-in picture; the paper's font and colours stay. Written to
// the settings at once.
void ResetThemesChooser(Korva& k, ThemesChooser& c);

}  // namespace korva
