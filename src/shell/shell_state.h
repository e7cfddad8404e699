// The state of the main window shell of one calculator.
#pragma once

#include <string>

namespace korva {

struct ShellState {
  // The locale's decimal separator, read at start-up; every number-to-text and
  // text-to-number conversion that the user sees uses it.
  char DecimalSeparator = '.';
  // The base delay of printing, tracing and loading ([Special] Tempo).
  int TempoMs = 500;

  // Window layout constants (twips).
  int PanelOpenLeft = 6400;
  int PanelClosedLeft = 12900;
  int WideListingWidth = 7455;
  int LastModuleSlot = 15;
  // 0 full window, 1 medium, 2 calculator only ([Parametres] Largeur, /W0../W2).
  int WidthMode = 0;
  // 600 or 680 ([Parametres] Ecran, /H0, /H1).
  int ScreenHeightMode = 600;
  // /I: start hidden in the tray.
  bool StartMinimised = false;
  std::string PopupMenuOpen = "False";
  // The program file named on the command line, opened once the program files can be read.
  std::string ProgramFilePath;
};

}  // namespace korva
