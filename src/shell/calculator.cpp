// The calculator object's constructor: the one place that knows every layer, so it is
// where the hooks by which lower layers reach higher ones are installed.
#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/doc_area.h"
#include "files/files_keys.h"
#include "files/module_catalogue.h"
#include "instructions/op_handlers.h"
#include "keyboard/keyboard_overlays.h"
#include "keyboard/prompts.h"
#include "printer/paper.h"
#include "program/run_stop.h"
#include "shell/side_panels.h"
#include "shell/window_title.h"
#include "skins/card_reader.h"
#include "skins/skin_loader.h"
#include "themes/button_images.h"
#include "themes/theme_colours.h"
#include "themes/theme_association.h"
#include "themes/theme_files.h"

namespace korva {

Korva::Korva(Host& h) : host(h) {
  // The machine's calls into the program layer.
  hooks.StopRunOnError = StopRunOnError;
  hooks.RefreshRegisterPanel = RefreshRegisterPanel;
  // The run loop's and learn mode's calls into the keyboard, the modules and the printer.
  hooks.DigitKey = DigitKey;
  hooks.LibraryProgramCall = LibraryProgramCall;
  hooks.LoadLibraryProgram = LoadLibraryProgram;
  hooks.PrintPaperLine = PrintPaperLine;
  // The TRACE switch's printer side.
  hooks.PrepareKeyboardTrace = PrepareKeyboardTrace;
  // The run's trace on paper, and the print file's failure told once a run is over.
  hooks.PrintTraceLineOnPaper = PrintTraceLineOnPaper;
  hooks.TellPrintFileFailure = TellPrintFileFailure;
  // The settings' card reader shown again.
  hooks.LayoutCardReaderSlot = LayoutCardReaderSlot;
  // A program file opened or saved: the reader, the skin of the entry mode, the help.
  hooks.DrawCardReader = DrawCardReader;
  hooks.ApplySkin = ApplySkin;
  hooks.ApplyIndicatorColours = ApplySkinIndicatorColours;
  hooks.LoadProgramHelpAndLabels = LoadProgramHelpAndLabels;
  hooks.ResetProgramDocPanel = ResetProgramDocPanel;
  hooks.ShowCardLabelsOnCalculator = ShowCardLabelsOnCalculator;
  // The settings loaded: the module catalogue.
  hooks.LoadModuleList = LoadModuleList;
  // OP 43 and FNC with the key codes up.
  hooks.RedrawKeyCodeOverlay = RedrawKeyCodeOverlay;
  // The title that OP 16 and a forgotten program file make again.
  hooks.RebuildMainWindowTitle = RebuildMainWindowTitle;
  // The panel colours and the button pictures, from the settings and the panels shown.
  hooks.ApplyThemePanelColours = ApplyThemePanelColours;
  hooks.ApplyThemeColoursTracePanel = ApplyThemeColoursTracePanel;
  hooks.ApplyThemeColoursTraceRegisters = ApplyThemeColoursTraceRegisters;
  hooks.ApplyThemeColoursCommentPanel = ApplyThemeColoursCommentPanel;
  hooks.ApplyThemeColoursSearchPanel = ApplyThemeColoursSearchPanel;
  hooks.DrawProgramPanelTab = DrawProgramPanelTab;
  hooks.LoadButtonImages = LoadButtonImages;
  // Commands and printouts below the shell clear the side panels.
  hooks.CloseSidePanels = CloseSidePanels;
  // The theme the settings name, and a program's own theme when it opens; a theme put on
  // repaints the panels in its colours and shows its button pictures.
  hooks.LoadThemeFile = [](Korva& k, std::string_view path) { LoadThemeFile(k, std::string(path)); };
  hooks.AutoLoadProgramTheme = AutoLoadProgramTheme;
  hooks.ApplyThemeLook = [](Korva& k) {
    ApplyThemePanelColours(k);
    LoadButtonImages(k);
  };
}

}  // namespace korva
