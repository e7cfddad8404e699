// User input never runs in the middle of another key: a click that arrives while the
// calculator waits or rebuilds is held until the key in progress has returned; only a
// running program lets input in (R/S, and a close of the window).
#include <gtest/gtest.h>

#include <string>

#include "machine/registers.h"
#include "program/program_fixture.h"
#include "shell/closing.h"

namespace korva {
namespace {

class ReentryTest : public testing::ProgramTest {
 protected:
  // The next time the core lets events run and `when` holds, the user clicks a key.
  void ClickDuringWait(const std::string& key, std::function<bool()> when) {
    host.onProcessEvents = [this, key, when, queued = false]() mutable {
      if (queued || !when()) return;
      queued = true;
      host.QueueInput([this, key] { Press(key); });
    };
  }
  double Reg(int r) const { return ReadDataRegister(k, r); }
};

TEST_F(ReentryTest, AClickDuringThePromptWaitIsKeyedAfterTheInstruction) {
  Keys("7 STO 0");
  // The prompt is complete and shown for a while before STO runs.
  ClickDuringWait("3", [this] { return !host.sleeps.empty(); });
  Press("5");
  EXPECT_EQ(Reg(5), 7);
  ASSERT_EQ(host.heldInput.size(), 1u);
  EXPECT_EQ(Shown(), "7.");

  host.DeliverHeldInput();
  EXPECT_EQ(Reg(5), 7);
  EXPECT_EQ(Shown(), "3");
}

TEST_F(ReentryTest, AKeyDuringTheListingRebuildIsStoredAtTheNextStep) {
  Keys("CP LRN");
  ASSERT_TRUE(k.program.ExtendedLrn);
  // The 1 is stored at step 0 and the listing is being rebuilt: the pointer has not moved.
  ClickDuringWait("2", [this] { return Codes(0, 0)[0] == "1" && k.program.ProgramPointer == 0; });
  Press("1");
  ASSERT_EQ(host.heldInput.size(), 1u);
  host.DeliverHeldInput();
  host.onProcessEvents = nullptr;
  EXPECT_EQ(Codes(0, 1), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(k.program.ProgramPointer, 2);
}

TEST_F(ReentryTest, ClosingDuringARunEndsTheRun) {
  Program("LBL A 1 SUM 0 1 GTO A");
  host.onPollRunInput = [this, polls = 0]() mutable {
    if (++polls == 20) host.QueueInput([this] { StopRunForClose(k); });
  };
  Keys("A");
  EXPECT_TRUE(host.heldInput.empty());
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_TRUE(k.shell.CloseRequested);
  EXPECT_GT(Reg(1), 0);
  EXPECT_LT(k.program.ProgramPointer, 7);

  // Closing when nothing runs starts nothing.
  const double counted = Reg(1);
  StopRunForClose(k);
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_EQ(Reg(1), counted);
}

}  // namespace
}  // namespace korva
