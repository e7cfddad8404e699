// Keys and program steps that reach the printer and the library programs, which are not
// built yet: each call is recorded under its routine's name, and only where a key or a
// step really reaches it.
#include <gtest/gtest.h>

#include <string>

#include "program/program_fixture.h"

namespace korva {
namespace {

class NotBuiltTest : public testing::ProgramTest {};

TEST_F(NotBuiltTest, AnOpOfTheMachineRecordsNothing) {
  Keys("CLR 5");
  k.notBuilt.calls.clear();
  Keys("OP 1 0");
  for (const std::string& call : k.notBuilt.calls) EXPECT_NE(call.rfind("Op", 0), 0u) << call;
  EXPECT_EQ(X(), 1);
}

TEST_F(NotBuiltTest, ARunReachesTheSameCallsAndLearnModeOnlyStoresTheSteps) {
  // Keyed in learn mode, PGM 00 is a step, not a call: the documentation stays.
  Keys("CP");
  k.skins.Etiq.Visible = true;
  Keys("LRN PGM 0 0 R/S LRN");
  EXPECT_TRUE(k.skins.Etiq.Visible);

  Keys("RST R/S");  // run, it leaves the library program and resets the documentation
  EXPECT_FALSE(k.skins.Etiq.Visible);
}

TEST_F(NotBuiltTest, LowerLayersReachTheLibraryAndThePanelsThroughTheirHooks) {
  ASSERT_NE(k.hooks.LibraryProgramCall, nullptr);
  k.skins.Etiq.Visible = true;
  k.hooks.LibraryProgramCall(k, "PGM", 0);  // leaving the library program resets the documentation
  EXPECT_FALSE(k.skins.Etiq.Visible);
  CallHook(k.hooks.RefreshRegisterPanel, k);
  EXPECT_TRUE(k.program.registerPanel.TraceReg.Visible);
}

}  // namespace
}  // namespace korva
