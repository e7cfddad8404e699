/*
 * Switches between AOS and RPN entry. The key handler sets CalcMode first, since ApplyEntryMode
 * reads it to prepare the stack and ShowEntryMode reads it to draw the captions and the lamp.
 */
#include "machine/entry_mode.h"

#include <string>

#include "instructions/instruction_table.h"
#include "instructions/mnemonic_table.h"
#include "machine/function_keys.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "machine/rpn_stack.h"
#include "core/korva.h"

namespace korva {

void ReplaceModeWord(std::string& caption, const std::string& from, const std::string& to) {
  // The added blanks let a `from` that has blanks around it match at either end of the caption
  // too.
  std::string padded = " " + caption + " ";
  if (const std::size_t p = padded.find(from); p != std::string::npos) padded.replace(p, from.size(), to);
  const std::size_t first = padded.find_first_not_of(' ');
  const std::size_t last = padded.find_last_not_of(' ');
  caption = first == std::string::npos ? "" : padded.substr(first, last - first + 1);
}

void ShowEntryMode(Korva& k) {
  MachineState& m = k.machine;
  EntryModeControls& c = m.entryControls;
  const bool rpn = m.CalcMode == EntryMode::Rpn;
  // The caption is first brought to AOS and then, if needed, to RPN, so the result is right
  // whichever word it held and repeated calls change nothing more.
  ReplaceModeWord(c.mnu17.Caption, "RPN", "AOS");
  if (rpn) ReplaceModeWord(c.mnu17.Caption, "AOS", "RPN");
  c.StackPairFirst = 0;
  c.NumReg10.Caption = "X";
  c.NumReg11.Caption = rpn ? "Y" : "T";
  for (Control& b : c.ChgRPN) b.Visible = rpn;
  m.display.LabelRPN.Visible = rpn;
  k.changes.Touch(View::Display);
  k.changes.Touch(View::Registers);
}

void ApplyEntryMode(Korva& k) {
  MachineState& m = k.machine;
  // The pending AOS operations go; the level keeps its value (in RPN it is the no-lift flag).
  for (auto& level : m.Pile) level.clear();
  // Entering RPN drops the old stack and starts it from X and T, T becoming the Y level. Going
  // back to AOS leaves PileRPN as it is.
  if (m.CalcMode == EntryMode::Rpn) {
    m.PileRPN.fill(0);
    m.PileRPN[0] = RoundTo15(m.XRegister);
    m.PileRPN[1] = RoundTo15(m.TRegister);
  }
  ShowEntryMode(k);
  LoadMnemonicTable(k);
}

void SwitchRpnAlgInstruction(Korva& k, std::string_view keyCode) {
  RpnSaveLastX(k);
  const bool inv = InvPending(k);
  const int code = CodeOfKey(keyCode);
  // INV swaps the meaning of the two keys: INV ALG selects RPN and INV RPN selects AOS.
  const bool rpn = (code == CodeOf("RPN") && !inv) || (code == CodeOf("ALG") && inv);
  const EntryMode mode = rpn ? EntryMode::Rpn : EntryMode::Aos;
  // Choosing the mode already in force must not reach ApplyEntryMode, which would clear the
  // pending operations or the stack; INV and the key layer are still reset below.
  if (mode != k.machine.CalcMode) {
    k.machine.CalcMode = mode;
    ApplyEntryMode(k);
  }
  ClearInv(k);
  SetKeyLayer(k, KeyLayer::Primary);
}

void SwitchRpnAlgInstruction(Korva& k) { SwitchRpnAlgInstruction(k, k.keyboard.KeyCode); }

}  // namespace korva
