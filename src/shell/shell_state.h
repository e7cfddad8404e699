// The state of the main window shell of one calculator.
#pragma once

#include <string>

#include "shell/popup_menus_state.h"
#include "shell/wait_window_state.h"
#include "shell/window_layout_state.h"

namespace korva {

// What the shell keeps: the settings and the continuous memory restore it.
struct ShellSaved {
  // The base delay of printing, tracing and loading ([Special] Tempo).
  int TempoMs = 500;
  // [Parametres] Vitesse: twips per step of the card and panel slides; 0 slides at once.
  int SlideSpeed = 10;
  WindowWidth WidthMode = WindowWidth::Full;
  ScreenHeight ScreenHeightMode = ScreenHeight::H600;
  // The program file opened last (named on the command line, or loaded since).
  std::string ProgramFilePath;

  bool operator==(const ShellSaved&) const = default;
};

// What the shell only shows or uses while it runs.
struct ShellState : ShellSaved {
  // The locale's decimal separator, read at start-up; every number-to-text and
  // text-to-number conversion that the user sees uses it.
  char DecimalSeparator = '.';

  // Window layout constants (twips).
  int PanelOpenLeft = 6400;
  int PanelClosedLeft = 12900;
  int WideListingWidth = 7455;
  int LastModuleSlot = 15;
  // /I: start with the window minimised.
  bool StartMinimised = false;
  // Whether the window's pop-up menu is open.
  bool PopupMenuOpen = false;
  // The user closed the window while the calculator was busy; it closes once idle.
  bool CloseRequested = false;
  // The main window's title (shell/window_title.h, SetMainWindowTitle).
  std::string WindowTitle = "Korva";
  // The first item of the tray icon's menu: "Korva" and the partition, without the entry
  // mode or the file.
  std::string TrayTitle = "Korva";
  // The places of the window's layouts and the SHIFT ALT toggles (shell/window_layout.h).
  WindowLayout layout;
  // The pop-up menus, the background toolbar and the tray (shell/popup_menus.h).
  PopupMenusState menus;
  // The wait window (shell/wait_window.h).
  WaitWindowState wait;
};

}  // namespace korva
