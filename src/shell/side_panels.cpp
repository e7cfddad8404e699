#include "shell/side_panels.h"

#include "config/panel_colours.h"
#include "core/korva.h"
#include "docs/card_colours.h"
#include "docs/doc_area.h"
#include "files/module_catalogue.h"
#include "printer/plotting.h"

namespace korva {

// The card's top below which the label strip gives way in mode 6.
constexpr int kLowCardTop = 1330;

void HidePanelToolButtons(Korva& k) {
  HideDocumentationToolButtons(k);
}

void CloseSidePanels(Korva& k, int mode) {
  SkinsState& face = k.skins;
  ProgramListing& listing = k.program.listing;
  RegisterPanel& registers = k.program.registerPanel;
  const bool traced = k.machine.run.TraceOn;

  if (mode == kCloseWithLabelStrip || mode == kCloseKeepModules || mode == kCloseKeepStack ||
      (mode == kCloseLowStrip && face.carte.Top < kLowCardTop)) {
    if (face.Etiq.Visible) k.changes.Touch(View::Face);
    face.Etiq.Visible = false;
  }
  // The AOS pending-operations panel (unless mode 5) and the RPN stack panel (mode 3) come
  // with the stack display.

  if (mode != kCloseKeepRegisters) {
    for (Control& c : registers.CopCol) c.Visible = false;
    if (!traced) {
      registers.TraceReg.Visible = false;
      if (!k.keyboard.LrnMode) {
        listing.Prog.Visible = false;
        listing.PicProg.Visible = false;
      }
    }
  }
  k.shell.PopupMenuOpen = false;

  // The documentation view goes whole (the text with its close button, the page view and
  // the document buttons), with the card's toolbar and parameters and the background's
  // toolbar. The skin strip's and the register-range chooser come with later parts of the
  // window.
  CloseDocumentationView(k);
  HideCardToolbar(k);
  k.docs.Params3.Visible = false;
  PopupMenusState& menus = k.shell.menus;
  menus.Picture44.Visible = menus.Picture45.Visible = menus.Picture48.Visible = false;
  HidePlotterStrip(k);
  // The printer's paper-theme and font buttons.
  if (k.printer.paper.PrinterToolButtonsVisible) k.changes.Touch(View::Face);
  k.printer.paper.PrinterToolButtonsVisible = false;
  registers.Picture27.Visible = false;
  HidePanelToolButtons(k);
  registers.RegSai.Visible = false;
  registers.RegVal.Visible = false;
  k.program.trace.Params.Visible = false;
  listing.Fcher.Visible = false;

  // A drawn-out card sliding back (unless mode 5) and the parameters panel sliding shut
  // come with the card drawer's and the parameters panel's animations.
  k.changes.Touch(View::Panels);
  k.changes.Touch(View::Listing);
  k.changes.Touch(View::Registers);
  k.host.ProcessEvents();

  if (mode == kCloseKeepModules) return;
  CloseModulePanels(k);
}

}  // namespace korva
