/*
 * Moves the parameters panel between its shut and open places and puts its values to use on OK. No
 * open flag is kept: where Panneau.Left stands tells whether the panel is open, so the functions
 * here compare and set that position. Opening closes the other side panels, picks the page and
 * fills it before the panel is moved in. Confirming applies part of the values, writes them all,
 * and only after a successful write shuts the panel and applies the rest.
 */
#include "shell/parameters_panel_commands.h"

#include "base/text_codec.h"
#include "config/load_configuration.h"
#include "config/panel_colours.h"
#include "config/parameters_panel.h"
#include "core/korva.h"
#include "keyboard/keyboard_overlays.h"
#include "machine/entry_mode.h"
#include "machine/number_entry.h"
#include "shell/apply_language.h"
#include "shell/side_panels.h"
#include "shell/window_layout.h"
#include "skins/skin_loader.h"
#include "themes/theme_colours.h"

namespace korva {
namespace {

// Where the panel stands open in the two narrow windows.
constexpr int kNarrowOpenLeft = 3400;
constexpr int kCalculatorOnlyOpenLeft = -530;

// Exact equality, so each way of closing must end on PanelClosedLeft itself; a panel left one unit
// away would count as open.
bool PanelClosed(const Korva& k) { return k.skins.Panneau.Left == k.shell.PanelClosedLeft; }

void ClosePanel(Korva& k, bool slide) {
  HidePanelToolButtons(k);
  if (slide) SlideParametersPanel(k, k.shell.PanelOpenLeft, k.shell.PanelClosedLeft);
  else k.skins.Panneau.Left = k.shell.PanelClosedLeft;
  k.changes.Touch(View::Panels);
  k.host.ProcessEvents();
  ShowClosedParametersPanel(k);
}

void ToggleParametersPageNarrow(Korva& k) {
  ParametersPanelPages& p = k.config.panel;
  // In the calculator-only window ToggleParametersPage leaves the panel at -530, which does not
  // match 3400, so the next call goes on to refill the page.
  if (k.skins.Panneau.Left == kNarrowOpenLeft) {
    k.skins.Panneau.Left = k.shell.PanelClosedLeft;
    ShowClosedParametersPanel(k);
    return;
  }
  CloseSidePanels(k, kCloseWithLabelStrip);
  p.Bouton1Visible = false;
  p.Shown = ParametersPage::Page1;
  FillParametersPage(k);
  DrawSidePanelEdge(k);
  k.skins.Panneau.Left = kNarrowOpenLeft;
  k.changes.Touch(View::Panels);
}

}  // namespace

void ParametersPanelButton(Korva& k, int index) {
  if (k.keyboard.LrnMode) return;
  ParametersPanelPages& p = k.config.panel;
  if (!PanelClosed(k)) {
    // Nothing is read from the pages: closing by this way drops their changes.
    ClosePanel(k, true);
    // Opening makes the panel visible even when it is switched off, so closing has to hide it
    // again.
    if (k.shell.layout.PanelSwitchedOff) k.skins.Panneau.Visible = false;
    return;
  }
  CloseSidePanels(k, kCloseWithLabelStrip);
  if (index == 1) {
    p.Bouton0Visible = false;
    p.Shown = ParametersPage::About;
  } else {
    p.Bouton1Visible = false;
    p.Shown = ParametersPage::Page1;
    FillParametersPage(k);
  }
  k.skins.Panneau.Visible = true;
  SlideParametersPanel(k, k.shell.PanelClosedLeft, k.shell.PanelOpenLeft);
  k.shell.layout.AppliedScreenHeight = k.shell.ScreenHeightMode;
}

void ToggleParametersPage(Korva& k) {
  if (k.keyboard.LrnMode) return;
  k.shell.layout.AppliedScreenHeight = k.shell.ScreenHeightMode;
  if (k.shell.WidthMode == WindowWidth::Full) {
    ParametersPanelButton(k, 0);
    return;
  }
  ToggleParametersPageNarrow(k);
  if (k.shell.WidthMode == WindowWidth::CalculatorOnly) {
    // Replaces the place the narrow toggle has just given, whether that was open or shut.
    k.skins.Panneau.Left = kCalculatorOnlyOpenLeft;
    k.changes.Touch(View::Panels);
  }
}

void ConfirmParametersPage(Korva& k) {
  HidePanelToolButtons(k);
  const ParametersPageChanges changed = TakeParametersPage(k);
  if (changed.calcMode) ApplyEntryMode(k);
  SkinsState& s = k.skins;
  s.Qsk[0].Visible = s.Qsk[1].Visible = s.ModeAuto;
  // Read after ApplyEntryMode, so the buttons show the mode now in force. One of the two is
  // selected: the second for Rpn, the first for any other mode.
  s.Qsk[1].Selected = k.machine.CalcMode == EntryMode::Rpn;
  s.Qsk[0].Selected = !s.Qsk[1].Selected;
  if (changed.language) CallHook(k.hooks.LoadProgramHelpAndLabels, k);
  // The colours and the digit set go on the face before the write, so that a digit set that
  // cannot be loaded is written as the Red it fell back to.
  ApplyColourPage(k);
  PlaceCardDrawerButtons(k);

  if (!WriteParametersPage(k)) {
    // The panel stays open on the user's values, so that nothing given is lost.
    k.changes.Touch(View::Face);
    return;
  }
  ClosePanel(k, k.shell.WidthMode == WindowWidth::Full);
  // From here on the steps depend on the write having succeeded; the entry mode and colours above
  // are applied even when it fails.
  ApplyLanguageFile(k);
  if (changed.skin) {
    // Set before the two calls below, as ApplySkin is given no name of its own.
    s.SkinName = Trim(k.config.panel.Combo5);
    ListSkins(k, s.SkinName);
    ApplySkin(k);
  }
  s.CardLabelsOnCalculator = k.config.panel.LabAuto;
  if (k.keyboard.Overlay == KeyboardOverlay::KeyCodes) {
    ClearKeyboardOverlay(k);
    s.Picture4.Visible = false;
    SetKeyLayer(k, KeyLayer::Primary);
  }
  ApplyScreenHeight(k);
  if (k.shell.layout.PanelSwitchedOff) s.Panneau.Visible = false;
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Panels);
}

}  // namespace korva
