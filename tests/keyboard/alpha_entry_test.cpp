// The alphanumeric mode: the keys type into the alphanumeric register, INV gives the
// calculator back or, in learn mode, stores the text as text steps, and a branch waiting for
// its label takes a two-character name.
#include "keyboard/alpha_entry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_fixture.h"
#include "program/program_fixture.h"

namespace korva {
namespace {

using testing::KeyboardTest;
using Steps = std::vector<std::string>;

// The keys that type each character, by the names of the calculator's keys.
const std::map<char, std::string>& TypingKeys() {
  static const std::map<char, std::string> keys = {
      {'A', "A"},      {'B', "B"},      {'C', "C"},      {'D', "D"},      {'E', "E"},
      {'_', "lnx"},    {'F', "x<>t"},   {'G', "x2"},     {'H', "sqrt"},   {'I', "STO"},
      {'J', "RCL"},    {'K', "SUM"},    {'{', "BST"},    {'L', "EE"},     {'M', "("},
      {'N', ")"},      {'}', "/"},      {'?', "GTO"},    {'O', "7"},      {'P', "8"},
      {'Q', "9"},      {'\\', "*"},    {'!', "SBR"},    {'R', "4"},      {'S', "5"},
      {'T', "6"},      {'^', "-"},      {'$', "RST"},    {'U', "1"},      {'V', "2"},
      {'W', "3"},      {'#', "+"},      {'@', "R/S"},    {'X', "0"},      {'Y', "."},
      {'Z', "+/-"},    {':', "="},      {'(', "2nd ("},  {')', "2nd )"},  {'/', "2nd /"},
      {'7', "2nd 7"},  {'8', "2nd 8"},  {'9', "2nd 9"},  {'*', "2nd *"},  {'4', "2nd 4"},
      {'5', "2nd 5"},  {'6', "2nd 6"},  {'-', "2nd -"},  {'1', "2nd 1"},  {'2', "2nd 2"},
      {'3', "2nd 3"},  {'+', "2nd +"},  {'0', "2nd 0"},  {'.', "2nd ."},  {'=', "2nd ="},
  };
  return keys;
}

// The key names that type `text`.
std::string TypingOf(std::string_view text) {
  std::string keys;
  for (char c : text) keys += TypingKeys().at(c) + " ";
  return keys;
}

class AlphaTest : public testing::ProgramTest {
 protected:
  void Type(std::string_view text) { Keys(TypingOf(text)); }
  std::string Prompt() const { return k.machine.display.Indicateur3.Caption; }
  std::string Register() const { return k.keyboard.AlphaRegister; }
};

// (How the keyboard picture comes back is the overlays' test.)
TEST_F(KeyboardTest, InvLeavesTheAlphaModeAndTheKeysWorkAgain) {
  Keys("1 2");
  Keys("2nd 2nd INV");
  ASSERT_TRUE(k.keyboard.AlphaMode);
  Keys("INV");
  EXPECT_FALSE(k.keyboard.AlphaMode);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
  EXPECT_EQ(Prompt(), "");
  EXPECT_EQ(Layer(), "");
  EXPECT_EQ(Shown(), "12.");
  // The calculator takes its keys again.
  Keys("+ 3 =");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 15);
  EXPECT_EQ(Shown(), "15.");
}

TEST_F(KeyboardTest, ClrInTheAlphaModeEmptiesTheRegister) {
  k.keyboard.AlphaRegister = "HELLO     ";
  Keys("2nd 2nd INV");
  ASSERT_EQ(Prompt(), "HELLO");
  Keys("CLR");
  EXPECT_TRUE(k.keyboard.AlphaMode);
  EXPECT_EQ(k.keyboard.AlphaRegister, std::string(10, ' '));
  EXPECT_EQ(Prompt(), "");
  EXPECT_EQ(Shown(), "");
  // The register keeps its (empty) text after the mode ends; the display shows x again.
  Keys("INV");
  EXPECT_FALSE(k.keyboard.AlphaMode);
  EXPECT_EQ(k.keyboard.AlphaRegister, std::string(10, ' '));
  EXPECT_EQ(Shown(), "0.");
}

TEST_F(KeyboardTest, InvInLearnModeLeavesTheAlphaMode) {
  Keys("LRN 2nd 2nd INV");
  ASSERT_TRUE(k.keyboard.AlphaMode);
  Keys("INV");
  EXPECT_FALSE(k.keyboard.AlphaMode);
  EXPECT_TRUE(k.keyboard.LrnMode);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
}

TEST_F(KeyboardTest, InvWithNoLabelNameLetsTheBranchWaitForAnOrdinaryLabel) {
  for (const char* branch : {"GTO", "SBR"}) {
    SCOPED_TRACE(branch);
    ClearKey(k);
    Keys(branch);
    Keys("2nd 2nd INV");
    ASSERT_TRUE(k.keyboard.AlphaMode);
    Keys("INV");
    EXPECT_FALSE(k.keyboard.AlphaMode);
    EXPECT_EQ(Prompt(), std::string(branch) + " ___");
    EXPECT_EQ(k.instructions.pending.PendingAddressArg, 1);
  }
  // The branch completes with an ordinary address.
  ClearKey(k);
  Keys("GTO 2nd 2nd INV INV 0 0 5");
  EXPECT_EQ(k.program.ProgramPointer, 5);
  EXPECT_EQ(Prompt(), "");
}

TEST_F(AlphaTest, EveryKeyTypesItsCharacter) {
  const std::string all = "ABCDE_FGHIJK{LMN}?OPQ\\!RST^$UVW#@XYZ:()/789*456-123+0.=";
  ASSERT_EQ(all.size(), TypingKeys().size());
  Keys("2nd 2nd INV");
  for (std::size_t i = 0; i < all.size(); i += 10) {
    const std::string chunk = all.substr(i, 10);
    SCOPED_TRACE(chunk);
    Keys("CLR");
    Type(chunk);
    EXPECT_EQ(Register(), FixedText(chunk, 10));
    EXPECT_EQ(Prompt(), chunk);
    EXPECT_EQ(k.machine.display.Indicateur1.Caption, "");
  }
}

TEST_F(AlphaTest, TypingShowsTheTextAndKeepsTheLastTenCharacters) {
  Keys("2nd 2nd INV");
  Type("HELLO");
  EXPECT_EQ(Shown(), "HELLO");
  EXPECT_EQ(Prompt(), "HELLO");
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "Alpha");

