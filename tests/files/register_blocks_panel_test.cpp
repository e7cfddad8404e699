// Opening and saving "with data": the card's data box brings the register block files
// along with the program, and the register-blocks panel chooses which blocks a save writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/paths.h"
#include "core/korva.h"
#include "files/program_files.h"
#include "files/register_banks.h"
#include "files/register_blocks_panel.h"
#include "machine/registers.h"
#include "program/program_memory.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::WriteFile;

class RegisterBlocksPanelTest : public ::testing::Test {
 protected:
  RegisterBlocksPanelTest() {
    k.config.DataFolder = (root / "data").string();
    k.config.ResourceFolders[kPrograms] = (root / "Programs").string();
    fs::create_directories(root / "data");
    fs::create_directories(folder);
    SetStep(k, 0, "76", "");
    SetStep(k, 1, "11", "");
    k.program.area.UserLastStep = 1;
  }
  // Register r holds 1000 + r (a value no other register has).
  void FillRegisters(double offset = 1000) {
    for (int r = 0; r < kDataRegisters; ++r) WriteDataRegister(k, r, offset + r);
  }
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Block 1 and 3 ticked on the panel, block 6 ticked and unticked again.
  void TickBlocks1And3() {
    for (int i : {0, 2, 5, 5}) ToggleRegisterBlock(k, i);
  }

  testing::TempFolder scratch;
  fs::path root = scratch.path();
  fs::path folder = root / "my.progs";
  std::string game = (folder / "game.t58").string();
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(RegisterBlocksPanelTest, OpenWithDataReadsTheBlocksThatExistAndUnticksTheBox) {
  ASSERT_TRUE(SaveProgramFile(k, game, 1));
  // Block 3 holds two values only: registers 50 and 51; no file for the other blocks.
  WriteFile(folder / "game_01.wri", "7#8#\r\n");
  WriteFile(folder / "game_03.wri", "5,5#6#\r\n");
  FillRegisters(-1000);

  // Without the box the blocks stay on disk.
  host.fileChoices.push_back(FileDialogChoice{game, 1});
  OpenProgramDialog(k);
  EXPECT_EQ(ReadDataRegister(k, 0), -1000);

  k.skins.Check1.Selected = true;
  host.fileChoices.push_back(FileDialogChoice{game, 1});
  OpenProgramDialog(k);
  EXPECT_EQ(ReadDataRegister(k, 0), 7);
  EXPECT_EQ(ReadDataRegister(k, 1), 8);
  EXPECT_EQ(ReadDataRegister(k, 2), -998);
  EXPECT_EQ(ReadDataRegister(k, 50), 5.5);
  EXPECT_EQ(ReadDataRegister(k, 51), 6);
  EXPECT_EQ(ReadDataRegister(k, 52), -948);
  EXPECT_EQ(ReadDataRegister(k, 25), -975);  // block 2 has no file
  EXPECT_FALSE(k.skins.Check1.Selected);
}

TEST_F(RegisterBlocksPanelTest, OpenWithDataThatFailsOrIsCancelledReadsNoBlocksAndKeepsTheBox) {
  WriteFile(folder / "bad_01.wri", "7#\r\n");
  WriteFile(folder / "bad.ti", "not a program");  // too short for its header
  FillRegisters(-1000);
  k.skins.Check1.Selected = true;
  OpenProgramDialog(k);  // cancelled
  host.fileChoices.push_back(FileDialogChoice{(folder / "bad.ti").string(), 5});
  OpenProgramDialog(k);
  EXPECT_EQ(ReadDataRegister(k, 0), -1000);
  EXPECT_TRUE(k.skins.Check1.Selected);
}

TEST_F(RegisterBlocksPanelTest, SaveWithDataShowsThePanelFirst) {
  SaveProgramButton(k);
  EXPECT_EQ(host.saveDialogs.size(), 1u);
  EXPECT_FALSE(k.files.registerBlocks.PanReg.Visible);

  ToggleCardDataBox(k);
  EXPECT_TRUE(k.skins.Check1.Selected);
  k.files.registerBlocks.PanReg.Left = 0;
  SaveProgramButton(k);
  EXPECT_EQ(host.saveDialogs.size(), 1u);  // the save waits for the panel's OK
  EXPECT_TRUE(k.files.registerBlocks.PanReg.Visible);
  EXPECT_EQ(k.files.registerBlocks.PanReg.Left, 5490);
}

TEST_F(RegisterBlocksPanelTest, OkSavesTheProgramAndTheTickedBlocksOnly) {
  FillRegisters();
  k.skins.Check1.Selected = true;
  SaveProgramButton(k);
  TickBlocks1And3();
  // Ticks outside the forty blocks change nothing.
  ToggleRegisterBlock(k, -1);
  ToggleRegisterBlock(k, 40);
  host.fileChoices.push_back(FileDialogChoice{game, 1});
  RegisterBlocksPanelOk(k);
  EXPECT_FALSE(k.files.registerBlocks.PanReg.Visible);
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"game.t58", "game_01.wri", "game_03.wri"}));
  EXPECT_FALSE(k.skins.Check1.Selected);

  // The blocks written are those of the registers: read back into emptied registers.
  FillRegisters(-1000);
  LoadAllRegisterBlocks(k, game);
  EXPECT_EQ(ReadDataRegister(k, 24), 1024);
  EXPECT_EQ(ReadDataRegister(k, 25), -975);
  EXPECT_EQ(ReadDataRegister(k, 74), 1074);

  // The ticks stay for the next save with data, under the new name.
  k.skins.Check1.Selected = true;
  SaveProgramButton(k);
  host.fileChoices.push_back(FileDialogChoice{(folder / "copy.t58").string(), 1});
  RegisterBlocksPanelOk(k);
  EXPECT_TRUE(fs::exists(folder / "copy_03.wri"));
  EXPECT_FALSE(fs::exists(folder / "copy_06.wri"));
}

TEST_F(RegisterBlocksPanelTest, NoBlockIsWrittenWithoutTheProgram) {
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"panel closed", [&] { CloseRegisterBlocksPanel(k); }},
      {"dialog cancelled", [&] { RegisterBlocksPanelOk(k); }},
      {"program write failed",
       [&] {
         fs::create_directories(game);  // a folder stands at the program's name
         host.fileChoices.push_back(FileDialogChoice{game, 1});
         RegisterBlocksPanelOk(k);
       }},
  };
  FillRegisters();
  TickBlocks1And3();
  for (const Case& c : cases) {
    k.skins.Check1.Selected = true;
    SaveProgramButton(k);
    c.act();
    EXPECT_FALSE(k.files.registerBlocks.PanReg.Visible) << c.name;
    EXPECT_FALSE(fs::exists(folder / "game_01.wri")) << c.name;
    EXPECT_TRUE(k.skins.Check1.Selected) << c.name;
  }
  EXPECT_EQ(host.saveDialogs.size(), 2u);  // the closed panel asked for no file
}

}  // namespace
}  // namespace korva
