// The register bank files of WRI and INV WRI (TI-59 banks of 30, blocks of 25) and the
// "with data" blocks of opening and saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "core/korva.h"
#include "files/files_keys.h"
#include "files/register_banks.h"
#include "machine/registers.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

// Drives the register bank files through a full trip: known values go into the registers, a write
// turns them into a file beside the program file, and the test compares the text or reads it back.
// Since register r holds 1000 + r, a value in a file or register tells where it came from.
// Registers are emptied or given a marker value between a write and the read that checks it,
// otherwise a read that did nothing would pass. The calculator, its fake host and the folders come
// from ConfigTest and are shared by the helpers.
class RegisterBanksTest : public testing::ConfigTest {
 protected:
  RegisterBanksTest() {
    programs = root / "programs";
    fs::create_directories(programs);
    // Bank files take their folder and base name from this path, so bank 1 becomes prog_01.w59 in
    // programs. The program file itself is not created, which lets tests expect an empty folder.
    k.shell.ProgramFilePath = (programs / "prog.t59").string();
  }
  // Register r holds 1000 + r (a value no other register has).
  void FillRegisters() {
    for (int r = 0; r < kDataRegisters; ++r) WriteDataRegister(k, r, 1000 + r);
  }
  void ClearRegisters() {
    for (int r = 0; r < kDataRegisters; ++r) WriteDataRegister(k, r, 0);
  }
  // "v#v#...#" for the registers in that order, as a bank file line holds them.
  static std::string Line(const std::vector<int>& registers) {
    // Every value is closed by its own "#", the last one included: registers 0 and 1 give
    // "1000#1001#" and then CR LF.
    std::string line;
    for (int r : registers) line += std::to_string(1000 + r) + "#";
    return line + "\r\n";
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    // Both ends are included and the direction follows the arguments: Range(119, 90) counts down
    // through 30 registers, Range(0, 24) counts up through 25.
    for (int i = from; from <= to ? i <= to : i >= to; from <= to ? ++i : --i) r.push_back(i);
    return r;
  }
  bool Blinking() const { return host.TimerRunning(TimerId::Timer1); }

  fs::path programs;
};

TEST_F(RegisterBanksTest, Ti59BankIsWrittenHighestRegisterFirstAndReadBackInTheSameOrder) {
  FillRegisters();
  WriteRegisterBankFile(k, "9", 1);
  EXPECT_EQ(ReadFile(programs / "prog_01.w59"), Line(Range(119, 90)));

  ClearRegisters();
  ReadRegisterBankFile(k, "9", 1);
  // Registers outside 90 to 119 must still be 0, so a bank read into the wrong place or in the
  // opposite order fails here.
  for (int r = 0; r < 150; ++r) EXPECT_EQ(ReadDataRegister(k, r), r >= 90 && r <= 119 ? 1000 + r : 0) << r;
  EXPECT_FALSE(Blinking());
}

TEST_F(RegisterBanksTest, EveryBankAndBlockCoversItsRegisters) {
  FillRegisters();
  struct Case {
    std::string model;
    int n;
    const char* file;
    int first, last;
  };
  // TI-59 banks count down from the top: bank n starts at register 149 - 30 * n, so bank 4 runs
  // from 29 to 0. The number -2 writes the same file and registers as bank 2. Blocks count up from
  // 25 * (n - 1), so block 40 starts at 975.
  for (const Case& c : {Case{"9", 4, "prog_04.w59", 29, 0}, Case{"9", -2, "prog_02.w59", 89, 60},
                        Case{"8", 1, "prog_01.wri", 0, 24}, Case{"8", 40, "prog_40.wri", 975, 999}}) {
    WriteRegisterBankFile(k, c.model, c.n);
    EXPECT_EQ(ReadFile(programs / c.file), Line(Range(c.first, c.last))) << c.file;
  }
}

TEST_F(RegisterBanksTest, RefusedNumbersWriteNothingAndLeaveTheFilesAlone) {
  struct Case {
    const char* what;
    std::string model;
    int n;
    int fix;
    bool blinks;  // else the calculator error
  };
  // The two models refuse differently: a TI-59 bank blinks and leaves X alone, while a block
  // number outside 1 to 40 also puts the error value in X.
  for (const Case& c : {Case{"bank 0", "9", 0, 99, true}, Case{"bank 5", "9", 5, 99, true},
                        Case{"FIX 2 set", "9", 1, 2, true}, Case{"block 0", "8", 0, 99, false},
                        Case{"block 41", "8", 41, 99, false}}) {
    SCOPED_TRACE(c.what);
    // The timer left running by the case before would make Blinking true even if this case did
    // nothing, and a refused block leaves the error value in X, so both are reset.
    host.timers.clear();
    k.machine.XRegister = 7;
    k.machine.FixDigits = c.fix;
    WriteRegisterBankFile(k, c.model, c.n);
    EXPECT_TRUE(Blinking());
    EXPECT_EQ(k.machine.XRegister, c.blinks ? 7 : kErrorValue);
    EXPECT_TRUE(fs::is_empty(programs));
  }
}

