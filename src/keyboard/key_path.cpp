#include "keyboard/key_path.h"

#include "instructions/instruction_table.h"
#include "keyboard/alpha_entry.h"
#include "keyboard/calc_mode_dispatch.h"
#include "keyboard/key_position.h"
#include "keyboard/prompts.h"
#include "program/program_keys.h"
#include "core/korva.h"
#include "config/sounds.h"

namespace korva {

namespace {

// The instruction a key code names exactly ("05", "42", "XX"; not "5" nor " 42"), or
// kNoCode.
int CodeOfKeyText(const std::string& code) {
  const int c = CodeOfKey(code);
  return c != kNoCode && InstructionOf(c).key == code ? c : kNoCode;
}

// The digit a key code "00".."09" stands for, or -1.
int DigitOfCode(const std::string& code) {
  const int c = CodeOfKeyText(code);
  return c != kNoCode && InstructionOf(c).family == Family::Digit ? c : -1;
}

// The cover over the labels of user key column 0..4 that carries the code (A..E and
// A'..E', not the third layer), or -1.
int CoverColumn(const std::string& code) {
  const int c = CodeOfKeyText(code);
  if (c == kNoCode) return -1;
  const Instruction& i = InstructionOf(c);
  return i.family == Family::UserLabel && i.at.row == 0 && i.at.layer != 3 ? i.at.column : -1;
}

}  // namespace

bool UserKeyCovered(const Korva& k, const std::string& code) {
  const int column = CoverColumn(code);
  return column >= 0 && k.skins.CacheFonc[static_cast<std::size_t>(column)].Visible;
}

bool PressKey(Korva& k) {
  Control& typed = k.machine.display.ChpSaisie;
  typed.Caption.clear();
  typed.Visible = false;

  KeyPositionToCode(k);
  const std::string code = k.keyboard.KeyCode;
  const int keyed = CodeOfKeyText(code);

  // A run, and a printout that can be stopped, let in only R/S.
  if ((k.machine.run.ProgramRunning || !k.program.call.PrintStopFlag) && keyed != codes::kRunStop) return false;
  if (k.keyboard.KeyWaitState == KeyWait::Waiting) return KeyWhileProgramWaits(k, kCalculatorKey, code);
  if (UserKeyCovered(k, code)) return false;
  if (code == "ZZ") return false;  // no key there

  PlayEventSound(k, kSoundKey);
  const bool alpha = k.keyboard.AlphaMode;
  if (k.keyboard.LrnMode) {
    if (!alpha) {
      HandleLearnModeKey(k);
    } else if (keyed != kThirdLayerSwitchCode) {
      AlphaKeyEntry(k);
    }
  } else if (alpha && keyed != kThirdLayerSwitchCode) {
    AlphaKeyEntry(k);
  } else {
    ExecuteKeyCalcMode(k);
  }
  return true;
}

bool KeyWhileProgramWaits(Korva& k, int source, std::string code) {
  if (code.size() == 1) code = "0" + code;

  if (const int digit = DigitOfCode(code); digit >= 0) {
    DigitKey(k, digit);
    if (k.host.IsPanelShown("TraceReg")) ShowRegisterPanel(k);
    k.keyboard.KeyWaitState = KeyWait::Resuming;
    RunStopKey(k);
    return true;
  }
  if (source != kCalculatorKey) return false;

  if (CoverColumn(code) >= 0) {
    if (UserKeyCovered(k, code)) return false;
    k.keyboard.KeyWaitState = KeyWait::None;
    ExecuteKeyCalcMode(k);
    return true;
  }
  // CLR, LRN and RST end the wait and act as they do in calculator mode; R/S only ends it.
  const int keyed = CodeOfKeyText(code);
  if (keyed == codes::kClr || keyed == codes::kLrn || keyed == codes::kRst) {
    k.keyboard.KeyWaitState = KeyWait::None;
    ExecuteKeyCalcMode(k);
    return true;
  }
  if (keyed == codes::kRunStop) {
    k.keyboard.KeyWaitState = KeyWait::None;
    return true;
  }
  return false;
}

}  // namespace korva
