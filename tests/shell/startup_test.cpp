// Start-up: the command line, and a whole first start in a throw-away desktop with the
// real resource archive beside the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "config/paths.h"
#include "machine/display_text.h"
#include "core/korva.h"
#include "shell/startup.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

TEST(CommandLine, SwitchesAndProgramFile) {
  using W = WindowWidth;
  using H = ScreenHeight;
  using Args = std::vector<std::string>;
  struct Case {
    Args args;
    std::optional<W> width;
    std::optional<H> height;
    const char* model;
    bool minimised;
    const char* file;
  };
  const Case cases[] = {
      {{}, {}, {}, "", false, ""},
      // Switches alone open no file, in either letter case.
      {{"/w2", "/h1"}, W::CalculatorOnly, H::H680, "", false, ""},
      {{"/h0"}, {}, H::H600, "", false, ""},
      {{"/TI58", "/i"}, {}, {}, "8", true, ""},
      // The first switch of a kind counts; the later one is dropped, not taken as a file.
      {{"/ti59", "/TI58"}, {}, {}, "9", false, ""},
      {{"/TI58", "/ti59"}, {}, {}, "8", false, ""},
      {{"/W2", "/w0", "/H1", "/h0"}, W::CalculatorOnly, H::H680, "", false, ""},
      {{"a.t59", "/w1", "/w1"}, W::Medium, {}, "", false, "a.t59"},
      {{"/W1", "prog.t59"}, W::Medium, {}, "", false, "prog.t59"},
      // A path without quotes is taken whole, blanks included.
      {{"/home/u/my progs/a.t59"}, {}, {}, "", false, "/home/u/my progs/a.t59"},
      {{"my", "prog.t59"}, {}, {}, "", false, "my prog.t59"},
      // Between double quotes: the quotes go, and what follows the closing one is ignored.
      {{"\"/home/u/my progs/a.t59\""}, {}, {}, "", false, "/home/u/my progs/a.t59"},
      {{"\"/home/u/my progs/a.t59\" and more"}, {}, {}, "", false, "/home/u/my progs/a.t59"},
      {{"/TI58", "\"/a b/c.t58\"", "tail"}, {}, {}, "8", false, "/a b/c.t58"},
      {{"\"/a b/c.t58"}, {}, {}, "", false, "/a b/c.t58"},  // no closing quote: to the end
      // A switch counts only as a whole argument: inside a path it is part of the path.
      {{"/home/ivan/prog.t59"}, {}, {}, "", false, "/home/ivan/prog.t59"},
      {{"/data/w1/h0stuff/ti58/x.t59"}, {}, {}, "", false, "/data/w1/h0stuff/ti58/x.t59"},
      {{"/srv/TI58/i/x.t59"}, {}, {}, "", false, "/srv/TI58/i/x.t59"},
      {{"/W0/W2"}, {}, {}, "", false, "/W0/W2"},
      {{"/I", "/tmp/Ivan/x.t59"}, {}, {}, "", true, "/tmp/Ivan/x.t59"},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string& a : c.args) trace += "[" + a + "]";
    SCOPED_TRACE(trace);
    const CommandLine cl = ParseCommandLine(c.args);
    EXPECT_EQ(cl.WidthMode, c.width);
    EXPECT_EQ(cl.ScreenHeightMode, c.height);
    EXPECT_EQ(cl.Model, c.model);
    EXPECT_EQ(cl.StartMinimised, c.minimised);
    EXPECT_EQ(cl.ProgramFile, c.file);
  }
}

class StartUpTest : public testing::ConfigTest {
 protected:
  void SetUp() override {
    fs::copy_file(fs::path(KORVA_PROGRAM_DIR) / "korva.img", program / "korva.img");
    k.config.DataFolder.clear();
  }
};

