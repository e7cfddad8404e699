#include "keyboard/alpha_entry.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/text_codec.h"
#include "instructions/instruction_table.h"
#include "instructions/pending_argument.h"
#include "instructions/step_space.h"
#include "keyboard/calc_mode_dispatch.h"
#include "keyboard/keyboard_overlays.h"
#include "machine/display.h"
#include "machine/display_letters.h"
#include "machine/number_entry.h"
#include "printer/alpha_register.h"
#include "program/labels.h"
#include "program/learn_mode.h"
#include "program/operand_executor.h"
#include "program/program_keys.h"
#include "program/program_memory.h"
#include "core/korva.h"

namespace korva {

namespace {

constexpr int kClearEntry = CodeOf("CE");
constexpr std::size_t kAlphaRegisterWidth = 10;
constexpr std::size_t kLabelNameWidth = 2;

// Which key types which character. Letters, the visible blank and most symbols are on the
// primary layer; the digits and the arithmetic signs on the 2nd layer of the keys that carry
// them. Keys missing here type nothing.
struct AlphaKey {
  std::string_view code;
  char character;
};
constexpr AlphaKey kAlphaKeys[] = {
    {"11", 'A'}, {"12", 'B'}, {"13", 'C'}, {"14", 'D'}, {"15", 'E'},  {"23", '_'},
    {"32", 'F'}, {"33", 'G'}, {"34", 'H'}, {"42", 'I'}, {"43", 'J'},  {"44", 'K'},
    {"51", '{'}, {"52", 'L'}, {"53", 'M'}, {"54", 'N'}, {"55", '}'},  {"61", '?'},
    {"07", 'O'}, {"08", 'P'}, {"09", 'Q'}, {"65", '\\'}, {"71", '!'}, {"04", 'R'},
    {"05", 'S'}, {"06", 'T'}, {"75", '^'}, {"81", '$'}, {"01", 'U'},  {"02", 'V'},
    {"03", 'W'}, {"85", '#'}, {"91", '@'}, {"00", 'X'}, {"93", 'Y'},  {"94", 'Z'},
    {"95", ':'},
    // The 2nd layer.
    {"58", '('}, {"59", ')'}, {"50", '/'}, {"67", '7'}, {"68", '8'},  {"69", '9'},
    {"60", '*'}, {"77", '4'}, {"78", '5'}, {"79", '6'}, {"70", '-'},  {"87", '1'},
    {"88", '2'}, {"89", '3'}, {"80", '+'}, {"97", '0'}, {"98", '.'},  {"90", '='},
};

// Applies one editing key to `text`: a typed character is appended, CE removes the last
// character, CLR empties it; any other key leaves it. Then only the last `width` characters
// are kept.
void EditText(std::string& text, std::string_view keyCode, std::size_t width) {
  const int code = CodeOfKey(keyCode);
  if (const char c = AlphaCharacterOfKey(keyCode); c != '\0') {
    text += c;
  } else if (code == kClearEntry) {
    if (!text.empty()) text.pop_back();
  } else if (code == codes::kClr) {
    text.clear();
  }
  if (text.size() > width) text.erase(0, text.size() - width);
}

// The alphanumeric register on the display: its ten characters in the cells, left to right,
// digits as digits and everything else as letter pictures, with no sign and no point.
void ShowAlphaRegister(Korva& k) { ShowLettersOnDisplay(k, CellGlyphsOfText(k.keyboard.AlphaRegister)); }

// Leaves the mode: the letters come off the keyboard, the indicators empty, the angle lamp
// that was lit lights again, the first layer, and the third layer comes back when it was up
// as the mode started.
void LeaveAlphaMode(Korva& k) {
  KeyboardState& kb = k.keyboard;
  DisplayControls& d = k.machine.display;
  kb.AlphaMode = false;
  kb.KeyCode.clear();
  kb.ThirdLayerShown = false;
  k.skins.Picture4.Visible = false;
  ClearKeyboardOverlay(k);
  d.Indicateur1.Caption.clear();
  d.Indicateur2.Caption.clear();
  for (Control& lamp : d.Lum) {
    if (lamp.Tag == "1") lamp.Visible = true;
  }
  SetKeyLayer(k, KeyLayer::Primary);
  if (kb.ThirdKeyHiddenForAlpha) {
    kb.ThirdKeyHiddenForAlpha = false;
    ToggleThirdFunctionOverlay(k);
  }
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Display);
}

// The text typed in learn mode becomes text steps of two characters from the pointer on, a
// "_" in front of an odd text. The steps stop at the last step of the area being edited (the
// partition's last step in user memory): what does not fit is dropped, and the pointer stays
// one step past that last step, where learn mode holds it when memory is full.
void StoreTextSteps(Korva& k, std::string text) {
  ProgramState& p = k.program;
  const bool module = k.machine.run.InModuleProgram;
  const int lastStep = module ? kModuleLastStep : std::min(p.partition.LastProgramStep, kUserSteps - 1);
  const int pointerLimit = module ? kModuleLastStep : std::min(p.partition.LastProgramStep + 1, kUserSteps - 1);
  if (text.size() % 2 != 0) text.insert(0, "_");

  int step = p.ProgramPointer;
  for (std::size_t i = 0; i < text.size() && step <= lastStep; i += 2, ++step) {
    const std::string pair = text.substr(i, 2);
    SetStep(k, step, pair, "~" + pair);
  }
  if (step > p.ProgramPointer) {
    int& used = module ? p.area.ModuleLastStep : p.area.UserLastStep;
    used = std::max(used, step - 1);
  }
  // Listed before the pointer moves on, as a keyed step is: the listing keeps the pointer
  // within the used steps, and the step after the text is not used yet.
  FillProgramListing(k);
  p.ProgramPointer = std::min(std::max(step, p.ProgramPointer), pointerLimit);
  ShowLearnStep(k);
}

// INV of the mode: in learn mode the text becomes steps; else x comes back on the display.
// The register keeps the text either way.
void EndAlphaMode(Korva& k) {
  const std::string text = Trim(k.keyboard.AlphaRegister);
  LeaveAlphaMode(k);
  k.machine.display.Indicateur3.Caption.clear();
  if (k.keyboard.LrnMode) {
    StoreTextSteps(k, text);
  } else {
    // x comes back on the display as a finished number, as after any other key.
    DisplayNumber(k, k.machine.XRegister);
    EndNumberEntry(k);
  }
}

// INV while a branch waits for an alphanumeric label: the branch runs to the label that the
// text step of the name names; with no name typed it waits again for an ordinary address or
// label.
void EndAlphaLabelEntry(Korva& k, const std::string& head, const std::string& name) {
  Control& prompt = k.machine.display.Indicateur3;
  LeaveAlphaMode(k);
  ClearPendingArguments(k);
  if (name.empty()) {
    prompt.Caption = head + " ___";
    k.instructions.pending.PendingAddressArg = 1;
    return;
  }
  prompt.Caption.clear();
  const int step = FindLabelOrFail(k, "~" + name);
  if (step != 0) {
    ExecuteOperandInstruction(k, step + 1);
  } else {
    k.instructions.pending.Waiting = {};  // the next key is not taken as a label
  }
  k.changes.Touch(View::Display);
}

}  // namespace

