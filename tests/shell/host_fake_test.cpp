// The test host never waits: its clock moves only by the sleeps the core asks for, and
// its timers run only when a test fires them.
#include <gtest/gtest.h>

#include "core/korva.h"
#include "shell/timers.h"
#include "support/fake_host.h"

namespace korva {
namespace {

TEST(FakeHost, ClockMovesOnlyBySleeps) {
  testing::FakeHost host;
  Korva k(host);
  EXPECT_EQ(k.host.NowMs(), 0);
  k.host.SleepMs(500);
  k.host.SleepMs(250);
  EXPECT_EQ(k.host.NowMs(), 750);
  EXPECT_EQ(host.sleeps, (std::vector<int>{500, 250}));
}

TEST(FakeHost, TwoCalculatorsShareNothing) {
  testing::FakeHost a, b;
  Korva ka(a), kb(b);
  ka.machine.display.D[3].Glyph = 7;
  EXPECT_NE(ka.machine.display, kb.machine.display);
  a.StartTimer(TimerId::Timer1, 100);
  EXPECT_TRUE(a.TimerRunning(TimerId::Timer1));
  EXPECT_FALSE(b.TimerRunning(TimerId::Timer1));
  OnTimerTick(ka, TimerId::Timer1);  // a tick with nothing to blink does nothing harmful
}

}  // namespace
}  // namespace korva
