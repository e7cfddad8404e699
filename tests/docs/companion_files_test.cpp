// A program's companion files: their names for a program file and a module program, the
// help file's label lines with their three separators, and the help loaded onto the strip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/korva.h"
#include "docs/companion_files.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::WriteFile;

TEST(HelpLabelLine, SeparatorsLabelsAndBanners) {
  using L = std::array<std::string, 5>;
  struct Case {
    const char* line;
    L labels;
    int count;
    bool banner;
  };
  const Case cases[] = {
      {"Sin#Cos#Tan#", {"Sin", "Cos", "Tan"}, 3, false},
      {"#####", {}, 5, false},
      {"a#b#c#d#e#f#", {"a", "b", "c", "d", "e"}, 5, false},  // the sixth is ignored
      {"a#b#tail", {"a", "b"}, 2, false},                    // text after the last one: no label
      // "|" only once or five times; two to four leave "#".
      {"Sin|Cos|Tan|", {}, 0, false},
      {"Sin|", {"Sin"}, 1, true},
      {"|a|b|c|d|e", {"", "a", "b", "c", "d"}, 5, false},
      {"x|y|z#w#", {"x|y|z", "w"}, 2, false},
      // "¤" wins over both.
      {"A\xC2\xA4" "B\xC2\xA4#C\xC2\xA4", {"A", "B", "#C"}, 3, false},
      {"Title#", {"Title"}, 1, true},
      {"no separator", {}, 0, false},
      {"", {}, 0, false},
  };
  for (const Case& c : cases) {
    const HelpLabelRow row = ParseHelpLabelLine(c.line);
    EXPECT_EQ(row.labels, c.labels) << c.line;
    EXPECT_EQ(row.count, c.count) << c.line;
    EXPECT_EQ(row.banner, c.banner) << c.line;
  }
}

TEST(HelpFile, TitleRowsAndTextInWindows1252) {
  // "¤" as the Windows-1252 byte A4, "é" as E9; lines end in CR LF.
  const ProgramHelp help = ParseProgramHelp(
      "  Caf\xE9 calc  \r\nA\xA4" "B\xA4\r\n#####\r\nPress A   \r\n\r\nthen R/S\r\n");
  EXPECT_EQ(help.title, "Caf\xC3\xA9 calc");
  EXPECT_EQ(help.keys.count, 2);
  EXPECT_EQ(help.keys.labels[1], "B");
  EXPECT_EQ(help.secondKeys.count, 5);
  EXPECT_EQ(help.text, "Press A\r\n\r\nthen R/S\r\n");

  // One or two lines: the title, then the first row; no text.
  const ProgramHelp shortHelp = ParseProgramHelp("T\nx#y#");
  EXPECT_EQ(shortHelp.title, "T");
  EXPECT_EQ(shortHelp.keys.count, 2);
  EXPECT_EQ(shortHelp.secondKeys.count, 0);
  EXPECT_EQ(shortHelp.text, "");
  EXPECT_EQ(ParseProgramHelp("").title, "");
}

