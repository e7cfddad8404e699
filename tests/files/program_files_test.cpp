// Opening and saving programs: the base name of a program's companions, the reader chosen
// by the type and the image put in only after a read succeeded, the dialogs' lists and
// choices, and a save that fails keeping the old file and name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/paths.h"
#include "core/korva.h"
#include "files/program_files.h"
#include "files/program_formats.h"
#include "files/program_image.h"
#include "machine/registers.h"
#include "program/program_memory.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

class ProgramFilesTest : public ::testing::Test {
 protected:
  ProgramFilesTest() {
    k.config.DataFolder = (root / "data").string();
    k.config.ResourceFolders[kPrograms] = (root / "Programs").string();
    fs::create_directories(root / "data");
    fs::create_directories(root / "Programs");
  }

  // A program the user has: steps 0..2 (a comment on step 1) and register 5.
  void KeyInProgram() {
    SetStep(k, 0, "76", "");
    SetStep(k, 1, "11", "");
    SetStepComment(k, 1, "entry A");
    SetStep(k, 2, "91", "");
    k.program.area.UserLastStep = 2;
    WriteDataRegister(k, 5, 42.0);
  }
  void ExpectProgramUnchanged() {
    const ProgramMemory& m = k.program.memory;
    EXPECT_EQ(m.StepCodes[0], "76");
    EXPECT_EQ(m.StepCodes[1], "11");
    EXPECT_EQ(m.StepComments[1], "entry A");
    EXPECT_EQ(m.StepCodes[2], "91");
    EXPECT_EQ(k.program.area.UserLastStep, 2);
    EXPECT_EQ(ReadDataRegister(k, 5), 42.0);
  }
  // Whether a reader or writer is still a stub: it says so when it is called.
  bool NotBuilt(const char* name) const { return k.notBuilt.Called(name); }

  testing::TempFolder scratch;
  fs::path root = scratch.path();
  testing::FakeHost host;
  Korva k{host};
};

TEST(ProgramBaseName, FirstDotOfTheFileNameOnly) {
  struct Case {
    const char* path;
    const char* base;
  };
  const Case cases[] = {
      {"/home/u/.local/progs/x.t59", "/home/u/.local/progs/x"},  // a dotted folder
      {"/p/My.Progs/Game.t59", "/p/My.Progs/Game"},
      {"/p/Game.old.t59", "/p/Game"},
      {"/p.d/pack.ti5p", "/p.d/pack"},
      {"C:\\My.Progs\\Game.t59", "C:\\My.Progs\\Game"},
      {"/p/.hidden.t59", "/p/.hidden"},  // a hidden file's own dot is part of its name
      {"Game.t58", "Game"},
      // No "." in the file name: the data folder's Korva.
      {"/p.d/noext", "/data/Korva"},
      {"", "/data/Korva"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramBaseNameOf(c.path, "/data"), c.base) << c.path;
}

TEST_F(ProgramFilesTest, ChangeToFileFolderTakesOnlyAFolderThatExists) {
  fs::create_directories(root / "a.b");
  ChangeToFileFolder(k, (root / "a.b" / "x.t59").string());
  EXPECT_EQ(k.files.CurrentFolder, (root / "a.b").string() + "/");
  for (const std::string& path : {(root / "missing" / "x.t59").string(), std::string("x.t59")}) {
    ChangeToFileFolder(k, path);
    EXPECT_EQ(k.files.CurrentFolder, (root / "a.b").string() + "/") << path;
  }
}

TEST_F(ProgramFilesTest, ApplyProgramImageReplacesUserMemoryWhole) {
  for (int s = 0; s < 30; ++s) SetStep(k, s, "85", "");
  SetStepComment(k, 20, "old");
  k.program.area.UserLastStep = 29;
  WriteDataRegister(k, 3, 7.0);
  WriteDataRegister(k, 9, 8.0);

  ProgramImage image;
  image.steps = {{"76", "", ""}, {"11", "", "entry A"}, {"42", "", ""}, {"05", "", ""}, {"00", "~AB", "text"}};
  image.registers = std::vector<DataRegister>{{}, {}, {}, {.value = 1.5}};
  ApplyProgramImage(k, image);

  const ProgramMemory& m = k.program.memory;
  EXPECT_EQ(m.StepCodes[0], "76");
  EXPECT_EQ(m.StepMnemonics[0], "LBL");  // made from the code
  EXPECT_EQ(m.StepMnemonics[2], "STO");
  EXPECT_EQ(m.StepComments[1], "entry A");
  EXPECT_EQ(m.StepMnemonics[4], "~AB");  // a text step keeps its text
  EXPECT_EQ(m.StepComments[4], "text");
  EXPECT_EQ(k.program.area.UserLastStep, 4);
  // What the old program had past the image is gone, its comments too.
  EXPECT_EQ(m.StepCodes[20], "0 ");
  EXPECT_EQ(m.StepComments[20], "");
  EXPECT_EQ(ReadDataRegister(k, 3), 1.5);
  EXPECT_EQ(ReadDataRegister(k, 9), 0.0);  // registers past the file's are cleared
}

TEST_F(ProgramFilesTest, ApplyProgramImageStopsAtTheLastUserStepAndBringsItsMode) {
  ProgramImage image;
  image.steps.assign(1200, {"85", "", ""});
  image.entryMode = EntryMode::Rpn;
  SetStep(k, 1000, "91", "R/S");  // the module area
  ApplyProgramImage(k, image);
  EXPECT_EQ(k.program.area.UserLastStep, 999);
  EXPECT_EQ(k.program.memory.StepCodes[1000], "91");
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Rpn);
  // A registers-free image leaves the registers alone.
  EXPECT_EQ(k.program.partition.LastDataRegister, 999);
}

