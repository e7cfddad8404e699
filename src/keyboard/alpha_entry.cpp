#include "keyboard/alpha_entry.h"

#include <cstddef>
#include <string>

#include "base/text_codec.h"
#include "instructions/instruction_table.h"
#include "instructions/pending_argument.h"
#include "keyboard/calc_mode_dispatch.h"
#include "machine/display.h"
#include "machine/display_letters.h"
#include "machine/number_entry.h"
#include "core/korva.h"

namespace korva {

namespace {


// The alphanumeric register on the display: its ten characters in the cells, left to right,
// digits as digits and everything else as letter pictures, with no sign and no point.
void ShowAlphaRegister(Korva& k) {
  DisplayControls& d = k.machine.display;
  d.moins.Visible = false;
  d.Virgule.Visible = false;
  const std::string& text = k.keyboard.AlphaRegister;
  for (std::size_t i = 0; i < 10; ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    d.D[i].Glyph = CellGlyphOfCharacter(c);
  }
  k.changes.Touch(View::Display);
}

// Leaves the mode: the indicators empty, the first layer, and the 3rd key shown again when
// switching the mode on hid it.
void LeaveAlphaMode(Korva& k) {
  KeyboardState& kb = k.keyboard;
  DisplayControls& d = k.machine.display;
  kb.AlphaMode = false;
  kb.KeyCode.clear();
  d.Indicateur2.Caption.clear();
  SetKeyLayer(k, KeyLayer::Primary);
  if (kb.ThirdKeyHiddenForAlpha) {
    kb.ThirdKeyHiddenForAlpha = false;
    k.skins.Picture4.Visible = true;
    k.changes.Touch(View::Face);
  }
  k.changes.Touch(View::Display);
}

// INV while a branch waits for an alphanumeric label: with no name typed the branch waits
// again for an ordinary address or label.
void EndAlphaLabelEntry(Korva& k) {
  Control& prompt = k.machine.display.Indicateur3;
  const std::string name = prompt.Caption.find('~') == std::string::npos
                               ? std::string()
                               : prompt.Caption.substr(prompt.Caption.find('~') + 1);
  const std::string head = Trim(prompt.Caption.substr(0, 3));
  LeaveAlphaMode(k);
  ClearPendingArguments(k);
  if (!name.empty() && name != "__") {
    // Typing a label name is not built yet, so no name can stand here today.
    k.notBuilt.Record("AlphaLabelBranch");
    return;
  }
  prompt.Caption = head + " ___";
  k.instructions.pending.PendingAddressArg = 1;
}

}  // namespace

// INV ends the mode, CLR empties the text, 2nd gives the next key its 2nd layer; typing the
// characters is not built yet and records its call.
void AlphaKeyEntry(Korva& k) {
  KeyboardState& kb = k.keyboard;
  DisplayControls& d = k.machine.display;
  const int code = CodeOfKey(kb.KeyCode);
  if (code == codes::kSecond) {
    SetKeyLayer(k, KeyLayer::Second);
    return;
  }
  if (IsBranchPending(k)) {
    if (code == codes::kInv) EndAlphaLabelEntry(k);
    else k.notBuilt.Record("AlphaLabelEntry");
    return;
  }
  if (code == codes::kInv) {
    const std::string text = Trim(kb.AlphaRegister);
    LeaveAlphaMode(k);
    d.Indicateur3.Caption.clear();
    if (kb.LrnMode) {
      // The text steps come with the typing of the mode.
      if (!text.empty()) k.notBuilt.Record("AlphaTextSteps");
    } else {
      // x comes back on the display as a finished number, as after any other key.
      DisplayNumber(k, k.machine.XRegister);
      EndNumberEntry(k);
    }
    return;
  }
  if (code != codes::kClr) {
    k.notBuilt.Record("AlphaKeyEntry");
    return;
  }
  kb.AlphaRegister = std::string(10, ' ');
  ShowAlphaRegister(k);
  d.Indicateur3.Caption.clear();
  SetKeyLayer(k, KeyLayer::Primary);
}

}  // namespace korva