class CompanionFilesTest : public ::testing::Test {
 protected:
  CompanionFilesTest() {
    k.config.DataFolder = (root / "data").string();
  }
  testing::TempFolder scratch;
  fs::path root = scratch.path();
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(CompanionFilesTest, NamesOfAProgramFilesCompanions) {
  struct Case {
    const char* program;
    const char* kind;
    const char* expected;
  };
  const Case cases[] = {
      {"/p/Game.old.t59", "hlp", "/p/Game.hlp"},
      {"/p/Game.old.t59", "t59", "/p/Game.old.t59"},
      {"/home/u/.local/Game.t59", "crd", "/home/u/.local/Game.crd"},  // a dotted folder
      {"/p/Game.lst", "pdf", "/p/Game.pdf"},
      {"/p/Game.lst", "txt", ""},
      {"/p.d/noext", "hlp", ""},
      {"", "hlp", ""},
  };
  for (const Case& c : cases) {
    k.shell.ProgramFilePath = c.program;
    EXPECT_EQ(FindProgramDocFile(k, c.kind), c.expected) << c.program << " " << c.kind;
  }
}

TEST_F(CompanionFilesTest, ModuleProgramsTakeTheLanguageVariantWhenItExists) {
  k.machine.run.InModuleProgram = true;
  k.files.ModuleFolder = (root / "Mods").string();
  k.files.ModuleSubfolders = true;
  k.program.call.LoadedModuleCode = "ML";
  k.program.call.LoadedProgramNumber = "01";
  k.config.LanguageCode = "EN";
  const std::string base = (root / "Mods" / "ML" / "01" / "ML-01").string();
  WriteFile(base + "EN.pdf", "%PDF");
  EXPECT_EQ(FindProgramDocFile(k, "pdf"), base + "EN.pdf");
  EXPECT_EQ(FindProgramDocFile(k, "hlp"), base + ".hlp");  // no variant: the plain name, untested
  EXPECT_EQ(FindProgramDocFile(k, "t59"), base + ".t59");
  k.files.ModuleSubfolders = false;
  EXPECT_EQ(FindProgramDocFile(k, "hlp"), (root / "Mods" / "ML" / "ML-01").string() + ".hlp");
}

// A module's files are found as the module loader finds its program: the folder, the
// module's folder and the file in any letter case (an installed tree is written "PGM/MU/
// MU-01.hlp" while the settings may say "pgm").
TEST_F(CompanionFilesTest, AModulesFilesAreFoundInAnyLetterCaseAsItsProgramIs) {
  k.machine.run.InModuleProgram = true;
  k.files.ModuleFolder = (root / "pgm").string();
  k.program.call.LoadedModuleCode = "MU";
  k.program.call.LoadedProgramNumber = "01";
  k.config.LanguageCode = "EN";
  const fs::path folder = root / "PGM" / "mu";
  WriteFile(folder / "MU-01.T59", "LBL A RTN");
  WriteFile(folder / "mu-01.hlp", "MU-01 Prime test\r\nN ?#####\r\n#####\r\nKey n.\r\n");
  WriteFile(folder / "MU-01.BMP", "BM");
  WriteFile(folder / "Mu-01en.PDF", "%PDF");
  EXPECT_EQ(FindProgramDocFile(k, "t59"), (folder / "MU-01.T59").string());
  EXPECT_EQ(FindProgramDocFile(k, "hlp"), (folder / "mu-01.hlp").string());
  EXPECT_EQ(FindProgramDocFile(k, "bmp"), (folder / "MU-01.BMP").string());
  EXPECT_EQ(FindProgramDocFile(k, "pdf"), (folder / "Mu-01en.PDF").string());
  LoadProgramHelpAndLabels(k);
  EXPECT_EQ(k.skins.LabelPrg.Caption, "MU-01 Prime test");
  EXPECT_EQ(k.skins.LabelEti[0].Caption, "N ?");
  EXPECT_EQ(k.docs.HelpText, "Key n.\r\n");
}

TEST_F(CompanionFilesTest, HelpAndLabelsLoadOntoTheStripAndAMissingFileEmptiesThem) {
  k.shell.ProgramFilePath = (root / "a.d" / "Game.t59").string();
  WriteFile(root / "a.d" / "Game.hlp", "Game\r\nSin#Cos#\r\nWhole row|\r\nPress A  \r\n");
  LoadProgramHelpAndLabels(k);
  const auto& l = k.skins.LabelEti;
  EXPECT_TRUE(k.docs.ProgramHelpLoaded);
  EXPECT_EQ(k.skins.LabelPrg.Caption, "Game");
  EXPECT_EQ(k.skins.LabelPrg2.Caption, "Game");
  EXPECT_EQ(l[0].Caption, "Sin");
  EXPECT_EQ(l[11].Caption, "Cos");  // the same label on the face
  EXPECT_EQ(l[2].Caption, "");
  // The banner of the second row spans the strip and the face.
  EXPECT_EQ(l[5].Caption, "Whole row");
  EXPECT_EQ(l[5].Width, 410);
  EXPECT_EQ(l[15].Width, 4200);
  EXPECT_EQ(k.docs.HelpText, "Press A\r\n");

  // A running program keeps what is shown.
  k.machine.run.ProgramRunning = true;
  k.shell.ProgramFilePath = (root / "b.t59").string();
  LoadProgramHelpAndLabels(k);
  EXPECT_EQ(l[0].Caption, "Sin");
  k.machine.run.ProgramRunning = false;

  // A program without help: nothing of the previous one remains.
  LoadProgramHelpAndLabels(k);
  EXPECT_FALSE(k.docs.ProgramHelpLoaded);
  EXPECT_EQ(l[0].Caption, "");
  EXPECT_EQ(l[5].Caption, "");
  EXPECT_EQ(k.skins.LabelPrg.Caption, "");
  EXPECT_EQ(k.docs.HelpText, "");
  EXPECT_FALSE(k.skins.Etiq.Visible);  // the area is reset with it
}

}  // namespace
}  // namespace korva
