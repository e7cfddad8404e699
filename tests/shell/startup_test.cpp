// Start-up: the command line, and a whole first start in a throw-away desktop with the
// real resource archive beside the program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "config/config_fixture.h"
#include "config/environment.h"
#include "config/paths.h"
#include "machine/display_text.h"
#include "core/korva.h"
#include "shell/startup.h"
#include "shell/window_layout.h"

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
  // Our own skins and themes, with the pictures they name.
  for (const char* file : {"Skins/Ti58Classic2.bmp", "Skins/Ti58cRPN.ini", "Themes/Dark.thm", "Printers/KorvaLight.bmp"})
    EXPECT_TRUE(FileExists((program / file).string())) << file;
  EXPECT_EQ(k.program.partition.CalculatorModel, "8");
  EXPECT_EQ(DisplayText(k), "0.");

  FormUnload(k);
}

// A later start writes nothing it did not change: no settings file, no memory, no unpacked
// file is written again (a rewrite would give the file a new inode), and the old settings
// are not moved again; it only unpacks the members it is the first to read. A hand edit of the key store since the last exit is read.
TEST_F(StartUpTest, ALaterStartWritesNothingAndReadsTheSettingsAsTheyAreNow) {
  FormLoad(k, {});
  FormUnload(k);
  const std::string store = (user / "korva-registry.ini").string();
  std::string bytes = testing::ReadFile(store);
  const std::size_t at = bytes.find("\"VoirLogo\"=\"Oui\"");
  ASSERT_NE(at, std::string::npos);
  testing::WriteFile(store, bytes.replace(at, 16, "\"VoirLogo\"=\"Non\""));

  struct Seen {
    ino_t inode;
    std::string bytes;
    bool operator==(const Seen&) const = default;
  };
  auto files = [&] {
    std::map<std::string, Seen> seen;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      struct stat st {};
      if (e.is_regular_file() && ::stat(e.path().c_str(), &st) == 0)
        seen[e.path().string()] = {st.st_ino, testing::ReadFile(e.path())};
    }
    return seen;
  };
  const auto before = files();
  Korva again{host};
  again.config.env = k.config.env;
  FormLoad(again, {});
  EXPECT_FALSE(again.shell.layout.LogoShown);
  const auto after = files();
  for (const auto& [path, seen] : before) EXPECT_TRUE(after.contains(path) && after.at(path) == seen) << path;
  // New files only where the archive's members are unpacked when first read: this start
  // reads glyphs the first one did not.
  for (const auto& [path, seen] : after) {
    if (!before.contains(path)) {
      EXPECT_EQ(fs::path(path).parent_path(), fs::path(again.config.TempFolder)) << path;
    }
  }
}

