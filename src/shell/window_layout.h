// The main window's three widths and two heights, applied to the places of its named
// controls, and the SHIFT ALT toggles that hide or show single parts of the desk. The core
// lays out; the window only follows the places (k.shell.layout and the subsystems' own
// controls).
#pragma once

#include <string>
#include <vector>

#include "shell/shell_state.h"

namespace korva {

class Korva;

// The table columns in force.
const WidthLayoutTable& WidthLayoutOf(WindowWidth mode);
const HeightLayoutTable& HeightLayoutOf(ScreenHeight mode);

// Lays the window out for k.shell.WidthMode / k.shell.ScreenHeightMode. ApplyScreenHeight
// does nothing when the mode is the one recorded as applied, and does not record it.
void ApplyWindowWidthMode(Korva& k);
void ApplyScreenHeight(Korva& k);

// ALT X: full, medium, calculator only, and round again.
void CycleWindowWidth(Korva& k);
// ALT Y and maximising the window: the other height, applied and recorded.
void ToggleScreenHeight(Korva& k);
// ALT Q: the AOS pending-operations panel or the RPN stack.
void ToggleStackDisplay(Korva& k);

// The SHIFT ALT toggles; in learn mode, and outside their width modes, they do nothing.
void ToggleAdvanceButtonSide(Korva& k);  // SHIFT ALT A
void ToggleModuleSlot(Korva& k);         // SHIFT ALT M
void ToggleLogo(Korva& k);               // SHIFT ALT L
void ToggleSoundIcon(Korva& k);          // SHIFT ALT S
void ToggleCardReader(Korva& k);         // SHIFT ALT R
void ToggleParametersPanel(Korva& k);    // SHIFT ALT P
void ToggleViewAll(Korva& k);            // SHIFT ALT X
void ToggleDocEditButton(Korva& k);      // SHIFT ALT G

// One item of the SHIFT ALT menu as it is to be shown.
struct ShiftAltMenuItem {
  int Index = 0;           // 1..13
  bool Separator = false;
  std::string Caption;
  bool Shown = true;
  bool Enabled = true;     // false while its command is not built
  bool Checked = false;
};

// SHIFT ALT F1: the menu's items from the present state, and where it pops up (twips in
// the window). Empty in learn mode.
struct ShiftAltMenu {
  std::vector<ShiftAltMenuItem> Items;
  int X = 0;
  int Y = 1500;
};
ShiftAltMenu PrepareShiftAltMenu(Korva& k);
// Runs the action of item index of the SHIFT ALT menu.
void RunShiftAltMenuItem(Korva& k, int index);

}  // namespace korva