// Every type reaches its own reader; a file the reader cannot read (here, each reader not
// built yet) changes neither memory nor the program file, and loads no help.
TEST_F(ProgramFilesTest, EachTypeGoesToItsReaderAndAFailedReadChangesNothing) {
  struct Case {
    const char* name;
    const char* reader;
  };
  const Case cases[] = {
      {"p.t58", "ReadTextProgramFile"}, {"p.T59", "ReadTextProgramFile"}, {"p.lst", "ReadTextProgramFile"},
      {"p.prg", "ReadTextProgramFile"}, {"p.soa", "ReadTextProgramFile"}, {"p.rpn", "ReadTextProgramFile"},
      {"p.txt", "ReadTextProgramFile"}, {"noext", "ReadTextProgramFile"}, {"p.ti", "ReadTiProgramFile"},
      {"p.m59", "ReadM59File"},         {"p.ti5p", "ImportTi5p"},
  };
  const std::string old = (root / "old.t59").string();
  for (const Case& c : cases) {
    KeyInProgram();
    k.shell.ProgramFilePath = old;
    k.notBuilt.calls.clear();
    const fs::path file = root / "in.d" / c.name;
    WriteFile(file, std::string("\x01\x02 not a program \xff", 18));
    const bool opened = OpenProgramFile(k, file.string());
    if (!NotBuilt(c.reader)) continue;  // built: its own tests cover bad files
    EXPECT_FALSE(opened) << c.name;
    for (const char* other : {"ReadTextProgramFile", "ReadTiProgramFile", "ReadM59File", "ImportTi5p"}) {
      if (std::string(other) == c.reader) continue;
      EXPECT_FALSE(NotBuilt(other)) << c.name << " " << other;
    }
    ExpectProgramUnchanged();
    EXPECT_EQ(k.shell.ProgramFilePath, old);
    EXPECT_FALSE(NotBuilt("AutoLoadProgramTheme")) << c.name;
    EXPECT_FALSE(host.hourglass);
  }
}