TEST_F(RegisterBanksTest, Ti59ReadingRefusesABankWhoseFileExistsUnderFix) {
  // The file has to exist, because without it the read turns to the block file of the same number.
  // Its single value would land in register 119, the first one of bank 1.
  WriteFile(programs / "prog_01.w59", "5#");
  k.machine.FixDigits = 2;
  k.machine.XRegister = 7;
  ReadRegisterBankFile(k, "9", 1);
  EXPECT_TRUE(Blinking());
  EXPECT_EQ(k.machine.XRegister, 7);
  EXPECT_EQ(ReadDataRegister(k, 119), 0);
}

TEST_F(RegisterBanksTest, Ti59ReadingWithoutItsBankFileReadsTheBlockOfTheSameNumber) {
  // Bank 3 would cover registers 59 down to 30, but the block file keeps its own layout: block 3
  // fills 50 to 74 in rising order.
  WriteFile(programs / "prog_03.wri", Line(Range(50, 74)));
  ReadRegisterBankFile(k, "9", 3);
  for (int r = 0; r < 100; ++r) EXPECT_EQ(ReadDataRegister(k, r), r >= 50 && r <= 74 ? 1000 + r : 0) << r;
  EXPECT_FALSE(Blinking());
}

TEST_F(RegisterBanksTest, AMissingBlockFileChangesNothing) {
  FillRegisters();
  k.machine.XRegister = 7;
  ReadRegisterBankFile(k, "8", 2);
  // Neither prog_02.w59 nor prog_02.wri exists, so the turn to the block file finds nothing
  // either, and that is no error.
  ReadRegisterBankFile(k, "9", 2);
  EXPECT_EQ(ReadDataRegister(k, 25), 1025);
  EXPECT_EQ(k.machine.XRegister, 7);
  EXPECT_FALSE(Blinking());
}

TEST_F(RegisterBanksTest, ValuesComeBackExactlyAndReadWithEitherDecimalMark) {
  // Register values as the calculator holds them (13 digits), tiny and huge exponents.
  const std::vector<double> values = {1.0 / 3, -123.456, 1e-50, 9.999999999999e99, -2.5e-7, 42};
  for (std::size_t i = 0; i < values.size(); ++i) WriteDataRegister(k, static_cast<int>(i), values[i]);
  std::vector<double> held;
  // The comparison is with what the registers hold after storing, not with the literals, since a
  // value such as 1/3 is cut to 13 digits on the way in.
  for (std::size_t i = 0; i < values.size(); ++i) held.push_back(ReadDataRegister(k, static_cast<int>(i)));

  for (char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    k.shell.DecimalSeparator = separator;
    WriteRegisterBankFile(k, "8", 1);
    const std::string text = ReadFile(programs / "prog_01.wri");
    EXPECT_EQ(text.find(separator == '.' ? ',' : '.'), std::string::npos) << text;
    // Read on a system with the other mark.
    k.shell.DecimalSeparator = separator == '.' ? ',' : '.';
    // Without this the values would still be in place from before the write. The read then
    // restores them for the next separator's write.
    ClearRegisters();
    ReadRegisterBankFile(k, "8", 1);
    for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(ReadDataRegister(k, static_cast<int>(i)), held[i]) << i;
  }
  // The shortest text that reads back: no trailing digits of noise.
  k.shell.DecimalSeparator = '.';
  WriteRegisterBankFile(k, "8", 1);
  EXPECT_EQ(ReadFile(programs / "prog_01.wri").substr(0, 25), "0.3333333333333#-123.456#");
}

