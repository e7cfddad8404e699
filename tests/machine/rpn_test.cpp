// RPN entry: the lift rule, the operators, the rolls, LASTX, x<>y and the switch of modes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "machine/display_text.h"
#include "machine/entry_mode.h"
#include "machine/function_keys.h"
#include "machine/machine_keys.h"
#include "machine/number_text.h"
#include "machine/rpn_stack.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::Keys;
using Stack = std::array<std::string, 4>;  // X, Y, Z, T

// The mode field is set first because ApplyEntryMode is handed nothing but the calculator, so the
// wanted mode has to be in it already.
void StartRpn(Korva& k) {
  k.machine.CalcMode = EntryMode::Rpn;
  ApplyEntryMode(k);
}

// The stack as the texts of its values.
Stack StackOf(const Korva& k) {
  // PileRPN holds six numbers: the four levels from X at index 0 to T at index 3, then index 4,
  // which the operator tests expect to stay 0, and the last X at index 5.
  const auto& s = k.machine.PileRPN;
  return {NumberText(s[0]), NumberText(s[1]), NumberText(s[2]), NumberText(s[3])};
}

// Blanks separate the keys, and a number such as 200 is written as one word. The expected stack is
// given as texts, which the test also converts back to compare with the X and T registers.
struct RpnCase {
  const char* keys;  // "=" is ENTER, "(" DWN, ")" LTX
  Stack stack;
  const char* lastX;
};

TEST(Rpn, LiftsOperatesRollsAndRecallsLastX) {
  // In "5 = 3 = 4 +", ENTER copies X upwards and the next number overwrites the copy, giving 4, 3,
  // 5 before the addition; 3 + 4 then drops the stack to 7, 5. After an operator the next number
  // lifts instead, so "2 = 3 * 4 +" adds 4 to the 6. The percent case leaves 200 in Y, and -7 MOD
  // 3 gives 2, a remainder with the sign of the divisor.
  const RpnCase cases[] = {
      {"3 = 4 +", {"7", "0", "0", "0"}, "4"},
      {"5 = 3 = 4 +", {"7", "5", "0", "0"}, "4"},  // Y takes Z's old value
      {"10 = 3 -", {"7", "0", "0", "0"}, "3"},
      {"2 = 3 ^", {"8", "0", "0", "0"}, "3"},
      {"8 = 3 INV ^", {"2", "0", "0", "0"}, "3"},
      {"7 = 3 INV /", {"1", "0", "0", "0"}, "3"},  // the modulo
      {"7 +/- = 3 MOD", {"2", "0", "0", "0"}, "3"},
      {"200 = 10 %", {"20", "200", "0", "0"}, "10"},
      {"3 = = 4", {"4", "3", "3", "0"}, "0"},
      {"1 = 2 = 3 = 4", {"4", "3", "2", "1"}, "0"},
      {"1 = 2 = 3 = 4 (", {"3", "2", "1", "4"}, "0"},
      {"1 = 2 = 3 = 4 INV (", {"1", "4", "3", "2"}, "0"},
      {"2 = 3 * )", {"3", "6", "0", "0"}, "3"},
      {"2 = 3 * 4 +", {"10", "0", "0", "0"}, "4"},  // the result pushed by the next number
      {"2 = 3 * . 5 +", {"6.5", "0", "0", "0"}, "0.5"},  // so does one started with the point
  };
  for (const RpnCase& c : cases) {
    testing::FakeHost host;
    Korva k(host);
    StartRpn(k);
    Keys(k, c.keys);
    EXPECT_EQ(StackOf(k), c.stack) << c.keys;
    EXPECT_EQ(NumberText(k.machine.PileRPN[5]), c.lastX) << c.keys;
    EXPECT_EQ(k.machine.PileRPN[4], 0) << c.keys;
    // X and t are held outside the stack as well, so both copies must agree after the last key.
    EXPECT_EQ(k.machine.XRegister, NumberTextValue(c.stack[0]).value()) << c.keys;
    EXPECT_EQ(k.machine.TRegister, NumberTextValue(c.stack[1]).value()) << c.keys;  // t mirrors Y
    EXPECT_FALSE(host.TimerRunning(TimerId::Timer1)) << c.keys;
  }
}

