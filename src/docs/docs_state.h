// The state of the docs subsystem of one calculator.
#pragma once

namespace korva {

struct DocsState {
  // [Carte] ImgLeft: the program's card picture is shown.
  bool ShowCardPicture = true;
  // [Carte] ImgRight: the program's picture is shown in the help panel.
  bool ShowProgramPicture = true;
};

}  // namespace korva
