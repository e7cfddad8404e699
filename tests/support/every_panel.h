// Every panel of a main window built, for the tests that look at all of its widgets: the
// panels hidden at start are built only when first needed.
#pragma once

#include "config/ui/parameters_panel_widget.h"
#include "docs/ui/doc_area_view.h"
#include "program/ui/register_panel_widget.h"
#include "program/ui/trace_panels.h"
#include "shell/ui/korva_window.h"

namespace korva::testing {

inline void BuildEveryPanel(KorvaWindow& window) {
  window.listing();
  window.registers()->panel();
  window.trace()->params();
  window.registerBlocks();
  window.modules();
  window.parameters()->pages();
  window.docArea()->pageView();
}

}  // namespace korva::testing
