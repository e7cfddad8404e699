// The main window's pop-up menus, the toolbar of its background and the tray icon: what a
// click on the background or on the icon does, the menus' items prepared from the present
// state, and their actions. The menus run the commands of the one table of window commands
// (shell/window_commands.h); the window layer only shows what is prepared here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/popup_menus_state.h"

namespace korva {

class Korva;

// ImgFond.MouseDown: a press on the window background. button: kLeftButton or
// kRightButton; shift: 1 for Shift alone (Ctrl and Alt add other bits). A left press shows
// or hides the background toolbar in the full width; a right press asks the host for the
// main menu, Shift and a right press for the ALT menu. Learn mode opens nothing.
void BackgroundMouseDown(Korva& k, int button, int shift);
// ALT F1: the ALT menu, as Shift and a right press on the background.
void ShowAltShortcutMenu(Korva& k);

// One item of a pop-up menu as it is to be shown.
struct PopupMenuItem {
  int Index = 0;
  bool Separator = false;
  std::string Caption;
  // The ALT key of the command it runs ("C", "F4", "?"), "" for a separator.
  std::string_view Key;
  bool Enabled = true;
};

// A menu ready to pop up, at (X, Y) twips in the window.
struct PreparedPopupMenu {
  std::vector<PopupMenuItem> Items;
  int X = 0;
  int Y = 0;
};

// The main menu mnuTI (20 items) and the ALT menu menuALT (29 items): captions from the
// language file read now (a file that cannot be read leaves the last ones), the print
// file's name put in the print-file item, the enabled rules. PopupMenuOpen becomes true.
PreparedPopupMenu PrepareMainMenu(Korva& k);
PreparedPopupMenu PrepareAltMenu(Korva& k);
// Whether the Themes folder holds a theme file (*.thm, any letter case): the ALT menu's
// theme item and the logo's theme menu are offered only then.
bool ThemeFilesExist(const Korva& k);
// Runs an item's command; separators and indexes out of range do nothing.
void RunMainMenuItem(Korva& k, int index);
void RunAltMenuItem(Korva& k, int index);

// In a menu caption read from the language file, the default print-file name (in any
// letter case) becomes the print file's name in capitals; the rest stays whole.
std::string WithPrintFileName(std::string caption, std::string_view printFileName);

// A menu item's caption as the menu shows it: its text, and apart from it the keys of its
// command ("ALT C", "SHIFT ALT M"), which the menu aligns in a column of their own. The
// keys are found at the caption's start ("ALT A   Associe...", "SHIFT ALT M - Hide...")
// or at its end in brackets ("Copy register X [ALT C]"); a caption without them stays
// whole, with no keys.
struct MenuCaption {
  std::string Text;
  std::string Keys;
};
MenuCaption SplitMenuCaption(std::string_view caption);

// The two kinds of click on the tray icon.
enum class TrayClickKind {
  Toggle,  // restores the window when minimised, minimises it otherwise
  Menu,    // the tray menu mnPOP
};

// What the window does after a tray click or a tray menu item (the core has set
// k.shell.menus already).
enum class TrayWindowAction {
  None,
  ShowTrayMenu,
  Restore,   // state normal and shown, the secondary window shown again
  Minimise,  // minimised (hidden where there is a tray), the secondary window hidden
};

// The tray icon clicked; k.shell.menus.WindowMinimised must say how the window is.
TrayWindowAction TrayClick(Korva& k, TrayClickKind kind);
// mTray(index): 0 restores or minimises, 2 closes through the normal exit, 4 shows About.
TrayWindowAction TrayMenuClick(Korva& k, int index);
// The tray menu's first item ("Korva" and the partition) and the texts of Close and About.
std::string TrayMenuCaption(const Korva& k, int index);

// The secondary window that is open, for the tray.
void SetOpenChildForm(Korva& k, ChildForm form);

}  // namespace korva
