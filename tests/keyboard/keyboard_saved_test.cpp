// The keyboard's saved state: the alphanumeric register comes back, and the alphanumeric
// mode's prompt shows it.
#include "keyboard/keyboard_saved.h"

#include "keyboard_fixture.h"

namespace korva::testing {
namespace {

TEST_F(KeyboardTest, RestoreGivesBackTheAlphaRegisterAndItsPrompt) {
  k.keyboard.AlphaRegister = "HELLO     ";
  const KeyboardSaved saved = SaveKeyboardState(k);

  k.keyboard.AlphaRegister = std::string(10, ' ');
  Keys("2nd 2nd INV");
  ASSERT_TRUE(k.keyboard.AlphaMode);
  ASSERT_EQ(Prompt(), "");

  const auto display = k.changes.Of(View::Display);
  RestoreKeyboardState(k, saved);
  EXPECT_EQ(k.keyboard.AlphaRegister, "HELLO     ");
  EXPECT_EQ(Prompt(), "HELLO     ");
  EXPECT_NE(k.changes.Of(View::Display), display);
}

}  // namespace
}  // namespace korva::testing
