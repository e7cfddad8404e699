// The library program loaders: a program of the plugged module (PGM), a sibling file used as
// a library (LPG), the chained program (LDP), leaving the library program and OP 09, from
// the keyboard and through the loaders themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/files_keys.h"
#include "files/program_files.h"
#include "files/module_programs.h"
#include "instructions/mnemonic_table.h"
#include "instructions/op_handlers.h"
#include "machine/machine_state.h"
#include "program/program_fixture.h"
#include "support/temp_folder.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class ModuleLoadersTest : public testing::ProgramTest {
 protected:
  ModuleLoadersTest() {
    k.config.DataFolder = (root.path() / "data").string();
    fs::create_directories(root.path() / "data");
    k.files.ModuleFolder = (root.path() / "modules").string();
    k.program.call.LoadedModuleCode = "ML";
  }

  // A module program file <modules>/ML/ML-<nn>.t59 (or the name given).
  void WriteModuleFile(const std::string& name, const std::string& text) {
    fs::create_directories(root.path() / "modules" / "ML");
    testing::WriteFile(root.path() / "modules" / "ML" / name, text);
  }
  std::string Programs(const std::string& name) const { return (root.path() / "p" / name).string(); }
  void WriteProgram(const std::string& name, const std::string& text) {
    fs::create_directories(root.path() / "p");
    testing::WriteFile(root.path() / "p" / name, text);
  }
  bool TextError() const { return k.instructions.mnemonics.textReport.ProgramTextError; }
  bool InModule() const { return k.machine.run.InModuleProgram; }
  const std::string& Indicator() const { return k.machine.display.Indicateur0.Caption; }
  // A short user program: 2 + 3 =.
  void UserProgram() { Program("2 + 3 ="); }

  testing::TempFolder root{"korva-loaders"};
};

TEST_F(ModuleLoadersTest, TheModuleFileIsNamedFromTheCodeAndNumber) {
  const std::string folder = k.files.ModuleFolder;
  EXPECT_EQ(ModuleProgramFilePath(k, "2"), folder + "/ML/ML-02.t59");
  EXPECT_EQ(ModuleProgramFilePath(k, " 12"), folder + "/ML/ML-12.t59");
  k.files.ModuleSubfolders = true;
  EXPECT_EQ(ModuleProgramFilePath(k, "2"), folder + "/ML/02/ML-02.t59");
}

TEST_F(ModuleLoadersTest, PgmFromTheKeysLoadsTheModuleProgram) {
  // Installed module files may be named in upper case.
  WriteModuleFile("ML-02.T59", " LBL A 2 * 3 = RTN\r\n");
  UserProgram();
  Keys("RST PGM 02");
  EXPECT_TRUE(InModule());
  EXPECT_EQ(Codes(1000, 1007), (std::vector<std::string>{"76", "11", "02", "65", "03", "95", "92", "0"}));
  EXPECT_EQ(Mnemonic(1000), "LBL");
  EXPECT_EQ(k.program.area.ModuleLastStep, 1006);
  EXPECT_EQ(k.program.ProgramPointer, 1000);
  EXPECT_EQ(k.program.call.LoadedProgramNumber, "02");
  EXPECT_EQ(k.program.call.ReturnKind, "P");
  EXPECT_EQ(k.program.call.LoadedProgramKind, 'P');
  EXPECT_EQ(Indicator(), "ML\r02");
  EXPECT_TRUE(k.machine.display.Indicateur0.Visible);
  EXPECT_FALSE(TextError());

  // PGM 00 leaves it: the user pointer is back, the area keeps its steps.
  Keys("PGM 00");
  EXPECT_FALSE(InModule());
  EXPECT_EQ(k.program.call.LoadedProgramNumber, "00");
  EXPECT_EQ(k.program.call.RunningProgramNumber, "00");
  EXPECT_EQ(k.program.ProgramPointer, 0);
  EXPECT_TRUE(Indicator().empty());
  EXPECT_EQ(Codes(1000, 1000), std::vector<std::string>{"76"});
}

