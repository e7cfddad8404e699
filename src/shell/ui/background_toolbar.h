// The background toolbar that a left click on the window background shows: the default
// background Picture44, the background colour Picture45 and the wallpaper Picture48, placed
// and shown as the core's controls say (k.shell.menus).
#pragma once

#include "shell/ui/tool_button_row.h"

namespace korva {

class Korva;

// Picture44, Picture45, Picture48 Click: after the press effect, the button's command.
// Picture44 and Picture45 also stand on the card toolbar, where they reset and choose the
// card's strip colour (their place tells which toolbar is open).
class BackgroundToolbar : public ToolButtonRow {
 public:
  BackgroundToolbar(Korva& k, QWidget* window);
  QPushButton* wallpaperButton() const { return button(2); }
};

}  // namespace korva