// An error is seen through Timer1 running. After the division by zero X becomes kErrorValue, while
// Y keeps its 5 instead of being consumed as in a successful operation.
TEST(Rpn, ErrorsKeepTheStackAndSaveLastX) {
  testing::FakeHost host;
  Korva k(host);
  StartRpn(k);
  Keys(k, "5 = 0 /");
  EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
  EXPECT_EQ(k.machine.XRegister, kErrorValue);
  EXPECT_EQ(k.machine.PileRPN[1], 5);
  EXPECT_EQ(k.machine.PileRPN[5], 0);

  testing::FakeHost host2;
  Korva k2(host2);
  StartRpn(k2);
  // The NaN is planted straight into Y and the operator called without keys, to show that an
  // operand that is not a number ends in the error state too.
  k2.machine.PileRPN[1] = std::nan("");
  k2.machine.XRegister = 2;
  RpnApplyOperator(k2, "+");
  EXPECT_TRUE(host2.TimerRunning(TimerId::Timer1));
}

// The exchange turns X 2, Y 1 into X 1, Y 2 and ends the number entry. The 7 therefore neither
// extends the 1 nor overwrites it, but lifts it to Y and the 2 to Z.
TEST(Rpn, ExchangeSetsYAndTheNextDigitPushes) {
  testing::FakeHost host;
  Korva k(host);
  StartRpn(k);
  Keys(k, "1 = 2");
  ExchangeXTKey(k);
  EXPECT_EQ(StackOf(k), (Stack{"1", "2", "0", "0"}));
  EXPECT_EQ(k.machine.TRegister, 2);
  EXPECT_EQ(DisplayText(k), "1.");
  Keys(k, "7");
  EXPECT_EQ(StackOf(k), (Stack{"7", "1", "2", "0"}));
}

// Without StartRpn the calculator is in AOS. The 4 has just been keyed with nothing to end its
// entry, and must still reach t as a complete value.
TEST(Rpn, ExchangeInAosSwapsXAndT) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.TRegister = 2.5;
  Keys(k, "4");
  SetInv(k, true);
  ExchangeXTKey(k);
  EXPECT_EQ(k.machine.XRegister, 2.5);
  EXPECT_EQ(k.machine.TRegister, 4);
  EXPECT_EQ(DisplayText(k), "2.5");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "INV");  // INV is not its business
}

TEST(Rpn, SwitchBetweenAosAndRpn) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.XRegister = 3;
  k.machine.TRegister = 8;
  // A pending "2 +" is left on the AOS stack to show that the switch drops it, while X and t carry
  // over as X and Y of the RPN stack.
  k.machine.Pile[0] = {{2, AosOperator::Add}};
  SetKeyLayer(k, KeyLayer::Third);
  SwitchRpnAlgInstruction(k, "2A");
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Rpn);
  EXPECT_EQ(k.machine.PileRPN, (std::array<double, 6>{3, 8, 0, 0, 0, 0}));
  EXPECT_TRUE(k.machine.Pile[0].empty());
  EXPECT_EQ(k.machine.entryControls.mnu17.Caption, "Convention langage RPN [ALT W]");
  EXPECT_EQ(k.machine.entryControls.NumReg11.Caption, "Y");
  EXPECT_TRUE(k.machine.entryControls.ChgRPN[0].Visible);
  EXPECT_TRUE(k.machine.display.LabelRPN.Visible);
  EXPECT_EQ(k.instructions.mnemonics.MnemonicTable[95], "[E]");
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);

  // INV reverses the code: 2A selects RPN and INV 2A selects AOS, while 2B does the opposite. The
  // switch uses INV up, which the plain 2B at the end relies on.
  SetInv(k, true);
  SwitchRpnAlgInstruction(k, "2A");
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Aos);
  EXPECT_EQ(k.machine.entryControls.mnu17.Caption, "Convention langage AOS [ALT W]");
  EXPECT_EQ(k.machine.entryControls.NumReg11.Caption, "T");
  EXPECT_FALSE(k.machine.entryControls.ChgRPN[1].Visible);
  EXPECT_FALSE(k.machine.display.LabelRPN.Visible);
  EXPECT_EQ(k.instructions.mnemonics.MnemonicTable[95], "=  ");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");

  SetInv(k, true);
  SwitchRpnAlgInstruction(k, "2B");
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Rpn);
  k.keyboard.KeyCode = "2B";  // the code being executed, as the dispatch leaves it
  SwitchRpnAlgInstruction(k);
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Aos);
}

// CalcMode stays on RPN, but inside a module program the keys follow AOS: the multiplication goes
// first, 2 + 12 = 14, and "=" completes the sum instead of lifting. The RPN stack must remain
// untouched.
TEST(Rpn, ModuleProgramsRunInAos) {
  testing::FakeHost host;
  Korva k(host);
  StartRpn(k);
  k.machine.run.InModuleProgram = true;
  Keys(k, "2 + 3 * 4 =");
  EXPECT_EQ(DisplayText(k), "14.");
  EXPECT_EQ(StackOf(k), (Stack{"0", "0", "0", "0"}));
}

}  // namespace
}  // namespace korva
