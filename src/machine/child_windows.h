// A secondary window shown over the calculator (the AOS conventions, the program list, the
// print-file form): the error blink stops, the side panels give way, and while the window
// is open the tray knows which one it is.
#pragma once

#include "core/korva.h"
#include "machine/calculator_error.h"

namespace korva {

// Shows a secondary window through `show` (a host call) and gives back what it returns.
template <class Show>
auto ShowChildWindow(Korva& k, ChildForm form, Show&& show) {
  StopDisplayBlink(k);
  CallHook(k.hooks.CloseSidePanels, k, 0);
  // A window opened from another gives the tray the first one back as it closes.
  const ChildForm opener = k.shell.menus.OpenChildForm;
  k.shell.menus.OpenChildForm = form;
  k.shell.menus.ChildFormHidden = false;
  struct Closed {
    Korva& k;
    ChildForm opener;
    ~Closed() { k.shell.menus.OpenChildForm = opener; }
  } closed{k, opener};
  return show();
}

}  // namespace korva
