// A calculator whose keys are clicked: key names become clicks at the centre of their key
// on the keyboard picture, so tests read like the calculator's keys and exercise the whole
// key path, hit test included. The host remembers what the prompt label showed while the
// calculator paced itself.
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
#include "shell/korva.h"
#include "support/fake_host.h"

namespace korva::testing {

// A fake host that notes the prompt label and the pending mnemonic each time the calculator
// waits with something new on them.
class PacingHost : public FakeHost {
 public:
  void SleepMs(int ms) override {
    if (k) {
      const Shown now{k->machine.display.Indicateur3.Caption, k->keyboard.pending.PendingMnemonic};
      if (shown.empty() || !(shown.back() == now)) shown.push_back(now);
    }
    FakeHost::SleepMs(ms);
  }
  int TotalSleep() const {
    int total = 0;
    for (int ms : sleeps) total += ms;
    return total;
  }

  struct Shown {
    std::string prompt;
    std::string mnemonic;
    bool operator==(const Shown&) const = default;
  };
  Korva* k = nullptr;
  std::vector<Shown> shown;
};

struct KeyPlace {
  int row;
  int column;
};

// The primary key names of the keyboard and where their keys are.
inline const std::map<std::string, KeyPlace>& KeyPlaces() {
  static const std::map<std::string, KeyPlace> places = {
      {"A", {0, 0}},    {"B", {0, 1}},    {"C", {0, 2}},   {"D", {0, 3}},    {"E", {0, 4}},
      {"2nd", {1, 0}},  {"INV", {1, 1}},  {"lnx", {1, 2}}, {"CE", {1, 3}},   {"CLR", {1, 4}},
      {"LRN", {2, 0}},  {"x<>t", {2, 1}}, {"x2", {2, 2}},  {"sqrt", {2, 3}}, {"1/x", {2, 4}},
      {"SST", {3, 0}},  {"STO", {3, 1}},  {"RCL", {3, 2}}, {"SUM", {3, 3}},  {"y^x", {3, 4}},
      {"BST", {4, 0}},  {"EE", {4, 1}},   {"(", {4, 2}},   {")", {4, 3}},    {"/", {4, 4}},
      {"GTO", {5, 0}},  {"7", {5, 1}},    {"8", {5, 2}},   {"9", {5, 3}},    {"*", {5, 4}},
      {"SBR", {6, 0}},  {"4", {6, 1}},    {"5", {6, 2}},   {"6", {6, 3}},    {"-", {6, 4}},
      {"RST", {7, 0}},  {"1", {7, 1}},    {"2", {7, 2}},   {"3", {7, 3}},    {"+", {7, 4}},
      {"R/S", {8, 0}},  {"0", {8, 1}},    {".", {8, 2}},   {"+/-", {8, 3}},  {"=", {8, 4}},
      {"3rd", {1, 10}},
  };
  return places;
}

// The centre of a key in twips of the keyboard picture.
inline int KeyCentreX(int column) { return column == 10 ? 330 : 922 + 865 * column; }
inline int KeyCentreY(int row) { return 697 + 680 * row; }

class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() {
    host.k = &k;
    ClearKey(k);
    host.sleeps.clear();
  }

  // Clicks one key by name with the left button, or with the right one for "R:name".
  void Click(const std::string& name) {
    const bool right = name.rfind("R:", 0) == 0;
    const std::string key = right ? name.substr(2) : name;
    const auto it = KeyPlaces().find(key);
    ASSERT_NE(it, KeyPlaces().end()) << "no key named " << key;
    Picture1cMouseDown(k, right ? kRightButton : kLeftButton, 0, KeyCentreX(it->second.column),
                       KeyCentreY(it->second.row));
  }

  // Clicks keys separated by blanks; a number token ("12") clicks its digits.
  void Keys(const std::string& keys) {
    std::istringstream in(keys);
    std::string key;
    while (in >> key) {
      if (key.size() > 1 && key.find_first_not_of("0123456789") == std::string::npos) {
        for (char c : key) Click(std::string(1, c));
      } else {
        Click(key);
      }
    }
  }

  std::string Shown() const { return DisplayText(k); }
  const std::string& Prompt() const { return k.machine.display.Indicateur3.Caption; }
  const std::string& Layer() const { return k.machine.display.Indicateur1.Caption; }

  PacingHost host;
  Korva k{host};
};

}  // namespace korva::testing
