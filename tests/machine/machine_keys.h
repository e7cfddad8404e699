// Pressing keys on the machine as the key dispatch will: a sequence of key names is turned
// into calls of the machine's key handlers, so tests read like the calculator's keys.
#pragma once

#include <sstream>
#include <string>

#include "machine/aos.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "shell/korva.h"

namespace korva::testing {

// Keys separated by blanks: digits ("12" keys 1 then 2), ".", "+/-", "EE", "ENG", "INV",
// "CE", "CLR", "+", "-", "*", "/", "^", "(", ")", "=", "%", "MOD". After INV, "/" is the
// modulo and "^" the root, as the dispatch maps them.
inline void Keys(Korva& k, const std::string& keys) {
  std::istringstream in(keys);
  std::string key;
  while (in >> key) {
    if (key[0] >= '0' && key[0] <= '9') {
      for (char c : key) EnterDigit(k, c - '0');
    } else if (key == ".") {
      DecimalPointKey(k);
    } else if (key == "+/-") {
      ChangeSignKey(k);
    } else if (key == "EE") {
      ExponentEntryKey(k);
    } else if (key == "ENG") {
      EngKey(k);
    } else if (key == "INV") {
      k.machine.display.Indicateur2.Caption = "INV";
    } else if (key == "CE") {
      ClearEntryKey(k);
    } else if (key == "CLR") {
      ClearKey(k);
    } else if (key == "%") {
      PercentKey(k);
    } else if (key == "MOD") {
      AosApplyOperator(k, kOpModulo);
    } else if (InvPending(k) && key == "/") {
      AosApplyOperator(k, kOpModulo);
    } else if (InvPending(k) && key == "^") {
      AosApplyOperator(k, kOpRoot);
    } else {
      AosApplyOperator(k, key);
    }
  }
}

// FIX n as the operand executor sets it.
inline void SetFix(Korva& k, int n) {
  k.machine.FixDigits = n < 9 ? n : 99;
  k.machine.display.LumFix.Visible = n < 9;
}

// The ENG form of the scientific display, and the plain EE form.
inline void SetEng(Korva& k) {
  ShowEngLamp(k);
  k.machine.EeMode = -1;
}
inline void SetEe(Korva& k) {
  ParkEngLamp(k);
  k.machine.EeMode = -1;
}

// Shows v as a result (x := v, displayed, entry ended).
inline void ShowResult(Korva& k, double v) {
  k.machine.XRegister = v;
  DisplayNumber(k, v);
  EndNumberEntry(k);
}

}  // namespace korva::testing
