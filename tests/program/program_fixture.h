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
#include "core/korva.h"
#include "support/fake_host.h"
#include "support/key_names.h"
#include "support/temp_folder.h"

namespace korva::testing {

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    // A printout (OP 17's table, a trace) writes its print file here, never into the folder
    // the tests run from.
    k.printer.paper.PrintFile.PrinterFileFolder = printFolder_.path().string() + "/";
    ClearKey(k);
    host.sleeps.clear();
  }

  // Presses one key by name through the key path.
  void Press(const std::string& name) {
    const auto it = KeyNames().find(name);
    ASSERT_NE(it, KeyNames().end()) << "no key named " << name;
    KeyPosition position = it->second;
    // A key of the primary layer is pressed on the layer the 2nd key has set, as a click.
    if (position.ShiftState == 0) position.ShiftState = static_cast<int>(k.keyboard.ShiftState);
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

  TempFolder printFolder_{"korva-program"};
  FakeHost host;
  Korva k{host};
};

}  // namespace korva::testing
