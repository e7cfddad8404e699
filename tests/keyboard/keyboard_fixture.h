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
#include "core/korva.h"
#include "support/fake_host.h"
#include "support/key_names.h"

namespace korva::testing {

// A fake host that notes the prompt label and the waiting instruction's name each time the calculator
// waits with something new on them.
class PacingHost : public FakeHost {
 public:
  void SleepMs(int ms) override {
    if (k) {
      const Shown now{k->machine.display.Indicateur3.Caption, PendingName(k->instructions.pending.Waiting)};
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
    const auto it = KeyNames().find(key);
    ASSERT_NE(it, KeyNames().end()) << "no key named " << key;
    ASSERT_EQ(it->second.ShiftState, 0) << key << " is not a key's primary name";
    PressKeyboardAt(k, right ? kRightButton : kLeftButton, 0, KeyCentreX(it->second.KeyColumn),
                       KeyCentreY(it->second.KeyRow));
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