char AlphaCharacterOfKey(std::string_view keyCode) {
  std::string code(keyCode);
  if (code.size() == 1) code.insert(0, "0");
  for (const AlphaKey& key : kAlphaKeys) {
    if (key.code == code) return key.character;
  }
  return '\0';
}

void AlphaKeyEntry(Korva& k) {
  if (IsBranchPending(k)) {
    AlphaLabelEntry(k);
    return;
  }
  KeyboardState& kb = k.keyboard;
  const int code = CodeOfKey(kb.KeyCode);
  if (code == codes::kSecond) {
    SetKeyLayer(k, KeyLayer::Second);
    return;
  }
  if (code == codes::kInv) {
    EndAlphaMode(k);
    return;
  }
  std::string text = TrimRight(kb.AlphaRegister);
  EditText(text, kb.KeyCode, kAlphaRegisterWidth);
  kb.AlphaRegister = FixedText(Trim(text), kAlphaRegisterWidth);
  ShowAlphaRegister(k);
  k.machine.display.Indicateur3.Caption = text;
  SetKeyLayer(k, KeyLayer::Primary);
}

void AlphaLabelEntry(Korva& k) {
  KeyboardState& kb = k.keyboard;
  Control& prompt = k.machine.display.Indicateur3;
  const std::size_t tilde = prompt.Caption.find('~');
  std::string name = tilde == std::string::npos ? std::string() : prompt.Caption.substr(tilde + 1);
  if (name == "__") name.clear();
  const std::string head = Trim(prompt.Caption.substr(0, 3));

  const int code = CodeOfKey(kb.KeyCode);
  if (code == codes::kSecond) {
    SetKeyLayer(k, KeyLayer::Second);
    return;
  }
  if (code == codes::kInv) {
    EndAlphaLabelEntry(k, head, name);
    return;
  }
  EditText(name, kb.KeyCode, kLabelNameWidth);
  // An empty name shows as the two blanks it waits for, as when the mode started.
  prompt.Caption = head + " ~" + (name.empty() ? std::string("__") : name);
  SetKeyLayer(k, KeyLayer::Primary);
  k.changes.Touch(View::Display);
}

void AlphaModeKeyCode(Korva& k, std::string_view keyCode) {
  k.keyboard.KeyCode = std::string(keyCode);
  AlphaKeyEntry(k);
}

void AlphaModeKeyPress(Korva& k, int keyAscii) {
  constexpr int kBackspace = 8;
  constexpr int kSuperscriptTwo = 178;  // "²", the key left of 1 on French keyboards
  if (keyAscii == kBackspace) {
    AlphaModeKeyCode(k, "24");
    return;
  }
  if (keyAscii == kSuperscriptTwo) {
    SetKeyLayer(k, k.keyboard.ShiftState == KeyLayer::Second ? KeyLayer::Primary : KeyLayer::Second);
    return;
  }
  if (keyAscii <= 0 || keyAscii > 127) return;
  char c = static_cast<char>(keyAscii);
  if (c == ' ') c = '_';
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const AlphaKey& key : kAlphaKeys) {
    if (key.character == c) {
      AlphaModeKeyCode(k, key.code);
      return;
    }
  }
}

}  // namespace korva