TEST_F(ModuleLoadersTest, PiecesAreCutAtEverySingleBlankAndComma) {
  // Two blanks give an empty piece, a step "00" that is flagged; a comma ends a field.
  WriteModuleFile("ML-01.t59", "LBL  A,2\r\n");
  LoadPluggedModuleProgram(k, "1");
  EXPECT_EQ(Codes(1000, 1003), (std::vector<std::string>{"76", "00", "11", "02"}));
  EXPECT_EQ(k.program.area.ModuleLastStep, 1003);
  EXPECT_TRUE(TextError());
}

TEST_F(ModuleLoadersTest, AnEmptyModuleFileLeavesAnEmptyAreaAndOp09EmptiesUserMemory) {
  WriteModuleFile("ML-03.t59", "");
  UserProgram();
  LoadPluggedModuleProgram(k, "3");
  EXPECT_TRUE(InModule());
  EXPECT_EQ(k.program.area.ModuleLastStep, 999);
  OpCopyLibraryProgram(k);
  EXPECT_EQ(k.program.area.UserLastStep, -1);
  EXPECT_EQ(Codes(0, 0), std::vector<std::string>{"0"});
}

TEST_F(ModuleLoadersTest, InRpnEntryTheFilesOwnWordsAreKept) {
  k.machine.CalcMode = EntryMode::Rpn;
  LoadMnemonicTable(k);
  WriteModuleFile("ML-01.t59", "CE 1\r\n");
  LoadPluggedModuleProgram(k, "1");
  EXPECT_EQ(Codes(1000, 1001), (std::vector<std::string>{"24", "01"}));
  EXPECT_EQ(Mnemonic(1000), "CE ");  // not the table's RPN form CLX
}

TEST_F(ModuleLoadersTest, StepsPastTheModuleAreaAreNotReadAndReported) {
  std::string text;
  for (int i = 0; i < 1005; ++i) text += "+ ";
  WriteModuleFile("ML-04.t59", text + "\r\n");
  LoadPluggedModuleProgram(k, "4");
  EXPECT_EQ(k.program.area.ModuleLastStep, 1999);
  EXPECT_EQ(Codes(1999, 2001), (std::vector<std::string>{"85", "0", "0"}));
  EXPECT_TRUE(TextError());
  EXPECT_TRUE(fs::exists(root.path() / "data" / "error.lst"));
}

TEST_F(ModuleLoadersTest, AFailedModuleLoadIsTheCalculatorError) {
  struct Case {
    const char* name;
    const char* code;
  };
  // A program the module lacks, and no module plugged (a blank code names no file).
  for (const Case& c : {Case{"missing program", "ML"}, Case{"no module", "  "}}) {
    SCOPED_TRACE(c.name);
    WriteModuleFile("ML-01.t59", "LBL A\r\n");
    LoadPluggedModuleProgram(k, "1");
    ASSERT_TRUE(InModule());
    k.program.call.LoadedModuleCode = c.code;
    Keys("CLR PGM 07");
    EXPECT_FALSE(InModule());
    EXPECT_TRUE(Blinking());
    EXPECT_EQ(X(), kErrorValue);
    EXPECT_EQ(Codes(1000, 1000), std::vector<std::string>{"0"});
    k.program.call.LoadedModuleCode = "ML";
    host.StopTimer(TimerId::Timer1);
  }
}

TEST_F(ModuleLoadersTest, PgmZeroInsideALibraryProgramCopiesUserMemory) {
  UserProgram();
  WriteModuleFile("ML-01.t59", "LBL A\r\n");
  LoadPluggedModuleProgram(k, "1");
  LoadPluggedModuleProgram(k, "0");
  EXPECT_EQ(Codes(1000, 1003), Codes(0, 3));
  EXPECT_EQ(k.program.area.ModuleLastStep, 1000 + k.program.area.UserLastStep);
  EXPECT_EQ(k.program.call.LoadedProgramNumber, "00");
  EXPECT_EQ(Indicator(), "Appel\r00");
  EXPECT_TRUE(InModule());
}

