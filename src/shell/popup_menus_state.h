// The pop-up menus, the background toolbar and the tray icon as the core keeps them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/control.h"

namespace korva {

inline constexpr int kMainMenuItems = 20;  // mnu(0..19)
inline constexpr int kAltMenuItems = 29;   // mnuALT(0..28)

// The background toolbar's place: the default-background button Picture44 stands at 6180;
// beyond 6200 the same buttons form the card's colour toolbar.
inline constexpr int kBackgroundToolbarTop = 140;
inline constexpr int kBackgroundToolbarLeft = 6180;
inline constexpr int kWallpaperButtonLeft = 5870;
inline constexpr int kColourButtonLeft = 5560;
inline constexpr int kCardToolbarBeyond = 6200;

// Which secondary window is open, so that the tray can hide it with the main window and
// bring it back.
enum class ChildForm : int {
  None = 0,
  Dossier = 1,          // the program documentation
  Editeur = 2,          // the text editor chooser
  Fconv = 3,            // the converter
  Fichier = 4,          // the print-file manager
  Progs = 5,            // the program list
  ParmskOverSkins = 6,  // the skin parameters over the skin chooser
  Skins = 7,
  Themes = 8,
  Specini = 9,          // the special parameters
  ProgramsHelpGenerator = 999,  // asked of the outside-program chooser as it opens
};

struct PopupMenusState {
  // The background toolbar: default background, background colour, wallpaper.
  Control Picture44 = Placed(kBackgroundToolbarLeft, kBackgroundToolbarTop, 300, 300, false);
  Control Picture45 = Placed(kColourButtonLeft, kBackgroundToolbarTop, 300, 300, false);
  Control Picture48 = Placed(kWallpaperButtonLeft, kBackgroundToolbarTop, 300, 300, false);

  // What each menu's items showed when it last opened: a language file that cannot be read
  // then leaves them so. Nothing yet: the built-in caption (or the one the language gave
  // the main menu at start).
  std::array<std::optional<std::string>, kMainMenuItems> MainCaptions;
  std::array<std::optional<std::string>, kAltMenuItems> AltCaptions;
  // The paste items keep their last state while the clipboard holds no text.
  bool MainPasteEnabled = true;
  bool AltPasteEnabled = true;

  ChildForm OpenChildForm = ChildForm::None;
  // The tray minimised the window and hid the secondary window with it.
  bool ChildFormHidden = false;
  // The window is minimised (the window layer says so before each tray click; the tray's
  // actions then set what it is to become).
  bool WindowMinimised = false;
  // The check mark of the tray menu's first item: the window is shown.
  bool TrayWindowChecked = true;
  // The browser menu MenuBrw: the mark stands at "Interne" (else at "Externe").
  bool BrowserInternChecked = false;

  bool operator==(const PopupMenusState&) const = default;
};

}  // namespace korva