TEST_F(ProgramFilesTest, OpenDialogListsTheTypesOfTheModeAndStartsInTheProgramsFolder) {
  struct Case {
    EntryMode mode;
    bool modeAuto;
    const char* language;
    std::vector<std::string> descriptions;
  };
  const std::vector<std::string> aos{"Programs",      "Korva Programs", "Lists",        "Instructions",
                                     "TI59 Emulator", "TI59 Pocket PC", "SIM59 Programs", "Android TI5x",
                                     "Programmi italiani"};
  std::vector<std::string> aosAuto = aos;
  aosAuto.push_back("RPN");
  std::vector<std::string> rpnAuto{"RPN"};
  rpnAuto.insert(rpnAuto.end(), aos.begin(), aos.end());
  const Case cases[] = {
      {EntryMode::Aos, false, "EN", aos},
      {EntryMode::Aos, true, "EN", aosAuto},
      {EntryMode::Rpn, false, "EN", {"RPN"}},
      {EntryMode::Rpn, true, "EN", rpnAuto},
      {EntryMode::Aos, false, "FR",
       {"Programmes", "Programmes Korva", "Listes", "Instructions", "TI59 Emulator", "TI59 Pocket PC",
        "Programmes SIM59", "Android TI5x", "Programmi italiani"}},
      // No language: the built-in texts are French.
      {EntryMode::Aos, false, "",
       {"Programmes", "Programmes Korva", "Listes", "Instructions", "TI59 Emulator", "TI59 Pocket PC",
        "Programmes SIM59", "Android TI5x", "Programmi italiani"}},
  };
  for (const Case& c : cases) {
    host.openDialogs.clear();
    k.machine.CalcMode = c.mode;
    k.skins.ModeAuto = c.modeAuto;
    k.config.LanguageCode = c.language;
    k.files.FileDialogFilterIndex = 4;
    OpenProgramDialog(k);
    ASSERT_EQ(host.openDialogs.size(), 1u);
    const FileDialogRequest& r = host.openDialogs[0];
    std::vector<std::string> got;
    for (const FileDialogFilter& f : r.filters) got.push_back(f.description);
    EXPECT_EQ(got, c.descriptions);
    EXPECT_EQ(r.folder, k.config.ResourceFolders[kPrograms]);
    EXPECT_EQ(r.selectedFilter, c.mode == EntryMode::Rpn ? 1 : 4);
    EXPECT_EQ(r.defaultExtension, c.mode == EntryMode::Rpn ? "rpn" : "t58");
  }
  // The first entry: every program type but .rpn.
  EXPECT_EQ(OpenDialogFilters(k)[0].patterns,
            (std::vector<std::string>{"*.t58", "*.lst", "*.t59", "*.ti", "*.prg", "*.ti5p", "*.soa"}));
}

TEST_F(ProgramFilesTest, OpenDialogChoiceAndCancel) {
  KeyInProgram();
  k.skins.carte.Left = kCardDrawerOutLeft;
  // Cancel: nothing changes and the card goes back into the reader.
  OpenProgramDialog(k);
  ExpectProgramUnchanged();
  EXPECT_EQ(k.files.PreviousProgramPath, "");
  EXPECT_EQ(k.skins.carte.Left, kCardDrawerInLeft);

  // A choice in RPN mode with the AOS entries: the entry is counted as in the AOS list.
  k.machine.CalcMode = EntryMode::Rpn;
  k.skins.ModeAuto = true;
  const std::string chosen = (root / "x.d" / "p.lst").string();
  WriteFile(chosen, "junk");
  host.fileChoices.push_back(FileDialogChoice{chosen, 4});
  OpenProgramDialog(k);
  EXPECT_EQ(k.files.PreviousProgramPath, chosen);
  EXPECT_EQ(k.files.FileDialogFilterIndex, 3);
}

