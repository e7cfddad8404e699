// Every change of what the display or the register panel shows is told: a key action that
// changes it moves its view's change counter, so the window repaints without comparing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "machine/calculator_error.h"
#include "machine_keys.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::Keys;

struct ToldCase {
  const char* name;
  const char* before;  // keys pressed first, not counted
  std::function<void(Korva&)> action;
  bool registers;  // the register panel changes as well
};

std::function<void(Korva&)> Press(const char* keys) {
  return [keys](Korva& k) { Keys(k, keys); };
}

TEST(ToldViews, EachKeyActionMovesTheDisplayCounter) {
  const ToldCase cases[] = {
      {"digit", "", Press("5"), false},
      {"second digit", "5", Press("7"), false},
      {"decimal point", "5", Press("."), false},
      {"change sign", "5", Press("+/-"), false},
      {"plus", "2", Press("+"), false},
      {"equals", "2 + 3", Press("="), false},
      {"EE", "2", Press("EE"), false},
      {"exponent digit", "2 EE", Press("3"), false},
      {"ENG", "2", Press("ENG"), false},
      {"FIX", "2", Press("FIX:2"), false},
      {"RAD", "", Press("RAD"), false},
      {"GRD", "RAD", Press("GRD"), false},
      {"INV", "", Press("INV"), false},
      {"function", "3", Press("X2"), false},
      {"CE", "12", Press("CE"), false},
      {"CLR", "12 +", Press("CLR"), false},
      {"1/0 error", "1 / 0", Press("="), false},
      {"blink tick", "1 / 0 =", [](Korva& k) { BlinkTick(k); }, false},
      {"STO", "5", Press("STO:05"), true},
      {"SUM", "5", Press("SUM:05"), true},
      {"CMS", "5 STO:05", Press("CMS"), true},
  };
  for (const ToldCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FakeHost host;
    Korva k(host);
    Keys(k, c.before);
    const auto display = k.changes.Of(View::Display);
    const auto registers = k.changes.Of(View::Registers);
    c.action(k);
    EXPECT_NE(k.changes.Of(View::Display), display);
    if (c.registers) { EXPECT_NE(k.changes.Of(View::Registers), registers); }
  }
}

}  // namespace
}  // namespace korva