  // 2nd shows on its lamp and gives one key its 2nd layer; a key with no character on that
  // layer types nothing and the layer is gone after it.
  Keys("2nd");
  EXPECT_EQ(k.machine.display.Indicateur1.Caption, "2nd");
  Keys("7");
  EXPECT_EQ(Prompt(), "HELLO7");
  Keys("2nd A");
  EXPECT_EQ(Prompt(), "HELLO7");
  EXPECT_EQ(k.machine.display.Indicateur1.Caption, "");
  Keys("7");
  EXPECT_EQ(Prompt(), "HELLO7O");

  // An eleventh character pushes out the first.
  Type("ABCD");
  EXPECT_EQ(Prompt(), "ELLO7OABCD");
  EXPECT_EQ(Register(), "ELLO7OABCD");
  EXPECT_EQ(Shown(), "ELLO7OABCD");

  // CE removes the last character, and does nothing more on an empty text.
  Keys("CE CE");
  EXPECT_EQ(Register(), "ELLO7OAB  ");
  Keys("CLR CE");
  EXPECT_EQ(Register(), std::string(10, ' '));
  EXPECT_EQ(Prompt(), "");

  // The register keeps the text when the mode ends; x comes back.
  Keys("CLR");
  Type("AB_C");
  Keys("INV");
  EXPECT_FALSE(k.keyboard.AlphaMode);
  EXPECT_EQ(Register(), "AB_C      ");
  EXPECT_EQ(Shown(), "0.");
  // Started again, the mode goes on from the register's text.
  Keys("2nd 2nd INV");
  Type("D");
  EXPECT_EQ(Register(), "AB_CD     ");
}