TEST_F(ProgramFilesTest, SaveDialogProposesTheNameUpToItsFirstDotAndSelectsItsType) {
  struct Case {
    const char* file;
    int filterIndex;  // the open list's entry last used
    const char* proposed;
    const char* extension;
    int selected;
  };
  const std::string d = (root / "my.progs").string();
  const Case cases[] = {
      {"/g.old.t59", 1, "/g", "old.t59", 3},
      {"/g.lst", 1, "/g", "lst", 2},
      {"/g.ti", 5, "/g", "ti", 4},  // read as TI59 Emulator
      {"/g.ti", 6, "/g", "ti", 5},  // read as TI59 Pocket PC
      {"/g.m59", 1, "/g", "m59", 10},
      {"/g.rpn", 1, "/g", "rpn", 9},
      {"/g.xyz", 1, "/g", "xyz", 0},
  };
  k.skins.ModeAuto = true;
  k.config.LanguageCode = "EN";
  for (const Case& c : cases) {
    host.saveDialogs.clear();
    k.shell.ProgramFilePath = d + c.file;
    k.files.FileDialogFilterIndex = c.filterIndex;
    SaveProgramDialog(k);
    ASSERT_EQ(host.saveDialogs.size(), 1u);
    const FileDialogRequest& r = host.saveDialogs[0];
    EXPECT_EQ(r.fileName, d + c.proposed) << c.file;
    EXPECT_EQ(r.defaultExtension, c.extension) << c.file;
    EXPECT_EQ(r.selectedFilter, c.selected) << c.file;
    EXPECT_EQ(r.filters.back().description, "Memory");
  }
  // Cancel keeps the program file.
  EXPECT_EQ(k.shell.ProgramFilePath, d + "/g.xyz");
}

// The two .ti entries differ by their header; a file read back tells which it has, and the
// next save dialog offers that entry again.
TEST_F(ProgramFilesTest, ATiSaveWritesTheHeaderOfItsEntryAndTheNextDialogOffersIt) {
  struct Case {
    EntryMode mode;
    int entry;  // the save list's entry chosen
    std::size_t header;
    int offeredAfterReopening;  // in the AOS list the save leaves
  };
  const Case cases[] = {
      {EntryMode::Aos, 5, 800, 5},
      {EntryMode::Aos, 4, 1600, 4},
      {EntryMode::Rpn, 6, 800, 5},  // the .rpn entry comes first
      {EntryMode::Rpn, 5, 1600, 4},
  };
  KeyInProgram();
  k.skins.ModeAuto = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    SwitchEntryModeOfFile(k, c.mode);
    const std::string path = (root / "g.ti").string();
    host.fileChoices.push_back(FileDialogChoice{path, c.entry});
    SaveProgramDialog(k);
    const std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), c.header + 1000);
    EXPECT_EQ(bytes.find_first_not_of('\0'), c.header);
    EXPECT_EQ(bytes.substr(c.header, 3), "\x4c\x0b\x5b");  // LBL A RTN
    EXPECT_EQ(bytes.find_first_not_of('\0', c.header + 3), std::string::npos);

    k.files.FileDialogFilterIndex = 1;
    ASSERT_TRUE(OpenProgramFile(k, path));
    EXPECT_EQ(k.program.memory.StepCodes[2], "91");
    EXPECT_EQ(k.program.area.UserLastStep, 2);
    host.saveDialogs.clear();
    SaveProgramDialog(k);  // cancelled
    ASSERT_EQ(host.saveDialogs.size(), 1u);
    EXPECT_EQ(host.saveDialogs[0].selectedFilter, c.offeredAfterReopening);
  }
}

// A text file read ends the program at step 989 at most, and within the partition; a file
// with no steps leaves no program, and saving that writes none.
TEST_F(ProgramFilesTest, AReadProgramEndsWithinTheUserStepsAndAnEmptyOneSavesNoStep) {
  std::string big;
  for (int i = 0; i < 1200; ++i) big += "PRT ";
  WriteFile(root / "big.t59", big);
  struct Case {
    bool op17Auto;
    int lastProgramStep;
    int userLastStep;
  };
  const Case cases[] = {
      {false, 989, 989},
      {false, 479, 479},
      {true, 479, 989},  // a .t59 is a TI-59's program in the whole memory
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastProgramStep);
    k.files.Op17Auto = c.op17Auto;
    k.program.partition.LastProgramStep = c.lastProgramStep;
    ASSERT_TRUE(OpenProgramFile(k, (root / "big.t59").string()));
    EXPECT_EQ(k.program.area.UserLastStep, c.userLastStep);
    ASSERT_TRUE(SaveProgramFile(k, (root / "copy.lst").string(), 2));
    const std::string copy = ReadFile(root / "copy.lst");
    EXPECT_EQ(static_cast<int>(std::count(copy.begin(), copy.end(), '\n')), c.userLastStep + 1);
  }

  k.files.Op17Auto = false;
  WriteFile(root / "empty.t59", "");
  ASSERT_TRUE(OpenProgramFile(k, (root / "empty.t59").string()));
  EXPECT_EQ(k.program.area.UserLastStep, -1);
  for (const char* name : {"none.t59", "none.t58", "none.lst"}) {
    ASSERT_TRUE(SaveProgramFile(k, (root / name).string(), 3));
    EXPECT_EQ(ReadFile(root / name), "") << name;
  }
}

