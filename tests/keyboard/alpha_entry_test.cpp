// Leaving the alphanumeric mode: INV gives the calculator back, CLR empties the text, and a
// branch waiting for an alphanumeric label waits again for an ordinary one.
#include "keyboard/alpha_entry.h"

#include "keyboard_fixture.h"

namespace korva {
namespace {

using testing::KeyboardTest;

TEST_F(KeyboardTest, InvLeavesTheAlphaModeAndTheKeysWorkAgain) {
  k.skins.Picture4.Visible = true;
  Keys("1 2");
  Keys("2nd 2nd INV");
  ASSERT_TRUE(k.keyboard.AlphaMode);
  Keys("INV");
  EXPECT_FALSE(k.keyboard.AlphaMode);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
  EXPECT_EQ(Prompt(), "");
  EXPECT_EQ(Layer(), "");
  EXPECT_TRUE(k.skins.Picture4.Visible);
  EXPECT_FALSE(k.keyboard.ThirdKeyHiddenForAlpha);
  EXPECT_EQ(Shown(), "12.");
  // The calculator takes its keys again.
  Keys("+ 3 =");
  EXPECT_DOUBLE_EQ(k.machine.XRegister, 15);
  EXPECT_EQ(Shown(), "15.");
}

TEST_F(KeyboardTest, ClrInTheAlphaModeEmptiesTheRegister) {
  k.keyboard.AlphaRegister = "HELLO     ";
  Keys("2nd 2nd INV");
  ASSERT_EQ(Prompt(), "HELLO     ");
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

}  // namespace
}  // namespace korva
