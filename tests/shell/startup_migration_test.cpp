// Start-up brings an older settings file to the current keys before it reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/config_fixture.h"
#include "core/korva.h"
#include "shell/startup.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class StartUpMigrationTest : public testing::ConfigTest {
 protected:
  void SetUp() override {
    fs::copy_file(fs::path(KORVA_PROGRAM_DIR) / "korva.img", program / "korva.img");
    k.config.DataFolder.clear();
  }
};

TEST_F(StartUpMigrationTest, OldKeysAreMovedBeforeTheSettingsAreRead) {
  testing::WriteFile(program / "korva.ini", "[Parametres]\r\nTempo=250\r\nPause=40\r\n");
  FormLoad(k, {});
  EXPECT_EQ(k.shell.TempoMs, 250);
  EXPECT_EQ(k.program.PauseMs, 40);
  // The settings load then adds what it fills in itself (the paper picture).
  const std::string migrated = "[Parametres]\r\nPause=40\r\n\r\n[Special]\r\nTempo=250\r\n";
  EXPECT_EQ(testing::ReadFile(program / "korva.ini").substr(0, migrated.size()), migrated);
}

}  // namespace
}  // namespace korva