// While a library-module program is current, its area is the program saved.
TEST_F(ProgramFilesTest, SavingDuringAModuleProgramSavesTheModuleProgram) {
  KeyInProgram();
  int step = 1000;
  for (const char* code : {"76", "12", "65", "92"}) SetStep(k, step++, code, "");  // LBL B * RTN
  k.program.area.ModuleLastStep = 1003;
  k.machine.run.InModuleProgram = true;
  ASSERT_TRUE(SaveProgramFile(k, (root / "m.lst").string(), 2));
  EXPECT_EQ(ReadFile(root / "m.lst"), "000 76 LBL\r\n001 12 B\r\n002 65 *\r\n003 92 RTN\r\n");
  ASSERT_TRUE(SaveProgramFile(k, (root / "m.ti").string(), 4));
  EXPECT_EQ(ReadFile(root / "m.ti").substr(1600, 5), std::string("\x4c\x0c\x41\x5c\0", 5));
}

TEST_F(ProgramFilesTest, AFailedSaveKeepsTheOldFileAndName) {
  KeyInProgram();
  const std::string old = (root / "old.t59").string();
  WriteFile(old, "the old program");
  WriteFile(root / "old.hlp", "Old\n");
  k.shell.ProgramFilePath = old;
  k.files.PreviousProgramPath = old;
  // The target cannot be written: a folder stands at its name.
  fs::create_directories(root / "out" / "new.t59");
  host.fileChoices.push_back(FileDialogChoice{(root / "out" / "new.t59").string(), 3});
  SaveProgramDialog(k);
  EXPECT_EQ(k.shell.ProgramFilePath, old);
  EXPECT_EQ(k.files.PreviousProgramPath, old);
  EXPECT_EQ(ReadFile(old), "the old program");
  EXPECT_FALSE(fs::exists(root / "out" / "new.hlp"));
  EXPECT_TRUE(fs::is_directory(root / "out" / "new.t59"));
  ExpectProgramUnchanged();
}

TEST_F(ProgramFilesTest, SaveAsCarriesTheCompanionFilesNeverOntoThemselves) {
  fs::create_directories(root / "a.d");
  WriteFile(root / "a.d" / "Game.hlp", "Game\n");
  WriteFile(root / "a.d" / "Game.bmp", "BM");
  const std::string from = (root / "a.d" / "Game.old.t59").string();
  fs::create_directories(root / "b.d");
  const std::string to = (root / "b.d" / "New.t59").string();
  CarryCompanionFiles(k, from, to);
  EXPECT_EQ(ReadFile(root / "b.d" / "New.hlp"), "Game\n");
  EXPECT_EQ(ReadFile(root / "b.d" / "New.bmp"), "BM");
  EXPECT_FALSE(fs::exists(root / "b.d" / "New.pdf"));  // what the old one lacks stays missing
  // The same base name (another type, or the same file): the help stays as it is.
  CarryCompanionFiles(k, to, (root / "b.d" / "New.lst").string());
  EXPECT_EQ(ReadFile(root / "b.d" / "New.hlp"), "Game\n");
  // No previous program: nothing to carry.
  CarryCompanionFiles(k, "", (root / "c.t59").string());
  EXPECT_FALSE(fs::exists(root / "c.hlp"));
}

