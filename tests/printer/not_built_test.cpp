// Keys and program steps that reach the printer and the library programs, which are not
// built yet: each call is recorded under its routine's name, and only where a key or a
// step really reaches it.
#include <gtest/gtest.h>

#include <string>

#include "program/program_fixture.h"

namespace korva {
namespace {

class NotBuiltTest : public testing::ProgramTest {};

TEST_F(NotBuiltTest, KeysThatReachAPartNotBuiltAreRecorded) {
  const struct {
    const char* keys;
    const char* call;
  } cases[] = {
      {"PGM 0 3", "LibraryProgramCall"},        // a program of the plugged module
      {"OP 0 7", "OpPlotPointOnPaper"},
      {"OP 0 9", "OpCopyLibraryProgram"},
      {"2 0 OP 1 7", "PrintPartitionTable"},  // no partition 20: the table
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    k.notBuilt.calls.clear();
    Keys("CLR");
    Keys(c.keys);
    EXPECT_TRUE(k.notBuilt.Called(c.call));
  }
}

TEST_F(NotBuiltTest, AnOpOfTheMachineRecordsNothing) {
  Keys("CLR 5");
  k.notBuilt.calls.clear();
  Keys("OP 1 0");
  for (const std::string& call : k.notBuilt.calls) EXPECT_NE(call.rfind("Op", 0), 0u) << call;
  EXPECT_EQ(X(), 1);
}

TEST_F(NotBuiltTest, ARunReachesTheSameCallsAndLearnModeOnlyStoresTheSteps) {
  // Keyed in learn mode, OP 07 is a step, not a call.
  Keys("CP LRN OP 0 7 R/S LRN");
  EXPECT_FALSE(k.notBuilt.Called("OpPlotPointOnPaper"));

  Keys("RST R/S");
  EXPECT_TRUE(k.notBuilt.Called("OpPlotPointOnPaper"));
}

TEST_F(NotBuiltTest, LowerLayersReachTheLibraryAndThePanelsThroughTheirHooks) {
  ASSERT_NE(k.hooks.LibraryProgramCall, nullptr);
  k.hooks.LibraryProgramCall(k, "PGM", 3);
  EXPECT_TRUE(k.notBuilt.Called("LibraryProgramCall"));
  CallHook(k.hooks.RefreshRegisterPanel, k);
  EXPECT_TRUE(k.program.registerPanel.TraceReg.Visible);
}

}  // namespace
}  // namespace korva
