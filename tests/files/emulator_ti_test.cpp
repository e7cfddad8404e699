// The .ti files of other TI-59 emulators: a header of 800 or 1600 bytes, then one byte a
// step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/korva.h"
#include "files/emulator_files_fixture.h"
#include "files/program_formats.h"
#include "files/program_image.h"
#include "program/program_memory.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

using TiFileTest = testing::EmulatorFilesTest;

// Writes step codes as .ti files and reads them back, checking the bytes on one side and the codes
// on the other. A file is a header followed by 1000 bytes, one for each step, with zeros after the
// program; a decimal code is stored as its own value, so 76 becomes 0x4c. The two headers differ
// in length, and the reader tells them apart by the file size alone: 1800 bytes or 2600. Trailing
// zeros are dropped on reading, which is why some tests end their program with a code other than
// 00.
TEST_F(TiFileTest, APocketPcFileHoldsTheCodesRightAfterItsHeader) {
  // LBL A, then the program's own code 2I (byte 208).
  ASSERT_TRUE(WriteTiProgramFile(k, Path("p.ti"), testing::ImageOfCodes({"76", "11", "2I"}), TiHeader::PocketPc));
  EXPECT_EQ(ReadFile(Path("p.ti")), ReadFile(testing::kEmulatorData / "three_steps_pocket.ti"));

  ASSERT_TRUE(WriteTiProgramFile(k, Path("e.ti"), testing::ImageOfCodes({"76", "11", "2I"})));
  const std::string emulator = ReadFile(Path("e.ti"));
  // The Emulator header is the default: 1600 bytes and 1000 steps.
  ASSERT_EQ(emulator.size(), 2600u);
  EXPECT_EQ(emulator.substr(1600, 3), "\x4c\x0b\xd0");
  EXPECT_EQ(emulator.find_first_not_of('\0', 1603), std::string::npos);
  // The first byte that is not zero is the first step, so the header is written as zeros.
  EXPECT_EQ(emulator.find_first_not_of('\0'), 1600u);
}

TEST_F(TiFileTest, TheHeaderIsToldByTheFileLength) {
  // Starts with the other value, so the check below shows that the reader has set it.
  TiHeader header = TiHeader::Emulator;
  const std::optional<ProgramImage> pocket = ReadTiProgramFile(k, (testing::kEmulatorData / "three_steps_pocket.ti").string(), &header);
  ASSERT_TRUE(pocket);
  EXPECT_EQ(header, TiHeader::PocketPc);
  EXPECT_EQ(testing::CodesOf(*pocket), (std::vector<std::string>{"76", "11", "2I"}));

  // Whatever another emulator put in the header is skipped.
  std::string bytes(1600, 'H');
  // The explicit lengths matter: two codes and 998 zeros make exactly the 1000 step bytes.
  bytes += std::string("\x4c\x0b", 2) + std::string(998, '\0');
  WriteFile(Path("e.ti"), bytes);
  const std::optional<ProgramImage> emulator = ReadTiProgramFile(k, Path("e.ti"), &header);
  ASSERT_TRUE(emulator);
  EXPECT_EQ(header, TiHeader::Emulator);
  EXPECT_EQ(testing::CodesOf(*emulator), (std::vector<std::string>{"76", "11"}));
}

TEST_F(TiFileTest, ARoundTripKeepsEveryStepThatHasAByte) {
  // Labels, an operand, IND, a branch address, zeros inside the program, letters of
  // both rows, the highest byte, and a last step at 999.
  std::vector<std::string> codes = {"76", "11", "42", "05", "62", "40", "12", "61", "00", "00",
                                    "13", "1A", "1Z", "2A", "2Z", "99", "91"};
  codes.resize(1000, "00");
  // The last step keeps the 982 zeros before it from being dropped as the end of the program.
  codes[999] = "81";
  const ProgramImage image = testing::ImageOfCodes(codes);
  ASSERT_TRUE(WriteTiProgramFile(k, Path("r.ti"), image));
  const std::optional<ProgramImage> back = ReadTiProgramFile(k, Path("r.ti"));
  ASSERT_TRUE(back);
  EXPECT_EQ(testing::CodesOf(*back), codes);
}

TEST_F(TiFileTest, StepsWithoutAByteBecomeNopAndShortCodesAreNormalised) {
  ProgramImage image = testing::ImageOfCodes({"5 ", "0 ", "3A", "~A", "  ", "22"});
  image.steps[3].mnemonic = "~AB";  // a text step
  ASSERT_TRUE(WriteTiProgramFile(k, Path("n.ti"), image));
  const std::optional<ProgramImage> back = ReadTiProgramFile(k, Path("n.ti"));
  ASSERT_TRUE(back);
  // A lone digit gets a 0 in front and two blanks become 00; 3A and the text step have no byte and
  // turn into 68, NOP. The closing 22 keeps the 00 before it in the result.
  EXPECT_EQ(testing::CodesOf(*back), (std::vector<std::string>{"05", "00", "68", "68", "00", "22"}));
}

TEST_F(TiFileTest, TheProgramFromTheCalculatorIsWrittenFromStepZero) {
  SetStep(k, 0, "76", "LBL");
  SetStep(k, 1, "11", "A  ");
  SetStep(k, 2, "91", "R/S");
  k.program.area.UserLastStep = 2;
  ASSERT_TRUE(WriteTiProgramFile(k, Path("c.ti"), CurrentProgramImage(k), TiHeader::PocketPc));
  // Offset 800 is the first byte after the PocketPc header. The length 4 keeps the closing zero in
  // the expected string, which shows that nothing follows step 2.
  EXPECT_EQ(ReadFile(Path("c.ti")).substr(800, 4), std::string("\x4c\x0b\x5b\x00", 4));
}

TEST_F(TiFileTest, DamagedFilesGiveNothing) {
  // A good PocketPc file of 1800 bytes. The two cases with a bad byte replace the one at 900,
  // which is step 100, and keep the length, so they fail on the byte and not on the size.
  std::string whole(800, '\0');
  whole += std::string("\x4c\x0b", 2) + std::string(998, '\0');
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"empty", ""},
      {"only a header", std::string(800, '\0')},
      {"truncated", whole.substr(0, 1799)},
      {"one byte too many for the Emulator header", std::string(2601, '\0')},
      {"between the two sizes", std::string(2000, '\0')},
      {"a byte that is no code", whole.substr(0, 900) + "\x96" + whole.substr(901)},
      {"a letter beyond Z", whole.substr(0, 900) + "\xe2" + whole.substr(901)},
      {"oversized", std::string(1 << 20, '\x01')},
  };
  for (const Case& c : cases) {
    WriteFile(Path("bad.ti"), c.bytes);
    EXPECT_FALSE(ReadTiProgramFile(k, Path("bad.ti"))) << c.what;
  }
  EXPECT_FALSE(ReadTiProgramFile(k, Path("missing.ti")));
  // A folder that bears the name of a file is refused like a missing one.
  fs::create_directories(root / "folder.ti");
  EXPECT_FALSE(ReadTiProgramFile(k, Path("folder.ti")));
}

}  // namespace
}  // namespace korva
