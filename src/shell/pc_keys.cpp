#include "shell/pc_keys.h"

#include <cmath>
#include <string_view>

#include "core/korva.h"
#include "instructions/handlers.h"
#include "keyboard/alpha_entry.h"
#include "keyboard/calc_mode_dispatch.h"
#include "keyboard/key_path.h"
#include "keyboard/key_position.h"
#include "keyboard/prompts.h"
#include "keyboard/typed_entry.h"
#include "machine/number_entry.h"
#include "program/listing.h"
#include "program/learn_mode.h"
#include "program/program_keys.h"
#include "program/program_memory.h"
#include "program/register_panel.h"
#include "shell/parameters_panel_commands.h"
#include "shell/window_commands.h"

namespace korva {

namespace {

// The modifier mask of the key handlers: 1 Shift, 2 Ctrl, 4 Alt, added.
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;

int Mask(PcKeyModifiers m) { return (m.shift ? kShift : 0) | (m.ctrl ? kCtrl : 0) | (m.alt ? kAlt : 0); }

// Panels the window owns that the core keeps no state of yet: the window answers for them.
// The side panel counts as shown while it is slid open.
constexpr std::string_view kSidePanelOpen = "Panneau";
constexpr std::string_view kSkinChooser = "Picture35";

// The name of a key in the ALT and SHIFT ALT tables ("A", "F4", "?"), empty for keys that
// have none.
std::string_view CommandKeyName(PcKey key) {
  static constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                  "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                  "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static constexpr std::string_view kFunctions[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                    "F7", "F8", "F9", "F10", "F11", "F12"};
  if (key >= PcKey::A && key <= PcKey::Z) return kLetters[static_cast<int>(key) - static_cast<int>(PcKey::A)];
  if (key >= PcKey::F1 && key <= PcKey::F12) return kFunctions[static_cast<int>(key) - static_cast<int>(PcKey::F1)];
  if (key == PcKey::Question) return "?";
  if (key == PcKey::Exclamation) return "!";
  return {};
}

// Runs the command of `key` in `table`; false when the table has none for it.
bool RunCommandOfKey(Korva& k, std::span<const WindowCommand> table, PcKey key) {
  const std::string_view name = CommandKeyName(key);
  const WindowCommand* command = name.empty() ? nullptr : FindCommand(table, name);
  if (!command) return false;
  RunWindowCommand(k, *command);
  return true;
}

bool RegisterEditOpen(const Korva& k) { return k.program.registerPanel.RegSai.Visible; }

bool SidePanelOpen(const Korva& k) { return k.host.IsPanelShown(kSidePanelOpen); }

// The register edit box and the skin chooser take the keys themselves.
bool KeysTakenByEditor(const Korva& k) { return RegisterEditOpen(k) || k.host.IsPanelShown(kSkinChooser); }

// The panels during which the PC keys press no calculator key.
bool CalculatorKeysSuspended(const Korva& k) {
  return k.program.trace.MessTrace.Visible || k.program.listing.ProgCom.Visible || k.program.trace.Params.Visible ||
         k.files.modules.Params2.Visible || SidePanelOpen(k);
}

// The guards of the key path for the keys that reach the calculator without it: nothing
// while a program runs (or a printout that R/S may stop is going), nor while a program
// waits for a key.
bool BypassKeyAllowed(const Korva& k) {
  return !k.machine.run.ProgramRunning && k.program.call.PrintStopFlag && k.keyboard.KeyWaitState != KeyWait::Waiting;
}

// Presses the key at row, column on the layer in force, as a click on it, then lets the
// window show it.
void Press(Korva& k, int row, int column) {
  SetKeyPosition(k, {row, column, static_cast<int>(k.keyboard.ShiftState)});
  PressKey(k);
  k.host.ProcessEvents();
}

void PressSecond(Korva& k) { Press(k, 1, 0); }

// A key code handed to the mode handler without the key path (INV, 2nd, CLR).
void HandleCode(Korva& k, const char* code) {
  k.keyboard.KeyCode = code;
  if (k.keyboard.LrnMode)
    HandleLearnModeKey(k);
  else
    ExecuteKeyCalcMode(k);
}

// Page Up / Home and Page Down / End: the pointer to the first or last step of the area
// shown.
void PointerToAreaEnd(Korva& k, bool last) {
  SelectProgramBounds(k, true);
  const ProgramArea& area = k.program.area;
  k.program.ProgramPointer = last ? area.AreaLastStep : area.AreaFirstStep;
  if (k.keyboard.LrnMode) ShowLearnStep(k);
  k.changes.Touch(View::Listing);
  k.changes.Touch(View::Registers);
}

// The keys while the search panel is open: the page keys move to the area's ends and Up
// and Down step, in learn mode only; Left and Right search.
bool SearchPanelKeyDown(Korva& k, PcKey key) {
  const bool lrn = k.keyboard.LrnMode;
  switch (key) {
    case PcKey::PageUp:
    case PcKey::Home:
      if (lrn && BypassKeyAllowed(k)) PointerToAreaEnd(k, false);
      return false;
    case PcKey::PageDown:
    case PcKey::End:
      if (lrn && BypassKeyAllowed(k)) PointerToAreaEnd(k, true);
      return false;
    case PcKey::Left:
      if (BypassKeyAllowed(k)) SearchPreviousStep(k);
      return false;
    case PcKey::Right:
      if (BypassKeyAllowed(k)) SearchNextStep(k);
      return false;
    case PcKey::Up:
      if (!lrn) return false;
      Press(k, 4, 0);  // BST
      return true;
    case PcKey::Down:
      if (!lrn) return false;
      Press(k, 3, 0);  // SST
      return true;
    default:
      return false;
  }
}

// Esc: leaves learn mode, or empties the prompt and the typed-entry field.
void EscapeKey(Korva& k) {
  if (!BypassKeyAllowed(k)) return;
  if (k.keyboard.LrnMode) {
    Press(k, 2, 0);  // LRN
    return;
  }
  Control& typed = k.machine.display.ChpSaisie;
  typed.Caption.clear();
  typed.Visible = false;
  CancelPendingPrompt(k);
  k.changes.Touch(View::Display);
}

// AltGr (or Ctrl with Alt): the 2nd layer; a second one switches it off without a key.
void SecondLayerKey(Korva& k) {
  if (!BypassKeyAllowed(k)) return;
  if (k.keyboard.ShiftState == KeyLayer::Second)
    SetKeyLayer(k, KeyLayer::Primary);
  else
    HandleCode(k, "21");
  k.host.ProcessEvents();
}

void DeleteKey(Korva& k) {
  if (k.machine.run.ProgramRunning || !k.program.call.PrintStopFlag) return;
  if (k.keyboard.KeyWaitState == KeyWait::Waiting) {
    // Ends the wait and clears, as CLR does there.
    k.keyboard.KeyCode = "25";
    KeyWhileProgramWaits(k, kCalculatorKey, "25");
    return;
  }
  if (!k.keyboard.LrnMode) {
    k.keyboard.KeyCode = "25";
    ExecuteKeyCalcMode(k);
    return;
  }
  // A moment for the user to see which step goes.
  k.host.SleepMs(static_cast<int>(std::lround(k.shell.TempoMs / 5.0)));
  k.host.ProcessEvents();
  PressSecond(k);
  Press(k, 4, 0);  // DEL
}

// The Ctrl and AltGr forms: Ctrl alone is INV; Ctrl with Alt is AltGr.
void ControlKey(Korva& k, PcKey key, int mask) {
  if (key == PcKey::AltGr || mask == (kCtrl | kAlt)) {
    SecondLayerKey(k);
    return;
  }
  if (mask != kCtrl || !BypassKeyAllowed(k)) return;
  HandleCode(k, "22");
}

}  // namespace

PcKey FunctionKey(int number) {
  if (number < 1 || number > 12) return PcKey::Other;
  return static_cast<PcKey>(static_cast<int>(PcKey::F1) + number - 1);
}

PcKey LetterKey(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return PcKey::Other;
  return static_cast<PcKey>(static_cast<int>(PcKey::A) + (letter - 'A'));
}

void FormKeyDown(Korva& k, PcKeyStroke stroke) {
  if (k.keyboard.AlphaMode) {
    // Nothing else while the mode is on: no shortcut, arrow or function key.
    if (stroke.key == PcKey::Delete) AlphaModeKeyCode(k, "25");
    if (stroke.key == PcKey::Esc) AlphaModeKeyCode(k, "22");
    return;
  }
  if (stroke.key == PcKey::Esc && SidePanelOpen(k)) {
    // Closes the side panel without applying its pages; the key goes on.
    ParametersPanelButton(k, 0);
  }
  if (KeysTakenByEditor(k)) return;

  const int mask = Mask(stroke.modifiers);
  // "!" and "?" take Shift on many keyboards: with Shift they are still ALT ! and ALT ?
  // (the SHIFT ALT commands have no such keys).
  const bool shiftedSign = stroke.key == PcKey::Exclamation || stroke.key == PcKey::Question;
  if ((mask == kAlt || (shiftedSign && mask == (kShift | kAlt))) && RunCommandOfKey(k, AltCommands(), stroke.key)) return;
  if (mask == (kShift | kAlt)) {
    if (stroke.key == PcKey::I) ClearInv(k);
    RunCommandOfKey(k, ShiftAltCommands(), stroke.key);
    return;
  }
  if (mask == (kShift | kCtrl | kAlt)) {
    if (stroke.key == PcKey::Z) {
      ClearMemoriesKey(k);
      ClearProgramKey(k);
      CutPaperInstruction(k);
      ClearKey(k);
    }
    return;
  }
  if (mask == (kShift | kCtrl)) return;
  SpecialKeyDown(k, stroke);
}

bool SpecialKeyDown(Korva& k, PcKeyStroke stroke) {
  if (CalculatorKeysSuspended(k)) return false;
  const PcKey key = stroke.key;
  if (k.program.listing.Fcher.Visible) return SearchPanelKeyDown(k, key);

  const int mask = Mask(stroke.modifiers);
  switch (key) {
    case PcKey::Ctrl:
    case PcKey::AltGr:
      ControlKey(k, key, mask);
      break;
    case PcKey::Esc:
      EscapeKey(k);
      break;
    case PcKey::PageUp:
    case PcKey::Home:
      if (BypassKeyAllowed(k)) PointerToAreaEnd(k, false);
      break;
    case PcKey::PageDown:
    case PcKey::End:
      if (BypassKeyAllowed(k)) PointerToAreaEnd(k, true);
      break;
    case PcKey::Insert:
      if (!k.keyboard.LrnMode) break;
      PressSecond(k);
      Press(k, 3, 0);  // INS
      break;
    case PcKey::Delete:
      DeleteKey(k);
      break;
    case PcKey::Up:
      Press(k, 4, 0);  // BST
      break;
    case PcKey::Down:
      Press(k, 3, 0);  // SST
      break;
    case PcKey::F11:
    case PcKey::F12:
      Press(k, 8, 0);  // R/S
      break;
    default:
      if (key >= PcKey::F1 && key <= PcKey::F5) {
        if (mask == kShift) SetKeyLayer(k, KeyLayer::Third);
        Press(k, 0, static_cast<int>(key) - static_cast<int>(PcKey::F1));
      } else if (key >= PcKey::F6 && key <= PcKey::F10) {
        PressSecond(k);
        Press(k, 0, static_cast<int>(key) - static_cast<int>(PcKey::F6));
      }
      break;
  }
  return false;
}

void FormKeyPress(Korva& k, int keyAscii) {
  if (KeysTakenByEditor(k)) return;
  if (k.keyboard.AlphaMode)
    AlphaModeKeyPress(k, keyAscii);
  else if (k.keyboard.LrnMode)
    LrnModeKeyPress(k, keyAscii);
  else
    CalcModeKeyPress(k, keyAscii);
}

void AEnterClick(Korva& k) {
  if (RegisterEditOpen(k)) {
    ConfirmRegisterEdit(k);
    return;
  }
  FormKeyPress(k, '=');
}

}  // namespace korva
