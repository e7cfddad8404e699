/*
 * Maps key names and menu item numbers to the functions that carry out the window's commands. A
 * caller picks a table, looks up a row with FindCommand or AltMenuCommand, and hands it to
 * RunWindowCommand. The same key may stand in both tables with different meanings: "A" associates
 * a theme with ALT but moves the advance button with SHIFT ALT. The tables are constant and hold
 * no state; what a command changes lives in the Korva object it receives.
 */
#include "shell/window_commands.h"

#include <array>

#include "config/sounds.h"
#include "core/korva.h"
#include "docs/doc_area.h"
#include "docs/dossier.h"
#include "files/clipboard.h"
#include "files/program_files.h"
#include "files/program_list.h"
#include "keyboard/aos_conventions.h"
#include "keyboard/keyboard_overlays.h"
#include "printer/print_file_form.h"
#include "shell/about.h"
#include "shell/look_shortcuts.h"
#include "program/register_panel.h"
#include "program/trace.h"
#include "shell/parameters_panel_commands.h"
#include "shell/popup_menus.h"
#include "shell/text_generator.h"
#include "shell/special_parameters_command.h"
#include "shell/window_layout.h"
#include "skins/keyboard_cover.h"
#include "skins/skin_loader.h"
#include "themes/theme_association.h"

namespace korva {
namespace {

// SHIFT ALT F1: the menu of the SHIFT ALT toggles (ALT F1's menu is the background's, with
// every ALT command, for a desktop that takes the chords before the window sees them).
void ShowShiftAltMenu(Korva& k) {
  // In learn mode the request is dropped here, before the host is asked for a menu.
  if (!k.keyboard.LrnMode) k.host.ShowPopupMenu(PopupMenuKind::ShiftAlt);
}

// ALT F4: the window's normal close, which keeps the memory and the settings.
void QuitProgram(Korva& k) { k.host.CloseMainWindow(); }

// The second value ties a row to its item of the ALT menu: "A".."Z" are 0..25, "!" is 26, "?" is
// 27 and "F4" is 28. Changing one moves the command to another item, and -1 leaves it reachable by
// key only.
constexpr std::array kAltCommands{
    WindowCommand{"A", 0, "AssociateThemeWithProgram", AssociateThemeWithProgram},
    WindowCommand{"B", 1, "SwapKeyboardOverlay", SwapKeyboardOverlay},
    WindowCommand{"C", 2, "CopyXToClipboard", CopyXToClipboardText},
    WindowCommand{"D", 3, "ShowProgramDossier", ShowProgramDossier},
    WindowCommand{"E", 4, "EditProgramExternally", EditProgramExternally},
    WindowCommand{"F", 5, "ShowPrintFileManager", ShowPrintFileManager},
    WindowCommand{"G", 6, "LaunchTextGenerator", LaunchTextGenerator},
    WindowCommand{"H", 7, "PopupThemeMenu", PopupThemeMenu},
    WindowCommand{"I", 8, "ToggleParametersPage", ToggleParametersPage},
    WindowCommand{"J", 9, "ToggleThirdKeyLabels", ToggleThirdKeyLabels},
    WindowCommand{"K", 10, "SaveSkinIni", SaveSkinIni},
    WindowCommand{"L", 11, "ShowProgramList", ShowProgramList},
    WindowCommand{"M", 12, "ToggleSound", ToggleSound},
    WindowCommand{"N", 13, "ToggleKeyCodeOverlay", ToggleKeyCodeOverlay},
    WindowCommand{"O", 14, "OpenProgramShortcut", OpenProgramShortcut},
    WindowCommand{"P", 15, "PasteFromClipboard", PasteFromClipboard},
    WindowCommand{"Q", 16, "ToggleStackDisplay", ToggleStackDisplay},
    WindowCommand{"R", 17, "OpenPdfDocumentation", OpenPdfDocumentation},
    WindowCommand{"S", 18, "SaveProgramShortcut", SaveProgramShortcut},
    WindowCommand{"T", 19, "ShowEditorChoice", ShowEditorChoice},
    WindowCommand{"U", 20, "ReloadProgramFile", ReloadProgramFile},
    WindowCommand{"V", 21, "ToggleProgramDataView", ToggleProgramDataView},
    WindowCommand{"W", 22, "ShowAosConventions", ShowAosConventions},
    WindowCommand{"X", 23, "CycleWindowWidth", CycleWindowWidth},
    WindowCommand{"Y", 24, "ToggleScreenHeight", ToggleScreenHeight},
    WindowCommand{"Z", 25, "ChooseSkin", ChooseSkin},
    WindowCommand{"!", 26, "ToggleProgramCard", ToggleProgramCard},
    WindowCommand{"?", 27, "ShowAbout", ShowAbout},
    WindowCommand{"F4", 28, "QuitProgram", QuitProgram},
    WindowCommand{"F1", -1, "ShowAltShortcutMenu", ShowAltShortcutMenu},
    WindowCommand{"F12", -1, "Alt_F12", ImportStatisticsDataFile},
};

// All rows have -1 because the SHIFT ALT menu does not look its items up here: RunShiftAltMenuItem
// in window_layout.cpp has its own numbers. ToggleModuleSlot, for instance, is "M" here and item 4
// there, so a new toggle needs an entry in both places.
constexpr std::array kShiftAltCommands{
    WindowCommand{"A", -1, "ALT_A_SPEC", ToggleAdvanceButtonSide},
    WindowCommand{"D", -1, "Alt_D_SPEC", StoreDefaultLook},
    WindowCommand{"G", -1, "ALT_G_SPEC", ToggleDocEditButton},
    WindowCommand{"I", -1, "Alt_I_SPEC", ShowSpecialParameters},
    WindowCommand{"L", -1, "Alt_L_SPEC", ToggleLogo},
    WindowCommand{"M", -1, "Alt_M_SPEC", ToggleModuleSlot},
    WindowCommand{"P", -1, "Alt_P_SPEC", ToggleParametersPanel},
    WindowCommand{"R", -1, "Alt_R_SPEC", ToggleCardReader},
    WindowCommand{"S", -1, "Alt_S_SPEC", ToggleSoundIcon},
    WindowCommand{"T", -1, "ALT_T_SPEC", ToggleTraceSwitchVisible},
    WindowCommand{"X", -1, "Alt_X_SPEC", ToggleViewAll},
    WindowCommand{"F1", -1, "ALT_F1_SPEC", ShowShiftAltMenu},
};

}  // namespace

std::span<const WindowCommand> AltCommands() { return kAltCommands; }
std::span<const WindowCommand> ShiftAltCommands() { return kShiftAltCommands; }

// The comparison is exact, so "a" does not find "A" and the caller must pass the key as the table
// spells it. The pointer leads into the table's own storage.
const WindowCommand* FindCommand(std::span<const WindowCommand> table, std::string_view key) {
  for (const WindowCommand& c : table)
    if (c.key == key) return &c;
  return nullptr;
}

const WindowCommand* AltMenuCommand(int menuItem) {
  // The test for 0 or more matters because -1 marks rows without an item: without it,
  // AltMenuCommand(-1) would return the "F1" row.
  for (const WindowCommand& c : kAltCommands)
    if (c.menuItem == menuItem && menuItem >= 0) return &c;
  return nullptr;
}

void RunWindowCommand(Korva& k, const WindowCommand& command) {
  // A row with a null function is still found by the lookups; only its name is recorded.
  if (command.run) command.run(k);
  else k.notBuilt.Record(command.name);
}

}  // namespace korva
