// The config subsystem's saved state: the temporary-folder mode and the printer picture
// come back, and the folder follows the mode.
#include "config/config_saved.h"

#include "config/settings_store.h"
#include "config_fixture.h"

namespace korva::testing {
namespace {

class ConfigSavedTest : public ConfigTest {};

TEST_F(ConfigSavedTest, RestoreGivesBackTheModeItsFolderAndThePrinterPicture) {
  WriteFile(LocalIni(), "[Special]\r\nTempDir=Local\r\n");
  ResolveTempFolder(k);
  k.config.PrinterPaperImage = "blue.bmp";
  const std::string folder = k.config.TempFolder;
  ASSERT_EQ(folder, (data / "TempDir").string());
  const ConfigSaved saved = SaveConfigState(k);

  WriteFile(LocalIni(), "[Special]\r\nTempDir=\r\n");
  ResolveTempFolder(k);
  k.config.PrinterPaperImage = "classic.bmp";
  ASSERT_NE(k.config.TempFolder, folder);

  const auto face = k.changes.Of(View::Face);
  RestoreConfigState(k, saved);
  EXPECT_EQ(k.config.TempDirMode, TempFolderMode::Local);
  EXPECT_EQ(k.config.TempFolder, folder);
  EXPECT_EQ(k.config.PrinterPaperImage, "blue.bmp");
  EXPECT_NE(k.changes.Of(View::Face), face);

  // And back to the private folder.
  ConfigSaved privateMode = saved;
  privateMode.TempDirMode = TempFolderMode::Private;
  RestoreConfigState(k, privateMode);
  EXPECT_EQ(k.config.TempFolder, (runtime / "korva").string());
}

}  // namespace
}  // namespace korva::testing
