// A calculator keyed by key names through the key path, as a user keys programs: "LRN LBL A
// x2 RTN LRN", a number token pressing its digits, 2nd functions by their own names (LBL,
// IND, DSZ ...) and the program's third-layer keys (CAS, INC, KEY ...).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "keyboard/key_path.h"
#include "keyboard/key_position.h"
#include "machine/display_text.h"
#include "machine/number_entry.h"
#include "program/program_memory.h"
#include "shell/korva.h"
#include "support/fake_host.h"

namespace korva::testing {

// Where each key name is on the keyboard: row 0..8, column 0..4, layer.
inline const std::map<std::string, KeyPosition>& ProgramKeys() {
  static const std::map<std::string, KeyPosition> keys = {
      {"A", {0, 0, 0}},     {"B", {0, 1, 0}},     {"C", {0, 2, 0}},     {"D", {0, 3, 0}},
      {"E", {0, 4, 0}},     {"A'", {0, 0, 2}},    {"B'", {0, 1, 2}},    {"2nd", {1, 0, 0}},
      {"INV", {1, 1, 0}},   {"lnx", {1, 2, 0}},   {"CE", {1, 3, 0}},    {"CLR", {1, 4, 0}},
      {"CP", {1, 3, 2}},    {"LRN", {2, 0, 0}},   {"x<>t", {2, 1, 0}},  {"x2", {2, 2, 0}},
      {"sqrt", {2, 3, 0}},  {"1/x", {2, 4, 0}},   {"PGM", {2, 0, 2}},   {"LIB", {2, 0, 3}},
      {"SST", {3, 0, 0}},   {"STO", {3, 1, 0}},   {"RCL", {3, 2, 0}},   {"SUM", {3, 3, 0}},
      {"y^x", {3, 4, 0}},   {"INS", {3, 0, 2}},   {"CMS", {3, 1, 2}},   {"EXC", {3, 2, 2}},
      {"PRD", {3, 3, 2}},   {"IND", {3, 4, 2}},   {"STX", {3, 1, 3}},   {"BST", {4, 0, 0}},
      {"EE", {4, 1, 0}},    {"(", {4, 2, 0}},     {")", {4, 3, 0}},     {"/", {4, 4, 0}},
      {"FIX", {4, 2, 2}},   {"INT", {4, 3, 2}},   {"EZR", {4, 1, 3}},   {"NZR", {4, 2, 3}},
      {"GTO", {5, 0, 0}},   {"7", {5, 1, 0}},     {"8", {5, 2, 0}},     {"9", {5, 3, 0}},
      {"*", {5, 4, 0}},     {"PAU", {5, 0, 2}},   {"x=t", {5, 1, 2}},   {"NOP", {5, 2, 2}},
      {"OP", {5, 3, 2}},    {"LDP", {5, 0, 3}},   {"CAS", {5, 1, 3}},   {"SBR", {6, 0, 0}},
      {"4", {6, 1, 0}},     {"5", {6, 2, 0}},     {"6", {6, 3, 0}},     {"-", {6, 4, 0}},
      {"LBL", {6, 0, 2}},   {"x>=t", {6, 1, 2}},  {"LPG", {6, 0, 3}},   {"LE", {6, 1, 3}},
      {"LT", {6, 2, 3}},    {"GR", {6, 3, 3}},    {"DEC", {6, 4, 3}},   {"RST", {7, 0, 0}},
      {"1", {7, 1, 0}},     {"2", {7, 2, 0}},     {"3", {7, 3, 0}},     {"+", {7, 4, 0}},
      {"STF", {7, 0, 2}},   {"IFF", {7, 1, 2}},   {"NEQ", {7, 1, 3}},   {"INC", {7, 4, 3}},
      {"R/S", {8, 0, 0}},   {"0", {8, 1, 0}},     {".", {8, 2, 0}},     {"+/-", {8, 3, 0}},
      {"=", {8, 4, 0}},     {"DSZ", {8, 1, 2}},   {"KEY", {8, 0, 3}},   {"INP", {8, 1, 3}},
  };
  return keys;
}

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    ClearKey(k);
    host.sleeps.clear();
  }

  // Presses one key by name through the key path.
  void Press(const std::string& name) {
    const auto it = ProgramKeys().find(name);
    ASSERT_NE(it, ProgramKeys().end()) << "no key named " << name;
    KeyPosition position = it->second;
    // A key of the primary layer is pressed on the layer the 2nd key has set, as a click.
    if (position.ShiftState == 0) position.ShiftState = k.keyboard.ShiftState;
    SetKeyPosition(k, position);
    PressKey(k);
  }

  // Presses keys separated by blanks; a number token presses its digits.
  void Keys(const std::string& keys) {
    std::istringstream in(keys);
    std::string key;
    while (in >> key) {
      if (key.find_first_not_of("0123456789") == std::string::npos) {
        for (char c : key) Press(std::string(1, c));
      } else {
        Press(key);
      }
    }
  }

  // Keys a program in learn mode from step 0 (after CP) and leaves learn mode.
  void Program(const std::string& keys) {
    Keys("CP LRN");
    Keys(keys);
    Keys("LRN");
  }

  // The stored codes of steps first..last, each without its blanks.
  std::vector<std::string> Codes(int first, int last) const {
    std::vector<std::string> codes;
    for (int i = first; i <= last; ++i) {
      std::string c = k.program.memory.StepCodes[static_cast<std::size_t>(i)];
      c.erase(c.find_last_not_of(' ') + 1);
      codes.push_back(c);
    }
    return codes;
  }
  const std::string& Mnemonic(int step) const { return k.program.memory.StepMnemonics[static_cast<std::size_t>(step)]; }

  std::string Shown() const { return DisplayText(k); }
  double X() const { return k.machine.XRegister; }
  bool Blinking() const { return host.TimerRunning(TimerId::Timer1); }

  FakeHost host;
  Korva k{host};
};

}  // namespace korva::testing