TEST_F(ModuleLoadersTest, LpgTriesTheListingThenT59ThenT58) {
  k.shell.ProgramFilePath = Programs("game.lst");
  // None there: the calculator error.
  Keys("LPG 03");
  EXPECT_FALSE(InModule());
  EXPECT_TRUE(Blinking());
  host.StopTimer(TimerId::Timer1);

  // A .t58 sibling skips empty pieces and regenerates every mnemonic.
  WriteProgram("game03.t58", "lbl  a\r\n// remark\r\n1\r\n");
  Keys("LPG 03");
  EXPECT_TRUE(InModule());
  EXPECT_EQ(Codes(1000, 1002), (std::vector<std::string>{"76", "11", "01"}));
  EXPECT_EQ(k.program.area.ModuleLastStep, 1002);
  EXPECT_EQ(Indicator(), "T58\r03");
  EXPECT_EQ(k.program.call.ReturnKind, "S");
  EXPECT_EQ(k.program.call.LoadedProgramKind, 'S');

  // A .t59 comes before it.
  WriteProgram("game03.t59", "LBL B\r\n");
  Keys("LPG 03");
  EXPECT_EQ(Codes(1000, 1001), (std::vector<std::string>{"76", "12"}));
  EXPECT_EQ(Indicator(), "T59\r03");

  Keys("LPG 00");
  EXPECT_FALSE(InModule());
}

// A listing used as a library is its own steps from step 1000: user memory never joins it,
// whatever StartLst says of listings opened into user memory.
TEST_F(ModuleLoadersTest, ALibraryListingIsReadAloneEvenWithStartLstAppend) {
  fs::create_directories(root.path() / "config");
  k.config.env.ProgramFolder = root.path().string();
  k.config.env.UserConfigFolder = (root.path() / "config").string();
  testing::WriteFile(root.path() / "config" / "korva.ini", "[Parametres]\r\nStartLst=APPEND\r\n");
  UserProgram();
  k.shell.ProgramFilePath = Programs("game.lst");
  WriteProgram("game01.lst", "005 76 LBL\r\n006 13 C\r\n");
  Keys("LPG 01");
  ASSERT_TRUE(InModule());
  EXPECT_EQ(Codes(1000, 1002), (std::vector<std::string>{"76", "13", "0"}));
  EXPECT_EQ(k.program.area.ModuleLastStep, 1001);
}

TEST_F(ModuleLoadersTest, LpgWithoutAProgramFileIsTheCalculatorError) {
  k.shell.ProgramFilePath.clear();
  Keys("LPG 01");
  EXPECT_FALSE(InModule());
  EXPECT_TRUE(Blinking());
}

TEST_F(ModuleLoadersTest, LdpChainsToTheNumberedSibling) {
  WriteProgram("game01.t59", "1\r\n");
  WriteProgram("game02.t59", "2 2\r\n");
  WriteProgram("game.t59", "3 3 3\r\n");
  k.shell.ProgramFilePath = Programs("game01.t59");
  Keys("LDP 02");
  EXPECT_EQ(k.shell.ProgramFilePath, Programs("game02.t59"));
  EXPECT_EQ(k.program.area.UserLastStep, 1);
  Keys("LDP 00");
  EXPECT_EQ(k.shell.ProgramFilePath, Programs("game.t59"));
  EXPECT_EQ(k.program.area.UserLastStep, 2);
}

