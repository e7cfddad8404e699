// The pages of the parameters panel: filling them from the calculator and the settings,
// the page arrows, the slide, and reading the pages back and writing them on OK. The
// commands that open, close and confirm the panel are in shell/parameters_panel_commands.h.
#pragma once

#include <string>
#include <vector>

#include "config/ini_file.h"

namespace korva {

class Korva;

// The waits kept as 16-bit counts (the pause, the tempo): a value outside 0..32767 would
// wrap or wait a negative time, so it is pulled to the nearest end; NaN reads 0.
int ClampWaitMs(double ms);

// Loads the variables of the calculator (and [Parametres] AutoLoad from the store) into
// pages 1 and 2. A control that cannot be filled is passed over.
void FillParametersPage(Korva& k);

// The page arrows ParmAutre(0..5): 0 and 5 show page 3 / 1, 1 and 4 page 2, 2 page 1,
// 3 page 3 (see ArrowTarget in the .cpp). Other indexes do nothing.
void ShowParametersPageByArrow(Korva& k, int arrow);

// VScroll1 moved: the label shows 100 - value; a value above 100 is set back to 100.
void ScrollSlideSpeed(Korva& k, int value);

// Moves the panel from `from` to `to` in steps of SlideSpeed twips, the window repainted
// after each, and sets it at `to` exactly; with SlideSpeed 0 it jumps.
void SlideParametersPanel(Korva& k, int from, int to);

// The panel closed: its two buttons shown, no page shown.
void ShowClosedParametersPanel(Korva& k);

// The OK's reading of the pages, in place: non-numeric pause, height and line width
// become "500", the first height item and the first width item, then the page's values
// go to their variables (the pause clamped). Returns what the OK must apply beyond that.
struct ParametersPageChanges {
  bool calcMode = false;   // the entry mode differs
  bool language = false;   // the language code differs
  bool skin = false;       // the skin name differs
};
ParametersPageChanges TakeParametersPage(Korva& k);

// The settings the OK writes, in its order, from the pages and the variables.
std::vector<IniWrite> ParametersPageWrites(const Korva& k);

// Writes them in one atomic write of the store. False when it failed: the user has then
// been told.
bool WriteParametersPage(Korva& k);

}  // namespace korva
