// Pressing keys on the machine as the key dispatch will: a sequence of key names is turned
// into calls of the machine's key handlers, so tests read like the calculator's keys.
#pragma once

#include <sstream>
#include <string>

#include "machine/aos.h"
#include "machine/display.h"
#include "machine/function_keys.h"
#include "machine/number_entry.h"
#include "program/operand_executor.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "support/pending.h"

namespace korva::testing {

// Runs an operand instruction as a completed prompt does: "STO", 5.
inline void Operand(Korva& k, const std::string& mnemonic, int n) {
  k.instructions.pending.Waiting = PendingNamed(mnemonic);
  ExecuteOperandInstruction(k, n);
}

// The function keys by their mnemonics ("FRC" is INT on the third layer).
inline bool FunctionKey(Korva& k, const std::string& key) {
  if (key == "X/T") ExchangeXTKey(k);
  else if (key == "1/X") ReciprocalKey(k);
  else if (key == "IXI") AbsoluteValueKey(k);
  else if (key == "LNX") NaturalLogKey(k);
  else if (key == "LOG") CommonLogKey(k);
  else if (key == "X2") SquareKey(k);
  else if (key == "SQR") SquareRootKey(k);
  else if (key == "INT") IntegerPartKey(k);
  else if (key == "FRC") {
    SetKeyLayer(k, KeyLayer::Third);
    IntegerPartKey(k);
  } else if (key == "PI") PiKey(k);
  else if (key == "DMS") DmsConversionKey(k);
  else if (key == "P/R") PolarRectKey(k);
  else if (key == "SIN") SineKey(k);
  else if (key == "COS") CosineKey(k);
  else if (key == "TAN") TangentKey(k);
  else if (key == "X!") FactorialInstruction(k);
  else if (key == "RND") RandomNumberInstruction(k);
  else if (key == "DEG") DegModeKey(k);
  else if (key == "RAD") RadModeKey(k);
  else if (key == "GRD") GradModeKey(k);
  else if (key == "STA") SigmaPlusKey(k);
  else if (key == "AVR") MeanKey(k);
  else if (key == "CMS") ClearMemoriesKey(k);
  else return false;
  return true;
}

// Keys separated by blanks: digits and points ("12" keys 1 then 2, "3.25" four keys), "+/-", "EE", "ENG", "INV",
// "CE", "CLR", "+", "-", "*", "/", "^", "(", ")", "=", "%", "MOD", the function keys above,
// and operand instructions written "STO:05", "OP:17", "ST*:03". After INV, "/" is the
// modulo and "^" the root, as the dispatch maps them.
inline void Keys(Korva& k, const std::string& keys) {
  std::istringstream in(keys);
  std::string key;
  while (in >> key) {
    if (const size_t colon = key.find(':'); colon != std::string::npos && colon > 0) {
      Operand(k, key.substr(0, colon), std::stoi(key.substr(colon + 1)));
    } else if (FunctionKey(k, key)) {
    } else if ((key[0] >= '0' && key[0] <= '9') || key[0] == '.') {
      for (char c : key) c == '.' ? DecimalPointKey(k) : EnterDigit(k, c - '0');
    } else if (key == "+/-") {
      ChangeSignKey(k);
    } else if (key == "EE") {
      ExponentEntryKey(k);
    } else if (key == "ENG") {
      EngKey(k);
    } else if (key == "INV") {
      SetInv(k, true);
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
  k.machine.EeMode = true;
}
inline void SetEe(Korva& k) {
  ParkEngLamp(k);
  k.machine.EeMode = true;
}

// Shows v as a result (x := v, displayed, entry ended).
inline void ShowResult(Korva& k, double v) {
  k.machine.XRegister = v;
  DisplayNumber(k, v);
  EndNumberEntry(k);
}

}  // namespace korva::testing