TEST_F(ModuleLoadersTest, LdpOfAMissingFileKeepsTheProgramAndSignalsTheError) {
  UserProgram();
  k.shell.ProgramFilePath = Programs("game01.t59");
  const std::vector<std::string> before = Codes(0, 3);
  Keys("LDP 05");
  EXPECT_EQ(Codes(0, 3), before);
  EXPECT_EQ(k.shell.ProgramFilePath, Programs("game01.t59"));
  EXPECT_TRUE(Blinking());
}

TEST_F(ModuleLoadersTest, Op09MakesTheLibraryProgramTheUsers) {
  WriteModuleFile("ML-02.t59", "LBL A 5 RTN\r\n");
  UserProgram();
  Keys("PGM 02 OP 09");
  EXPECT_FALSE(InModule());
  EXPECT_EQ(k.program.ProgramPointer, 0);
  EXPECT_EQ(Codes(0, 3), (std::vector<std::string>{"76", "11", "05", "92"}));
  EXPECT_EQ(k.program.area.UserLastStep, 3);
  EXPECT_NE(k.shell.WindowTitle.find("[ML-02.t59]"), std::string::npos) << k.shell.WindowTitle;
  // Outside a library program it does nothing.
  OpCopyLibraryProgram(k);
  EXPECT_EQ(k.program.area.UserLastStep, 3);
}

TEST_F(ModuleLoadersTest, TheReloadHookTakesTheLoaderOfItsKind) {
  WriteModuleFile("ML-01.t59", "LBL A\r\n");
  WriteProgram("game04.t59", "LBL B\r\n");
  k.shell.ProgramFilePath = Programs("game.t59");
  ASSERT_NE(k.hooks.LoadLibraryProgram, nullptr);
  k.hooks.LoadLibraryProgram(k, 'S', 4);
  EXPECT_EQ(Indicator(), "T59\r04");
  k.hooks.LoadLibraryProgram(k, 'P', 1);
  EXPECT_EQ(Indicator(), "ML\r01");
}

TEST_F(ModuleLoadersTest, AProgramOfOurModuleRunsFromItsUserKeys) {
  k.files.ModuleFolder = (fs::path(KORVA_SOURCE_DIR) / "modules" / "PGM").string();
  k.program.call.LoadedModuleCode = "MU";
  Keys("PGM 02");
  ASSERT_TRUE(InModule());
  Keys("84 A 36 B C");
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_NEAR(X(), 12, 1e-9);
  Keys("D");
  EXPECT_NEAR(X(), 252, 1e-9);
}

// Runs through the real loaders: a library program that calls another one has itself
// loaded again by the return, with its own loader when the two are of different kinds.
TEST_F(ModuleLoadersTest, ALibraryProgramCallingAnotherIsReloadedByTheReturn) {
  WriteModuleFile("ML-01.t59", "LBL A PGM 02 SBR B + 1 = RTN\r\n");
  WriteModuleFile("ML-02.t59", "LBL B 5 RTN\r\n");
  Keys("PGM 01 A");
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_NEAR(X(), 6, 1e-9);
  EXPECT_EQ(k.program.call.LoadedProgramNumber, "01");
  EXPECT_EQ(Indicator(), "ML\r01");
}

TEST_F(ModuleLoadersTest, ASiblingCallingAModuleProgramIsReloadedAsASibling) {
  // A program file, a sibling of it used as a library, and a module program of the same
  // number as the sibling: reloading with the wrong loader would run the module's.
  WriteProgram("game.t59", "LBL A LPG 01 SBR C R/S\r\n");
  WriteProgram("game01.t59", "LBL C PGM 02 SBR B * 2 = RTN\r\n");
  WriteModuleFile("ML-01.t59", "LBL C 100 RTN\r\n");
  WriteModuleFile("ML-02.t59", "LBL B 5 RTN\r\n");
  ASSERT_TRUE(OpenProgramFile(k, Programs("game.t59")));
  Keys("A");
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_NEAR(X(), 10, 1e-9);
  EXPECT_EQ(Indicator(), "");  // back in user memory
}

}  // namespace
}  // namespace korva
