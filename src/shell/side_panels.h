// Clearing the main window of its side panels and pop-ups before a command shows its own.
#pragma once

namespace korva {

class Korva;

// What CloseSidePanels leaves in place.
enum SidePanelsMode : int {
  kClosePlain = 0,          // every side panel but those a traced run or learn mode needs
  kCloseWithLabelStrip = 1, // also the card's label strip
  kCloseForPrinting = 2,    // as plain: what every printout passes
  kCloseKeepModules = 3,    // the label strip and the RPN stack go; the module panels stay
  kCloseKeepRegisters = 4,  // the register panel, the listing and their copy buttons stay
  kCloseKeepStack = 5,      // the AOS stack panel and the card stay; the label strip goes
  kCloseLowStrip = 6,       // the label strip goes only while the card stands high
};

// Hides the side panels and pop-ups of the main window by the mode:
//  - the label strip Etiq: modes 1, 3 and 5, and mode 6 while the card's top is above 1330;
//  - the AOS stack panel: unless mode 5; the RPN stack panel: mode 3;
//  - the register panel's copy buttons: unless mode 4; the register panel TraceReg: unless
//    mode 4 or a traced run; the listing Prog and its width button: unless mode 4, a traced
//    run or learn mode;
//  - always the documentation and skin strips, the card-parameters, colour and printer
//    buttons, the register panel's close button and edit box, the plotter, the trace
//    parameters, the search panel and the register-range chooser; the pop-up menu counts as
//    closed;
//  - a drawn-out card slides back unless mode 5; an open parameters panel slides shut;
//  - events run once; then, unless mode 3, the module panels close and a pulled-out module
//    slides back.
// Panels that the window does not have yet are passed over.
void CloseSidePanels(Korva& k, int mode);
// Hides the colour and card-parameter tool buttons of the panels (and the documentation
// editor's button while a program's documentation is loaded).
void HidePanelToolButtons(Korva& k);

}  // namespace korva