TEST_F(AlphaTest, InLearnModeTheTextBecomesTextSteps) {
  Keys("CP LRN 2nd 2nd INV");
  Type("HELLO");
  Keys("INV");
  EXPECT_FALSE(k.keyboard.AlphaMode);
  EXPECT_TRUE(k.keyboard.LrnMode);
  EXPECT_EQ(Codes(0, 3), (Steps{"_H", "EL", "LO", "0"}));
  EXPECT_EQ(Mnemonic(0), "~_H");
  EXPECT_EQ(Mnemonic(1), "~EL");
  EXPECT_EQ(Mnemonic(2), "~LO");
  EXPECT_EQ(k.program.ProgramPointer, 3);
  EXPECT_EQ(k.program.area.UserLastStep, 2);
  EXPECT_EQ(k.program.listing.Lines.at(1), "001  EL  ~EL");
  // The learn display is back, on the step after the text.
  EXPECT_EQ(Shown(), "003 00");

  // The keys after it are steps again; an emptied text writes none.
  Keys("R/S 2nd 2nd INV CLR INV");
  EXPECT_EQ(Codes(3, 4), (Steps{"91", "0"}));
  EXPECT_EQ(k.program.ProgramPointer, 4);
}

TEST_F(AlphaTest, TextStepsStopAtTheLastStepOfThePartition) {
  struct Case {
    int lastProgramStep;
    int pointer;
    const char* text;
    Steps written;  // from the pointer to one past the last step
    int pointerAfter;
  };
  const Case cases[] = {
      {4, 3, "ABCDEF", {"AB", "CD", "0"}, 5},  // the pair after the last step is dropped
      {4, 5, "AB", {"0"}, 5},                  // the pointer already past it: nothing
      {999, 998, "ABCDEF", {"AB", "CD", "0"}, 999},  // the module area stays untouched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" at ") + std::to_string(c.pointer));
    ClearProgramSteps(k, 0, kLastStep);
    k.keyboard.AlphaRegister = std::string(10, ' ');
    k.program.partition.LastProgramStep = c.lastProgramStep;
    Keys("LRN");
    k.program.ProgramPointer = c.pointer;
    Keys("2nd 2nd INV");
    Type(c.text);
    Keys("INV");
    EXPECT_EQ(Codes(c.pointer, c.pointer + static_cast<int>(c.written.size()) - 1), c.written);
    EXPECT_EQ(k.program.ProgramPointer, c.pointerAfter);
    Keys("LRN");
  }
}

TEST_F(AlphaTest, ATwoCharacterNameCompletesABranch) {
  Program("LBL 2nd 2nd INV A B INV 5 INV SBR R/S LBL 2nd 2nd INV CLR C INV 7 INV SBR");
  ASSERT_EQ(Codes(0, 2), (Steps{"76", "AB", "5"}));
  ASSERT_EQ(Mnemonic(6), "~_C");

  const std::string typedBefore = Register();
  Keys("GTO 2nd 2nd INV");
  EXPECT_EQ(Prompt(), "GTO ~__");
  Type("ABC");
  EXPECT_EQ(Prompt(), "GTO ~BC");  // a third character pushes out the first
  Keys("CE");
  EXPECT_EQ(Prompt(), "GTO ~B");
  Keys("CLR");
  EXPECT_EQ(Prompt(), "GTO ~__");
  Type("AB");
  EXPECT_EQ(Prompt(), "GTO ~AB");
  EXPECT_EQ(Register(), typedBefore);  // the register is not typed into
  Keys("INV");
  EXPECT_FALSE(k.keyboard.AlphaMode);
  EXPECT_EQ(k.program.ProgramPointer, 2);
  EXPECT_EQ(Prompt(), "");

  // SBR runs the subroutine of the name.
  Keys("CLR SBR 2nd 2nd INV");
  Type("_C");
  Keys("INV");
  EXPECT_DOUBLE_EQ(X(), 7);

  // A name no label has is a calculator error.
  Keys("CLR GTO 2nd 2nd INV");
  Type("ZZ");
  Keys("INV");
  EXPECT_TRUE(Blinking());
  EXPECT_FALSE(k.keyboard.AlphaMode);
}

}  // namespace
}  // namespace korva
