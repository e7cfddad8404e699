// The calls by which a lower layer reaches a higher one.
//
// Code only includes headers of its own layer and the layers below it (src/README.md).
// Where a lower layer must make something happen in a higher one (an error stops the run
// of the program layer, a change refreshes a panel), it calls one of these hooks; the
// subsystem that owns the work installs it in the calculator's constructor
// (shell/calculator.cpp). An unset hook does nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace korva {

class Korva;

struct Hooks {
  using Call = void (*)(Korva&);

  // --- the machine ---------------------------------------------------------------
  // A calculator error during a run: the run layer stops the run and empties the return
  // stack.
  Call StopRunOnError = nullptr;
  // x changed while the register panel is shown: the program layer refreshes the panel and
  // the listing beside it at once.
  Call RefreshRegisterPanel = nullptr;


  // --- the instruction set and programs --------------------------------------------
  // A number step of a run goes to the keyboard's digit key, as a keyed digit does
  // (keyboard/prompts.h, DigitKey).
  void (*DigitKey)(Korva&, int digit) = nullptr;
  // PGM, LPG, LDP and LIB from the keyboard and from user memory reach the module loader
  // (files/files_keys.h, LibraryProgramCall).
  void (*LibraryProgramCall)(Korva&, std::string_view instruction, int number) = nullptr;
  // A call made inside a library program, and the return that reloads the caller: the
  // module loaders themselves, kind 'P' a program of the plugged module (number 0: a copy
  // of user memory), 'S' a sibling program file (files/files_keys.h, LoadLibraryProgram).
  void (*LoadLibraryProgram)(Korva&, char kind, int number) = nullptr;
  // The keyboard trace of learn mode prints the listing line of the step (the printer's
  // PrintPaperLine).
  void (*PrintPaperLine)(Korva&, std::string_view line) = nullptr;


  // --- printer, files, skins ---------------------------------------------------------
  // The TRACE switch turned on with the keyboard trace: the printer makes the print file
  // exist and readies the paper (printer/paper.h, PrepareKeyboardTrace).
  Call PrepareKeyboardTrace = nullptr;
  // A traced step's line goes on the paper tape (printer/paper.h, PrintTraceLineOnPaper).
  void (*PrintTraceLineOnPaper)(Korva&, std::string_view line) = nullptr;
  // A run ended: the printer tells of a print file it could not write meanwhile
  // (printer/paper.h, TellPrintFileFailure).
  Call TellPrintFileFailure = nullptr;
  // The settings show the card reader: the skins lay out its slot and tab
  // (skins/card_reader.h, LayoutCardReaderSlot).
  Call LayoutCardReaderSlot = nullptr;
  // A program opened or saved: the skins redraw the card reader in a colour
  // (skins/card_reader.h, DrawCardReader) and, after the entry mode changed with the file's
  // type, load the built-in skin of the mode (skins/skin_loader.h, ApplySkin).
  void (*DrawCardReader)(Korva&, std::uint32_t colour) = nullptr;
  Call ApplySkin = nullptr;
  // The colour page's OK: the face and the display take the chosen colours and the LED
  // digit set named by DigitSetName (skins/skin_loader.h, ApplySkinIndicatorColours).
  Call ApplyIndicatorColours = nullptr;
  // The program's help text and key labels (docs/companion_files.h, LoadProgramHelpAndLabels).
  Call LoadProgramHelpAndLabels = nullptr;
  // A program forgotten or left, a library program loaded: the documentation area hides
  // and empties (docs/doc_area.h, ResetProgramDocPanel).
  Call ResetProgramDocPanel = nullptr;
  // The settings loaded: the key labels go on the face or come off it
  // (docs/doc_area.h, ShowCardLabelsOnCalculator).
  void (*ShowCardLabelsOnCalculator)(Korva&, bool show) = nullptr;
  // The settings loaded: the module catalogue read into the modules panel
  // (files/module_catalogue.h, LoadModuleList).
  Call LoadModuleList = nullptr;
  // User keys shown or hidden while the key codes are up: the keyboard draws them again
  // (keyboard/keyboard_overlays.h, RedrawKeyCodeOverlay).
  Call RedrawKeyCodeOverlay = nullptr;


  // --- themes ---------------------------------------------------------------------
  // The panels painted in the panel colours (TexteHlp's fore and back colour) after the
  // settings or a panel colour button changed them (themes/theme_colours.h).
  Call ApplyThemePanelColours = nullptr;
  // A panel about to show takes the panel colours: the single-step panel with the register
  // panel, the register panel alone, the comment and the search panels; the listing's pull
  // tab is drawn after the listing placed it (themes/theme_colours.h).
  Call ApplyThemeColoursTracePanel = nullptr;
  Call ApplyThemeColoursTraceRegisters = nullptr;
  Call ApplyThemeColoursCommentPanel = nullptr;
  Call ApplyThemeColoursSearchPanel = nullptr;
  Call DrawProgramPanelTab = nullptr;
  // The button pictures ([Boutons]) shown (themes/button_images.h, LoadButtonImages).
  Call LoadButtonImages = nullptr;
  // The settings loaded: the theme they name is put on the window
  // (themes/theme_files.h, LoadThemeFile).
  void (*LoadThemeFile)(Korva&, std::string_view path) = nullptr;
  // A program opened: its own theme and keyboard cover, when the settings ask for them
  // (themes/theme_association.h, AutoLoadProgramTheme).
  Call AutoLoadProgramTheme = nullptr;
  // A theme loaded: the panels repaint in its colours and the toolbar and printer buttons
  // show its pictures (the theme colours of the main window and the button images).
  Call ApplyThemeLook = nullptr;


  // --- the shell ------------------------------------------------------------------
  // The side panels and pop-ups give way before a command or a printout shows its own
  // (shell/side_panels.h, CloseSidePanels; the modes are SidePanelsMode there).
  void (*CloseSidePanels)(Korva&, int mode) = nullptr;
  // The window title made again: the entry mode, the partition and the program file's name
  // (shell/window_title.h, RebuildMainWindowTitle).
  Call RebuildMainWindowTitle = nullptr;

};

// Calls a hook when it is set.
inline void CallHook(Hooks::Call hook, Korva& k) {
  if (hook) hook(k);
}
template <class... Args>
void CallHook(void (*hook)(Korva&, Args...), Korva& k, Args... args) {
  if (hook) hook(k, args...);
}

}  // namespace korva