// Written by the writer of the type and read back by its reader, once both are built.
TEST_F(ProgramFilesTest, SavedThenOpenedProgramComesBackWithItsTitleAndHelp) {
  KeyInProgram();
  const std::string old = (root / "a.d" / "Game.t59").string();
  WriteFile(old, "");
  WriteFile(root / "a.d" / "Game.hlp", "Game\nA#B#\n");
  k.files.PreviousProgramPath = old;
  k.shell.ProgramFilePath = old;
  // A .t58 keeps the comments (a .t59 keeps none).
  const std::string saved = (root / "b.d" / "Copy.t58").string();
  fs::create_directories(root / "b.d");
  ASSERT_TRUE(SaveProgramFile(k, saved, 2));
  EXPECT_EQ(k.shell.ProgramFilePath, saved);
  EXPECT_EQ(k.files.PreviousProgramPath, saved);
  EXPECT_EQ(k.files.CurrentFolder, (root / "b.d").string() + "/");
  EXPECT_NE(k.shell.WindowTitle.find("[Copy.t58]"), std::string::npos);
  EXPECT_EQ(ReadFile(root / "b.d" / "Copy.hlp"), "Game\nA#B#\n");
  EXPECT_EQ(k.skins.LabelEti[1].Caption, "B");

  ClearProgramSteps(k, 0, 999);
  k.shell.ProgramFilePath.clear();
  ASSERT_TRUE(OpenProgramFile(k, saved));
  ExpectProgramUnchanged();
  EXPECT_EQ(k.shell.ProgramFilePath, saved);
  EXPECT_EQ(k.skins.LabelPrg.Caption, "Game");
}

TEST_F(ProgramFilesTest, AClickOnTheDrawerOrItsTabSlidesTheCardOutAndBackIn) {
  SkinsState& s = k.skins;
  k.shell.SlideSpeed = 1000;
  const int before = host.eventsProcessed;
  k.machine.display.ChpSaisie.Visible = true;
  k.machine.display.ChpSaisie.Caption = "12";

  // Without a reader tab, the drawer itself.
  s.carte2.Enabled = false;
  CardDrawerClick(k);
  EXPECT_EQ(s.carte.Left, kCardDrawerOutLeft);
  EXPECT_GT(host.eventsProcessed, before);  // the window repaints as it slides
  EXPECT_FALSE(k.machine.display.ChpSaisie.Visible);
  EXPECT_EQ(k.machine.display.ChpSaisie.Caption, "");
  CardDrawerClick(k);
  EXPECT_EQ(s.carte.Left, kCardDrawerInLeft);

  // With a reader tab, a click on the drawer is the tab's: the slot widens while it is out.
  s.carte2.Enabled = true;
  CardDrawerClick(k);
  EXPECT_EQ(s.carte.Left, kCardDrawerOutLeft);
  EXPECT_EQ(s.carte2.Width, 3000);
  CardSlotClick(k);
  EXPECT_EQ(s.carte.Left, kCardDrawerInLeft);
  EXPECT_EQ(s.carte2.Width, 300);

  // Learn mode leaves the drawer where it is.
  k.keyboard.LrnMode = true;
  CardSlotClick(k);
  CardDrawerClick(k);
  EXPECT_EQ(s.carte.Left, kCardDrawerInLeft);
}

TEST_F(ProgramFilesTest, ShortcutsAreIgnoredInLearnModeAndOtherwiseOpenTheDialog) {
  k.keyboard.LrnMode = true;
  OpenProgramShortcut(k);
  SaveProgramShortcut(k);
  EXPECT_TRUE(host.openDialogs.empty());
  EXPECT_TRUE(host.saveDialogs.empty());

  k.keyboard.LrnMode = false;
  OpenProgramShortcut(k);
  SaveProgramShortcut(k);
  EXPECT_EQ(host.openDialogs.size(), 1u);
  EXPECT_EQ(host.saveDialogs.size(), 1u);
  // The card came out for the dialog and went back after it.
  EXPECT_EQ(k.skins.carte.Left, kCardDrawerInLeft);

  // With the data box ticked the register blocks are chosen before the save.
  k.skins.Check1.Selected = true;
  SaveProgramShortcut(k);
  EXPECT_EQ(host.saveDialogs.size(), 1u);
  EXPECT_TRUE(k.files.registerBlocks.PanReg.Visible);
}

}  // namespace
}  // namespace korva
