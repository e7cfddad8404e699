// The wait window: shown and hidden through the host with its timer, the frames w1..w8 and
// w1 again on the timer's ticks, each unpacked from korva.img once, and a frame that cannot
// be had showing the plain background.
#include "shell/wait_window.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/config_fixture.h"
#include "core/korva.h"
#include "shell/timers.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class WaitWindowTest : public testing::ConfigTest {
 protected:
  WaitWindowTest() {
    unpacked = root / "unpacked";
    fs::create_directories(unpacked);
    k.config.TempFolder = unpacked.string();
  }
  // korva.img in the program folder with the frames given.
  void PackFrames(const std::vector<int>& frames) {
    std::vector<std::pair<std::string, std::string>> members;
    for (int f : frames) members.emplace_back(WaitFrameName(f), "frame " + std::to_string(f));
    testing::MakeZip(program / "korva.img", members);
  }
  void Tick() {
    ASSERT_TRUE(host.TimerRunning(TimerId::EcranWait));
    OnTimerTick(k, TimerId::EcranWait);
  }
  std::string Unpacked(int frame) const { return (unpacked / WaitFrameName(frame)).string(); }

  fs::path unpacked;
};

TEST_F(WaitWindowTest, TheFramesRunFromW1ToW8AndAgain) {
  PackFrames({1, 2, 3, 4, 5, 6, 7, 8});
  ShowWaitWindow(k);
  EXPECT_TRUE(host.waitWindowShown);
  EXPECT_EQ(host.timers.at(TimerId::EcranWait), 200);
  ASSERT_EQ(host.waitFrames, std::vector<std::string>{""});  // the plain background at first
  host.waitFrames.clear();
  for (int i = 0; i < 9; ++i) Tick();
  std::vector<std::string> expected;
  for (int f : {1, 2, 3, 4, 5, 6, 7, 8, 1}) expected.push_back(Unpacked(f));
  EXPECT_EQ(host.waitFrames, expected);
  EXPECT_EQ(testing::ReadFile(Unpacked(8)), "frame 8");
  EXPECT_EQ(k.shell.wait.Frame, 1);

  CloseWaitWindow(k);
  EXPECT_FALSE(host.waitWindowShown);
  EXPECT_FALSE(host.TimerRunning(TimerId::EcranWait));
}

// A frame already in the temporary folder is shown as it is there.
TEST_F(WaitWindowTest, AFrameAlreadyUnpackedIsNotUnpackedAgain) {
  PackFrames({1, 2});
  testing::WriteFile(Unpacked(1), "mine");
  ShowWaitWindow(k);
  Tick();
  Tick();
  EXPECT_EQ(testing::ReadFile(Unpacked(1)), "mine");
  EXPECT_EQ(testing::ReadFile(Unpacked(2)), "frame 2");
}

TEST_F(WaitWindowTest, AFrameThatCannotBeHadShowsThePlainBackground) {
  PackFrames({1});
  ShowWaitWindow(k);
  Tick();
  Tick();  // w2 is not in the archive
  EXPECT_EQ(host.waitFrames, (std::vector<std::string>{"", Unpacked(1), ""}));
  // Nowhere to unpack to: the background too, and the counter still moves on.
  k.config.TempFolder.clear();
  Tick();
  EXPECT_EQ(host.waitFrames.back(), "");
  EXPECT_EQ(k.shell.wait.Frame, 3);
}

// The counter belongs to the window for the whole run: shown again, it goes on; a tick
// that comes after the close shows nothing.
TEST_F(WaitWindowTest, ShownAgainTheAnimationGoesOnWhereItStopped) {
  PackFrames({1, 2, 3, 4, 5, 6, 7, 8});
  ShowWaitWindow(k);
  Tick();
  Tick();
  CloseWaitWindow(k);
  host.waitFrames.clear();
  OnTimerTick(k, TimerId::EcranWait);
  EXPECT_TRUE(host.waitFrames.empty());
  ShowWaitWindow(k);
  ShowWaitWindow(k);  // already shown: nothing more
  Tick();
  EXPECT_EQ(host.waitFrames, (std::vector<std::string>{"", Unpacked(3)}));
}

}  // namespace
}  // namespace korva