TEST_F(StartUpTest, FirstStartInAWritableProgramFolder) {
  FormLoad(k, {"/TI58"});

  EXPECT_EQ(k.config.DataFolder, program.string());
  EXPECT_FALSE(fs::exists(program / "testdir"));
  EXPECT_EQ(k.config.TempDirMode, TempFolderMode::Private);
  ASSERT_FALSE(k.config.TempFolder.empty());
  EXPECT_TRUE(FileExists(k.config.TempFolder + "/ti581.bmp"));
  EXPECT_TRUE(FileExists(k.config.TempFolder + "/RD0.BMP"));
  for (const char* folder : {"Buttons", "Fonts", "Printers", "Programs", "Skins", "Sounds", "Themes",
                             "Wallpapers", "PC100", "Music"})
    EXPECT_TRUE(fs::is_directory(program / folder)) << folder;
  EXPECT_TRUE(FileExists((program / "Printers" / "classic.bmp").string()));
  EXPECT_EQ(k.program.partition.CalculatorModel, "8");
  EXPECT_EQ(DisplayText(k), "0.");

  FormUnload(k);
}

TEST_F(StartUpTest, LocalTempFolderFromTheSettings) {
  testing::WriteFile(program / "korva.ini", "[Special]\r\nTempDir=local\r\nTempo=250\r\n");
  FormLoad(k, {});
  EXPECT_EQ(k.config.TempFolder, (program / "TempDir").string());
  EXPECT_EQ(k.shell.TempoMs, 250);
  EXPECT_TRUE(FileExists((program / "TempDir" / "ti582.bmp").string()));
}

// The entry mode of the settings shows at start: the RPN lamp, the menu caption, the
// register labels and the stack buttons, not only the RPN keyboard.
// An older settings file is brought to the current keys before they are read.
TEST_F(StartUpTest, OldKeysAreMovedBeforeTheSettingsAreRead) {
  testing::WriteFile(program / "korva.ini", "[Parametres]\r\nTempo=250\r\nPause=40\r\n");
  FormLoad(k, {});
  EXPECT_EQ(k.shell.TempoMs, 250);
  EXPECT_EQ(k.program.PauseMs, 40);
  // The settings load then adds what it fills in itself (the paper picture).
  const std::string migrated = "[Parametres]\r\nPause=40\r\n\r\n[Special]\r\nTempo=250\r\n";
  EXPECT_EQ(testing::ReadFile(program / "korva.ini").substr(0, migrated.size()), migrated);
}

TEST_F(StartUpTest, RpnModeFromTheSettingsShowsAtStart) {
  testing::WriteFile(program / "korva.ini", "[Parametres]\r\nMode=RPN\r\n");
  FormLoad(k, {});
  ASSERT_EQ(k.machine.CalcMode, EntryMode::Rpn);
  const EntryModeControls& c = k.machine.entryControls;
  EXPECT_TRUE(k.machine.display.LabelRPN.Visible);
  EXPECT_EQ(c.mnu17.Caption, "Convention langage RPN [ALT W]");
  EXPECT_EQ(c.NumReg11.Caption, "Y");
  for (const Control& b : c.ChgRPN) EXPECT_TRUE(b.Visible);
  FormUnload(k);
}

// Without its resource archive, or with one that does not open, the program says what is
// missing and where it looked, then starts with what there is.
TEST_F(StartUpTest, MissingOrBrokenResourceArchiveIsNamed) {
  const std::string archive = (program / "korva.img").string();
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "not an archive" : "missing");
    fs::remove(archive);
    if (present) testing::WriteFile(archive, "not a zip archive");
    host.messages.clear();
    FormLoad(k, {});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find(archive), std::string::npos) << host.messages[0];
    EXPECT_EQ(DisplayText(k), "0.");
    FormUnload(k);
  }
  // A whole archive says nothing.
  fs::copy_file(fs::path(KORVA_PROGRAM_DIR) / "korva.img", archive, fs::copy_options::overwrite_existing);
  host.messages.clear();
  FormLoad(k, {});
  EXPECT_TRUE(host.messages.empty());
  FormUnload(k);
}

}  // namespace
}  // namespace korva
