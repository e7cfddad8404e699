// The layouts of the main window: three widths and two heights, and the parts of the desk
// that the SHIFT ALT toggles hide or show. One table of places (twips) serves every layout;
// the face's own design places (skins_state.h) are its 600 column, and the 680 column moves
// what stands low in the window down by the difference of the two screens.
#pragma once

#include <array>
#include <optional>

#include "core/control.h"
#include "docs/docs_state.h"
#include "skins/skins_state.h"

namespace korva {

// How much of the main window shows ([Parametres] Largeur, /W0../W2).
enum class WindowWidth {
  Full,            // the calculator, the listing and the side panels
  Medium,          // the calculator and the card drawer
  CalculatorOnly,  // the calculator alone
};

// The screen height the window is laid out for ([Parametres] Ecran, /H0, /H1).
enum class ScreenHeight {
  H600,
  H680,
};

// The places that depend on the width mode.
struct WidthLayoutTable {
  int WindowWidth;
  int PrinterLeft;  // the printer bar Picture2
  int PaperLeft;    // the paper PC100, in the printer's slot
};

inline constexpr int kPaperLeftInPrinter = 880;
inline constexpr std::array<WidthLayoutTable, 3> kWidthLayouts{{
    {13380, 6640, 6640 + kPaperLeftInPrinter},  // full
    {9700, 5200, 5200 + kPaperLeftInPrinter},   // medium
    {5700, 6640, 6640 + kPaperLeftInPrinter},   // calculator only: the printer lies outside
}};

// The places that depend on the screen height.
struct HeightLayoutTable {
  int WindowHeight;      // the window's inside, below its title bar
  int Picture1Height;    // the upper body
  int Picture1cTop;      // the keyboard inside it
  int PanneauTop;        // the parameters panel
  int ModuleTop;         // the library module slot
  int SoundTop;          // the speaker icon
  int PrinterTop;        // the printer bar; the paper rises from it
  int ListingHeight;     // the listing Prog and the register panel TraceReg
};

// What the taller screen adds below the display.
inline constexpr int kTallScreenExtra = 1100;
// The documentation text grows by as much in the card layout.
static_assert(kCardTextHeight680 - kCardTextHeight600 == kTallScreenExtra);
inline constexpr int kPrinterTop600 = 6860;

inline constexpr HeightLayoutTable kHeight600{
    9000, kPicture1Height, kPicture1cTop, 1100, 7050, 7980, kPrinterTop600, 5520,
};
inline constexpr HeightLayoutTable kHeight680{
    9000 + kTallScreenExtra,
    kPicture1Height + kTallScreenExtra,
    kPicture1cTop + kTallScreenExtra + 15,
    1500,
    7050 + kTallScreenExtra,
    7980 + kTallScreenExtra,
    kPrinterTop600 + kTallScreenExtra,
    5520 + kTallScreenExtra,
};

// The paper's places relative to the printer: ready (370 twips of blank paper above the
// printer) and cut (wholly behind it).
inline constexpr int kPaperReadyAbovePrinter = 370;
inline constexpr int kPaperCutAbovePrinter = 10;

// The items of the SHIFT ALT menu (1..13; 3, 10 and 12 are separators).
inline constexpr int kShiftAltMenuItems = 13;

// What the settings keep of the desk's parts ([Apparence] and [Boutons] PositAdv).
struct WindowLayoutSaved {
  bool LogoShown = true;                // VoirLogo
  bool PanelSwitchedOff = false;        // not VoirPanneau: SHIFT ALT P took the panel away
  bool DocEditButtonOff = false;        // not VoirGenHlp: SHIFT ALT G took the button away
  bool AdvanceButtonLeft = true;        // PositAdv "L"; "R" puts ADV in the right well

  bool operator==(const WindowLayoutSaved&) const = default;
};

// The window as laid out: the places of the named controls that the layouts move and
// that no other subsystem holds.
struct WindowLayout : WindowLayoutSaved {
  int Width = kWidthLayouts[0].WindowWidth;
  int Height = kHeight600.WindowHeight;
  // The height layout last recorded as applied; none until first recorded.
  std::optional<ScreenHeight> AppliedScreenHeight;

  Control Picture2 = Placed(kWidthLayouts[0].PrinterLeft, kPrinterTop600, 0, 0);  // the printer bar
  int PaperLeft = kWidthLayouts[0].PaperLeft;                                      // PC100
  Control TIlogo = Placed(12180, kHeight600.SoundTop, 480, 480);  // beside the speaker
  Control Sound = Placed(12720, kHeight600.SoundTop, 480, 480);
  // ADV in the left well of the printer (330) or in the right one (4300).
  int AdvanceButtonLeftInPrinter = 330;
  Control Plotter = Placed(kWidthLayouts[0].PaperLeft, 6850, 2800, 500, false);
  Control Image2 = Placed(5520, 120, 1200, 300);  // the program/data view button
  Control Picture51 = Placed(11700, 1380, 360, 360, false);  // the documentation-edit button

  // The stack panels of ALT Q: the AOS pending operations, the RPN stack.
  bool Picture49Visible = false;
  bool Picture56Visible = false;

  // The SHIFT ALT menu: which items show, and the check marks of items 9 and 11.
  std::array<bool, kShiftAltMenuItems + 1> ShiftAltItemShown = [] {
    std::array<bool, kShiftAltMenuItems + 1> shown{};
    shown.fill(true);
    shown[0] = false;
    return shown;
  }();
  bool ViewAllChecked = true;
  // The theme menu's "choose the buttons" item and its separator show in the full width.
  bool ThemeButtonsItemShown = true;

  bool operator==(const WindowLayout&) const = default;
};

}  // namespace korva
