// Algebraic entry: precedence, parentheses, = and %.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "machine/aos.h"
#include "machine/display_text.h"
#include "machine/entry_mode.h"
#include "machine/machine_keys.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::Keys;
using Entries = std::vector<PendingOperation>;

// Types key sequences into a calculator on a fake host and checks what algebraic entry leaves
// behind. The table test reads the display text and the open parenthesis level, while the others
// look at the x register, the pending operations and the INV indicator. Each calculator keeps its
// pending operations in Pile, one list per parenthesis level, and an error shows as Timer1 running
// on the host. The last test moves from algebraic to RPN entry and back.
struct AosCase {
  const char* keys;
  const char* shown;
  int level;  // parenthesis level afterwards
};

TEST(Aos, EvaluatesWithPrecedenceAndParentheses) {
  const AosCase cases[] = {
      {"2 + 3 * 4 =", "14.", 0},
      {"2 * 3 + 4 =", "10.", 0},
      {"10 - 2 - 3 =", "5.", 0},
      {"2 ^ 3 ^ 2 =", "64.", 0},  // equal classes from left to right
      {"2 + 3 ^ 2 * 2 =", "20.", 0},
      {"8 INV ^ 3 =", "2.", 0},
      {"7 INV / 3 =", "1.", 0},
      {"7 +/- INV / 3 =", "2.", 0},  // the modulo takes the sign of the divisor
      {"7 INV / 3 +/- =", "-2.", 0},
      {"7 MOD 3 =", "1.", 0},
      {"2 * ( 3 + 4 ) =", "14.", 0},
      {"1 + ( ( 2 + 3 ) * 4 ) =", "21.", 0},
      {"1 + ( ( 2 + 3 =", "6.", 0},  // = closes every open level
      {"2 * ( 5 ) + 1 =", "11.", 0},
      {"2 * ( 3 + 4 )", "7.", 0},
      {"5 ) ", "5.", 0},  // ) with nothing open acts as =
      {"( 5 + 1 =", "6.", 0},  // ( with nothing pending does nothing
      {"2 + ( 3 +", "3.", 1},
      {". 1 + . 2 =", "0.3", 0},
      {"1 / 3 =", ".3333333333", 0},
      {"200 * 10 %", "20.", 0},
      {"200 * 10 % =", "4000.", 0},
      {"200 + 10 % =", "220.", 0},
      {"5 = %", "5.", 0},
  };
  for (const AosCase& c : cases) {
    // A new host and calculator for each row, so that neither operations left pending nor a
    // running error timer reaches the next sequence.
    testing::FakeHost host;
    Korva k(host);
    Keys(k, c.keys);
    EXPECT_EQ(DisplayText(k), c.shown) << c.keys;
    EXPECT_EQ(k.machine.ParenLevelOrNoLift, c.level) << c.keys;
    EXPECT_FALSE(host.TimerRunning(TimerId::Timer1)) << c.keys;
  }
}

TEST(Aos, PendingOperandsAreFifteenDigitValues) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, "2 + 3 +");
  // The second + reduces 2 + 3 to 5 before it queues itself, so one entry is pending, not two.
  EXPECT_EQ(k.machine.XRegister, 5);
  EXPECT_EQ(k.machine.Pile[0], (Entries{{5, AosOperator::Add}}));
  Keys(k, "4 =");
  EXPECT_EQ(k.machine.XRegister, 9);
  EXPECT_TRUE(k.machine.Pile[0].empty());

  // % only turns 10 into 10 percent of 200, which is 20; the multiplication stays pending until =.
  Keys(k, "200 * 10 %");
  EXPECT_EQ(k.machine.Pile[0], (Entries{{200, AosOperator::Multiply}}));

  Korva comma(host);
  comma.shell.DecimalSeparator = ',';
  // The point key is still written "." here, although the separator in use is a comma.
  Keys(comma, "2 . 5 * ( 1 . 5 +");
  EXPECT_EQ(comma.machine.Pile[0], (Entries{{2.5, AosOperator::Multiply}}));
  // The list index is the parenthesis level: 2.5 * waits in level 0 while 1.5 + waits in level 1.
  // The next keys close both: 1.5 + .5 is 2, times 2.5 is 5.
  EXPECT_EQ(comma.machine.Pile[1], (Entries{{1.5, AosOperator::Add}}));
  Keys(comma, ". 5 =");
  EXPECT_EQ(comma.machine.XRegister, 5);
}

TEST(Aos, OpensSevenLevelsAndRefusesAnEighth) {
  testing::FakeHost host;
  Korva k(host);
  // The leading 1 + is needed, because a parenthesis with nothing pending would open no level.
  Keys(k, "1 + ( ( ( ( ( ( (");
  EXPECT_EQ(k.machine.ParenLevelOrNoLift, 7);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
  Keys(k, "(");
  EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
  EXPECT_EQ(k.machine.XRegister, kErrorValue);
  // The refused parenthesis raises the error but leaves the seven open levels counted.
  EXPECT_EQ(k.machine.ParenLevelOrNoLift, 7);
}

TEST(Aos, InvIsSwitchedOffByOperatorsButNotByPercent) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, "2 + 5 INV %");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "INV");
  Keys(k, "=");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
}

TEST(Aos, ModuleProgramsEvaluateInAosAlsoInRpnMode) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.CalcMode = EntryMode::Rpn;
  k.machine.run.InModuleProgram = true;
  Keys(k, "2 + 3 * 4 =");
  EXPECT_EQ(k.machine.XRegister, 14);
}

TEST(EntryMode, SwitchingEmptiesThePendingOperationsAndResetsTheStack) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, "2 + ( 3 * 4");
  k.machine.TRegister = 1.5;
  // Setting the mode alone is not enough; ApplyEntryMode carries out the switch and must follow
  // it.
  k.machine.CalcMode = EntryMode::Rpn;
  ApplyEntryMode(k);
  for (const auto& level : k.machine.Pile) EXPECT_TRUE(level.empty());
  EXPECT_EQ(k.machine.ParenLevelOrNoLift, 1);  // the level is not reset
  // x (4) and t (1.5) become the two lowest stack places and the other four are zeroed.
  EXPECT_EQ(k.machine.PileRPN, (std::array<double, 6>{4, 1.5, 0, 0, 0, 0}));
  EXPECT_TRUE(k.machine.display.LabelRPN.Visible);

  k.machine.CalcMode = EntryMode::Aos;
  ApplyEntryMode(k);
  EXPECT_FALSE(k.machine.display.LabelRPN.Visible);
}

}  // namespace
}  // namespace korva
