// The state of the docs subsystem of one calculator.
#pragma once

#include <string>

namespace korva {

struct DocsState {
  // [Carte] ImgLeft: the program's card picture is shown.
  bool ShowCardPicture = true;
  // [Carte] ImgRight: the program's picture is shown in the help panel.
  bool ShowProgramPicture = true;

  // The current program's documentation is loaded (docs/companion_files.h): it gates the
  // documentation area, its edit button and the card strip picture.
  bool ProgramHelpLoaded = false;
  // The help text, each line ended by CR LF.
  std::string HelpText;
  // The pictures shown: the program's picture (.bmp) on the label strip and the card
  // strip picture (.crd) on the face; "" for none.
  std::string ProgramPicture;
  std::string CardStripPicture;
  bool CardStripPictureVisible = false;
};

}  // namespace korva