TEST_F(RegisterBanksTest, ReadingStopsAtTheFirstTextThatIsNoNumber) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<double> registers;  // 0..3 afterwards
  };
  // A text with no closing "#" is dropped and reading goes on with the next line, so 3 lands in
  // register 2. A closed text that is no usable number stops the whole read instead. The binary
  // case gives its length of 6 because its first byte is zero, which would end a plain C string at
  // once.
  const std::vector<Case> cases = {
      {"several lines, text after the last # ignored", "1#2#tail\r\n3#\n", {1, 2, 3, 0}},
      {"blanks around values", "  1.5 #  2,5#\n", {1.5, 2.5, 0, 0}},
      {"a bad value ends the reading", "1#x#3#", {1, 0, 0, 0}},
      {"an empty value ends it too", "1##3#", {1, 0, 0, 0}},
      {"a value without an image ends it", "1#1e200#3#", {1, 0, 0, 0}},
      {"binary bytes", std::string("\x00\xff\x80#1#", 6), {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for each case, so a 0 afterwards means that the register was not reached.
    ClearRegisters();
    WriteFile(programs / "prog_01.wri", c.file);
    ReadRegisterBankFile(k, "8", 1);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(ReadDataRegister(k, r), c.registers[static_cast<std::size_t>(r)]) << r;
  }
}

TEST_F(RegisterBanksTest, ABlockReadsNoMoreThanItsRegisters) {
  std::string line;
  // Forty values for a block of 25: the 25th goes to register 24 and the remaining fifteen must
  // not spill into block 2.
  for (int i = 0; i < 40; ++i) line += "7#";
  WriteFile(programs / "prog_01.wri", line);
  ReadRegisterBankFile(k, "8", 1);
  EXPECT_EQ(ReadDataRegister(k, 24), 7);
  EXPECT_EQ(ReadDataRegister(k, 25), 0);

  // A number of 204,800 digits is far beyond what a register can hold, so the first register of
  // block 2 stays 0.
  WriteFile(programs / "prog_02.wri", std::string(200 * 1024, '1') + "#");
  ReadRegisterBankFile(k, "8", 2);
  EXPECT_EQ(ReadDataRegister(k, 25), 0);
}

TEST_F(RegisterBanksTest, TheRegisterOffsetApplies) {
  // Filled before the offset is set, so the values name the registers as counted without it. With
  // offset 10, block 1 then holds 1010 to 1034.
  FillRegisters();
  k.machine.RegisterOffset = 10;
  WriteRegisterBankFile(k, "8", 1);
  EXPECT_EQ(ReadFile(programs / "prog_01.wri"), Line(Range(10, 34)));
}

TEST_F(RegisterBanksTest, FilesAreNamedAfterTheFileNameUpToItsFirstDot) {
  struct Case {
    std::string program;
    std::string bank;
  };
  // Dots in the folder names must not cut the path: the base is "my", taken from the file name
  // alone.
  const std::string dotted = (root / ".local" / "share.d" / "my.prog.t59").string();
  for (const Case& c : {Case{dotted, (root / ".local" / "share.d" / "my_07.wri").string()},
                        // A file name without a "." names no base: the data folder's Korva.
                        Case{(programs / "noext").string(), (data / "Korva_07.wri").string()},
                        Case{"", (data / "Korva_07.wri").string()}}) {
    EXPECT_EQ(RegisterBankFilePath(k, c.program, RegisterBankKind::Block, 7), c.bank) << c.program;
  }
  // A bank written and read in a dotted folder stays inside it.
  fs::create_directories(root / ".local" / "share.d");
  k.shell.ProgramFilePath = dotted;
  FillRegisters();
  WriteRegisterBankFile(k, "9", 2);
  EXPECT_TRUE(fs::exists(root / ".local" / "share.d" / "my_02.w59"));
  // The whole path up to its first "." would have put it at <root>/_02.w59.
  EXPECT_FALSE(fs::exists(root / "_02.w59"));
}

TEST_F(RegisterBanksTest, WithDataSavesTheTickedBlocksAndOpensEveryBlockThatExists) {
  FillRegisters();
  std::array<bool, kRegisterBlocks> ticked{};
  // Index i stands for block i + 1, so these ticks write game_01.wri and game_03.wri.
  ticked[0] = ticked[2] = true;
  const std::string game = (programs / "game.t59").string();
  EXPECT_TRUE(SaveCheckedRegisterBlocks(k, game, ticked));
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(programs)) files.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before comparing.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"game_01.wri", "game_03.wri"}));

  // The marker -1 differs from 0 and from every saved value, which shows that a block without a
  // file leaves its registers alone rather than clearing them.
  for (int r = 0; r < kDataRegisters; ++r) WriteDataRegister(k, r, -1);
  LoadAllRegisterBlocks(k, game);
  // The first hundred registers are blocks 1 to 4: 0 to 24 and 50 to 74 come from the files, the
  // two blocks between and after keep -1.
  for (int r = 0; r < 100; ++r) {
    const bool inFile = r <= 24 || (r >= 50 && r <= 74);
    EXPECT_EQ(ReadDataRegister(k, r), inFile ? 1000 + r : -1) << r;
  }

  // A block that cannot be written is told.
  EXPECT_FALSE(SaveCheckedRegisterBlocks(k, (root / "missing" / "game.t59").string(), ticked));
}

}  // namespace
}  // namespace korva
