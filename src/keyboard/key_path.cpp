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

// The digit a key code "00".."09" stands for, or -1.
int DigitOfCode(const std::string& code) {
  const int c = CodeOfKey(code);
  return c != kNoCode && InstructionOf(c).family == Family::Digit && InstructionOf(c).key == code ? c : -1;
}

// The cover over the labels of user key column 0..4 that carries the code, or -1.
int CoverColumn(const std::string& code) {
  static constexpr const char* kPrimary[] = {"11", "12", "13", "14", "15"};
  static constexpr const char* kSecond[] = {"16", "17", "18", "19", "10"};
  for (int i = 0; i < 5; ++i) {
    if (code == kPrimary[i] || code == kSecond[i]) return i;
  }
  return -1;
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

  if (k.machine.run.ProgramRunning && code != "91") return false;
  if (k.keyboard.KeyWaitState == KeyWait::Waiting) return KeyWhileProgramWaits(k, kCalculatorKey, code);
  if (UserKeyCovered(k, code)) return false;
  if (code == "ZZ") return false;

  PlayEventSound(k, kSoundKey);
  const bool alpha = k.keyboard.AlphaMode;
  if (k.keyboard.LrnMode) {
    if (!alpha) {
      HandleLearnModeKey(k);
    } else if (code != "YY") {
      AlphaKeyEntry(k);
    }
  } else if (alpha && code != "YY") {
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
  if (code == "25" || code == "31" || code == "81") {
    k.keyboard.KeyWaitState = KeyWait::None;
    ExecuteKeyCalcMode(k);
    return true;
  }
  if (code == "91") {
    k.keyboard.KeyWaitState = KeyWait::None;
    return true;
  }
  return false;
}

}  // namespace korva
