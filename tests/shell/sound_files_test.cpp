// The event sounds made at build time lie beside the program as valid PCM wave files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "config/sounds.h"
#include "support/test_files.h"

namespace korva {
namespace {

std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

TEST(SoundFiles, EachSlotsDefaultIsAShortPcmWave) {
  for (const char* name : kDefaultSoundFiles) {
    SCOPED_TRACE(name);
    const std::string b = testing::ReadFile(std::filesystem::path(KORVA_PROGRAM_DIR) / name);
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(b, 16, 4), 16u);  // the PCM format block
    EXPECT_EQ(Le(b, 20, 2), 1u);   // PCM
    const std::uint32_t channels = Le(b, 22, 2), rate = Le(b, 24, 4), bits = Le(b, 34, 2);
    EXPECT_EQ(channels, 1u);
    EXPECT_EQ(bits, 16u);
    EXPECT_EQ(Le(b, 28, 4), rate * channels * bits / 8);
    EXPECT_EQ(b.substr(36, 4), "data");
    const std::uint32_t data = Le(b, 40, 4);
    EXPECT_EQ(data, b.size() - 44);
    // Heard, and short: under half a second.
    EXPECT_GT(data, 0u);
    EXPECT_LT(data, rate * 2 / 2);
    bool sounds = false;
    for (std::size_t i = 44; i + 1 < b.size(); i += 2) sounds = sounds || Le(b, i, 2) != 0;
    EXPECT_TRUE(sounds);
  }
}

}  // namespace
}  // namespace korva