// The first start unpacks what it reads; every other member comes when it is first asked
// for, with the archive's bytes; a later start unpacks nothing.
TEST_F(StartUpTest, TheFirstStartUnpacksWhatItReadsAndALaterStartNothing) {
  FormLoad(k, {"/TI58"});
  const fs::path unpackedTo = k.config.TempFolder;
  // The face of the entry mode, the display's digits, letters and point, the buttons, the
  // printer.
  for (const char* file : {"ti581.bmp", "ti584.bmp", "RD0.BMP", "R0.BMP", "R77.BMP", "RPOINT.BMP", "module.ico",
                           "on.bmp", "IMPR.BMP"})
    EXPECT_TRUE(fs::exists(unpackedTo / file)) << file;
  // Not the other entry mode's face, the other digit sets, the documentation sheets, the
  // wait animation or the card.
  for (const char* file : {"ti58rpn1.bmp", "VD0.BMP", "G77.BMP", "sheet0.bmp", "w1.bmp", "carte.bmp"})
    EXPECT_FALSE(fs::exists(unpackedTo / file)) << file;

  const fs::path whole = root / "whole";
  UnpackWholeArchive((program / "korva.img").string(), whole.string());
  for (const char* member : {"sheet0.bmp", "ti58rpn2.bmp", "w3.bmp", "GD4.BMP"}) {
    ExtractPackagedResources(k, member);
    ASSERT_TRUE(fs::exists(unpackedTo / member)) << member;
    EXPECT_EQ(testing::ReadFile(unpackedTo / member), testing::ReadFile(whole / member)) << member;
  }
  FormUnload(k);

  // A later start writes nothing again. (The first start's digit set falls back to the red
  // one, which the next starts load whole: the second start adds the letters it reads.)
  auto unpacked = testing::FilesWithInodes(unpackedTo);
  for (int start = 2; start <= 3; ++start) {
    SCOPED_TRACE(start);
    testing::FakeHost laterHost;
    Korva later(laterHost);
    later.config.env = k.config.env;
    FormLoad(later, {"/TI58"});
    EXPECT_EQ(later.config.TempFolder, unpackedTo.string());
    const auto now = testing::FilesWithInodes(unpackedTo);
    for (const auto& [file, inode] : unpacked) {
      const auto there = now.find(file);
      EXPECT_TRUE(there != now.end() && there->second == inode) << file;
    }
    if (start == 3) {
      EXPECT_EQ(now, unpacked);
    }
    unpacked = now;
    FormUnload(later);
  }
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

// A Korva.Mem of a TI-59 left partitioned at 479 steps / 59 registers, with a program file,
// a pause of 40 ms, module steps hidden and its own module folder.
std::string PartitionedMemory(const std::string& programFile) {
  const std::string us(1, '\x1f');
  auto fields = [&](std::initializer_list<std::string> values) {
    std::string line;
    for (const std::string& v : values) line += v + us;
    return line;
  };
  auto repeat = [&](const std::string& field, int n) {
    std::string line;
    for (int i = 0; i < n; ++i) line += field + us;
    return line;
  };
  const std::string lines[] = {
      fields({"0", "0", "99", programFile, "True", "False", "False", "0", "0", "False", "", "479", "59",
              "          "}),
      "42",
      "STO",
      us,
      repeat("0", 1000),
      repeat("0", 10),
      repeat("0000000000", 4),
      fields({"  ", "/modules/of/the/memory", "N"}),
      repeat("0", 10),
      fields({"40", "N"}),
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The settings, the continuous memory and the command line disagree: the memory wins over
// the settings for the pause and the module steps, the module folder setting wins over the
// memory, and the command line wins over both.
TEST_F(StartUpTest, TheMemoryWinsOverTheSettingsAndTheCommandLineOverBoth) {
  const std::string programFile = (program / "kept.t59").string();
  testing::WriteFile(programFile, "");
  testing::WriteFile(program / "korva.ini",
                     "[Parametres]\r\nPause=300\r\nVoirPGM=Oui\r\nLargeur=0\r\n"
                     "[Modules]\r\nRepertoire= /modules/of/the/settings \r\n");
  testing::WriteFile(program / "Korva.Mem", PartitionedMemory(programFile));

  FormLoad(k, {});
  EXPECT_EQ(k.program.PauseMs, 40);
  EXPECT_FALSE(k.program.ModuleCodeVisible);
  EXPECT_EQ(k.files.ModuleFolder, "/modules/of/the/settings");
  EXPECT_EQ(k.program.partition.LastProgramStep, 479);
  EXPECT_EQ(k.program.partition.LastDataRegister, 59);
  EXPECT_NE(k.shell.WindowTitle.find("[kept.t59]"), std::string::npos) << k.shell.WindowTitle;

  Korva again{host};
  again.config.env = k.config.env;
  FormLoad(again, {"/TI58", "/w2"});
  EXPECT_EQ(again.program.partition.CalculatorModel, "8");
  EXPECT_EQ(again.program.partition.LastProgramStep, 989);
  EXPECT_EQ(again.program.partition.LastDataRegister, 999);
  EXPECT_EQ(again.shell.WindowTitle.find("kept.t59"), std::string::npos) << again.shell.WindowTitle;
  EXPECT_EQ(again.shell.WidthMode, WindowWidth::CalculatorOnly);
  EXPECT_EQ(again.shell.layout.Width, WidthLayoutOf(WindowWidth::CalculatorOnly).WindowWidth);
  EXPECT_EQ(again.program.PauseMs, 40);
}

// Whatever the memory held, the module folder is the setting's, trimmed; a restored
// program file that is gone leaves the title without a name.
TEST_F(StartUpTest, ModuleFolderFromTheSettingsAndNoTitleForAMissingFile) {
  testing::WriteFile(program / "korva.ini", "[Modules]\r\nRepertoire=  /mods  \r\n");
  k.shell.ProgramFilePath = (program / "gone.t59").string();
  FormLoad(k, {});
  EXPECT_EQ(k.files.ModuleFolder, "/mods");
  EXPECT_EQ(k.shell.ProgramFilePath, "");
  EXPECT_EQ(k.shell.WindowTitle.find(".t59"), std::string::npos) << k.shell.WindowTitle;
}

// A program file named on the command line is opened when it is there; one that is not
// leaves no name in the title.
TEST_F(StartUpTest, AProgramFileFromTheCommandLine) {
  const fs::path file = program / "my progs" / "a.t59";
  fs::create_directories(file.parent_path());
  testing::WriteFile(file, "");
  FormLoad(k, {"\"" + file.string() + "\" ignored"});
  EXPECT_EQ(k.shell.ProgramFilePath, file.string());
  // Read by the text reader: opened, or the reader not built yet says it was asked.
  EXPECT_TRUE(k.notBuilt.Called("ReadTextProgramFile") ||
              k.files.CurrentFolder == file.parent_path().string() + "/");
  EXPECT_NE(k.shell.WindowTitle.find("[a.t59]"), std::string::npos) << k.shell.WindowTitle;

  Korva missing{host};
  missing.config.env = k.config.env;
  FormLoad(missing, {(program / "nowhere.t59").string()});
  EXPECT_EQ(missing.shell.ProgramFilePath, "");
  EXPECT_FALSE(missing.notBuilt.Called("ReadTextProgramFile"));
  EXPECT_EQ(missing.shell.WindowTitle.find(".t59"), std::string::npos) << missing.shell.WindowTitle;
}

// A program file on the command line that is there but cannot be read as a program leaves
// the program the continuous memory restored, and the title names that one only.
TEST_F(StartUpTest, AProgramFileThatCannotBeReadStaysOutOfTheTitle) {
  const std::string kept = (program / "kept.t59").string();
  testing::WriteFile(kept, "");
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"broken.ti5p", "PK\x03\x04 not a package"},
      {"huge.t59", std::string(kMaxTextFileBytes + 1, ' ')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = program / c.name;
    testing::WriteFile(file, c.bytes);
    for (const bool restored : {false, true}) {
      testing::FakeHost h;
      Korva started{h};
      started.config.env = k.config.env;
      fs::remove(program / "Korva.Mem");
      if (restored) testing::WriteFile(program / "Korva.Mem", PartitionedMemory(kept));
      FormLoad(started, {file.string()});
      EXPECT_EQ(started.shell.WindowTitle.find(c.name), std::string::npos) << started.shell.WindowTitle;
      EXPECT_EQ(started.shell.ProgramFilePath, restored ? kept : "");
      EXPECT_EQ(started.shell.WindowTitle.find("[kept.t59]") != std::string::npos, restored)
          << started.shell.WindowTitle;
    }
  }
}

// The width and height of the settings and of the command line come back at start.
TEST_F(StartUpTest, TheLayoutsAreAppliedLast) {
  testing::WriteFile(program / "korva.ini", "[Parametres]\r\nLargeur=1\r\nEcran=680\r\n");
  FormLoad(k, {"/H1"});
  EXPECT_EQ(k.shell.ScreenHeightMode, ScreenHeight::H680);
  EXPECT_EQ(k.shell.layout.Height, HeightLayoutOf(ScreenHeight::H680).WindowHeight);
  EXPECT_EQ(k.shell.layout.AppliedScreenHeight, ScreenHeight::H680);
  EXPECT_EQ(k.shell.layout.Width, WidthLayoutOf(k.shell.WidthMode).WindowWidth);
}

// The desktop shapes the start: the 800 x 600 screen's panel and listing places, the
// locale's decimal separator.
TEST_F(StartUpTest, TheScreenAndTheLocaleOfTheDesktop) {
  struct Case {
    int width, height;
    char separator;
    int panelOpen, panelClosed, wideListing;
  };
  for (const Case c : {Case{800, 600, ',', 5820, 11550, 1905}, Case{1920, 1080, '.', 6400, 12900, 7455},
                       Case{800, 768, '.', 6400, 12900, 7455}, Case{0, 0, '.', 6400, 12900, 7455}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Korva fresh{host};
    fresh.config.env = k.config.env;
    fresh.config.env.ScreenWidthPx = c.width;
    fresh.config.env.ScreenHeightPx = c.height;
    fresh.config.env.LocaleDecimalSeparator = c.separator;
    FormLoad(fresh, {});
    EXPECT_EQ(fresh.shell.PanelOpenLeft, c.panelOpen);
    EXPECT_EQ(fresh.shell.PanelClosedLeft, c.panelClosed);
    EXPECT_EQ(fresh.skins.Panneau.Left, c.panelClosed);
    EXPECT_EQ(fresh.shell.WideListingWidth, c.wideListing);
    EXPECT_EQ(fresh.shell.DecimalSeparator, c.separator);
    // On the small screen the logo and the speaker stand side by side left of the printer.
    const WindowLayout& l = fresh.shell.layout;
    if (c.width == 800 && c.height == 600) {
      EXPECT_LE(l.TIlogo.Left + l.TIlogo.Width, l.Sound.Left);
      EXPECT_LE(l.Sound.Left + l.Sound.Width, l.Picture2.Left);
    }
  }
}

// The language list: the program folder's own files in alphabetical order, else the
// languages packed in the archive.
TEST_F(StartUpTest, TheLanguageList) {
  using Codes = std::vector<std::string>;
  EXPECT_EQ(ListLanguageCodes(k), (Codes{"EN", "FR"}));  // only the archive's
  for (const char* name : {"korvaFR.lan", "korvaDE.lan", "korva.lan", "korvaENG.lan", "notes.txt"})
    testing::WriteFile(program / name, "");
  fs::create_directory(program / "korvaXX.lan");
  EXPECT_EQ(ListLanguageCodes(k), (Codes{"DE", "FR"}));
  FormLoad(k, {});
  EXPECT_EQ(k.config.LanguageCodes, (Codes{"DE", "FR"}));
}

// The decimal separator of a locale is read without touching the process's own locale.
TEST(Environment, LocaleDecimalSeparatorFollowsLcNumeric) {
  struct Case {
    const char* locale;
    char separator;
  };
  const char* saved = std::getenv("LC_ALL");
  const std::string keep = saved ? saved : "";
  for (const Case c : {Case{"de_DE.UTF-8", ','}, Case{"en_US.UTF-8", '.'}, Case{"C", '.'}, Case{"xx_NOWHERE", '.'}}) {
    SCOPED_TRACE(c.locale);
    ::setenv("LC_ALL", c.locale, 1);
    EXPECT_EQ(LocaleDecimalSeparator(), c.separator);
  }
  if (saved) ::setenv("LC_ALL", keep.c_str(), 1);
  else ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace korva
