// SHIFT ALT I and the SHIFT ALT menu's item 13 show the special parameters form as a
// secondary window, and nothing in learn mode.
#include <gtest/gtest.h>

#include "core/korva.h"
#include "shell/special_parameters_command.h"
#include "shell/window_commands.h"
#include "shell/window_layout.h"
#include "support/fake_host.h"

namespace korva {
namespace {

TEST(SpecialParametersCommandTest, TheKeyAndTheMenuItemShowTheFormOutsideLearnMode) {
  testing::FakeHost host;
  Korva k{host};
  const WindowCommand* command = FindCommand(ShiftAltCommands(), "I");
  ASSERT_NE(command, nullptr);
  host.timers[TimerId::Timer1] = 500;
  ChildForm during = ChildForm::None;
  host.onShowSpecialParameters = [&] { during = k.shell.menus.OpenChildForm; };

  RunWindowCommand(k, *command);
  EXPECT_EQ(host.specialParametersShown, 1);
  EXPECT_EQ(during, ChildForm::Specini);
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));  // the error blink stops
  EXPECT_FALSE(k.notBuilt.Called("Alt_I_SPEC"));

  RunShiftAltMenuItem(k, 13);
  EXPECT_EQ(host.specialParametersShown, 2);

  k.keyboard.LrnMode = true;
  RunWindowCommand(k, *command);
  RunShiftAltMenuItem(k, 13);
  EXPECT_EQ(host.specialParametersShown, 2);
}

}  // namespace
}  // namespace korva
