// The .m59 memory images of other TI-59 emulators (program lines highest step first, then
// the registers, 120 lines of 16 digits) and the .info line naming the partition.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/korva.h"
#include "files/emulator_files_fixture.h"
#include "files/program_formats.h"
#include "files/program_image.h"
#include "machine/registers.h"
#include "program/program_memory.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = text.find("\r\n", pos);
    lines.push_back(text.substr(pos, end - pos));
    // A last line without an end is taken up to the end of the text and stops the loop. A closing
    // line end adds no empty line, so a whole file counts 120.
    pos = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// Builds codes that differ from step to step: 0 gives 11, 1 gives 48, 2 gives 85. As 37 has no
// common factor with 100, each code from 00 to 99 comes up once in a hundred steps; 00 falls on
// step 97, inside the program, and the pattern then repeats.
ProgramImage ImageOfSteps(int count) {
  ProgramImage image;
  for (int i = 0; i < count; ++i) {
    const int c = (i * 37 + 11) % 100;
    image.steps.push_back({std::string{static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10)}, "", ""});
  }
  return image;
}

class M59FileTest : public testing::EmulatorFilesTest {
 protected:
  // A register as the calculator holds it after a store of v.
  DataRegister Stored(double v) {
    // Register 0 of the calculator serves as scratch space, so each call overwrites it and the
    // caller keeps the copy returned.
    WriteDataRegister(k, 0, v);
    return k.machine.DataRegisters[0];
  }
};

TEST_F(M59FileTest, AHundredStepsImageHasTwentyProgramLinesThenRegisters99DownTo0) {
  ProgramImage image = ImageOfSteps(100);
  image.steps[5].code = "1A";  // no decimal code: NOP
  image.steps[6].code = "5 ";  // one character: a "0" in front
  std::vector<DataRegister> registers(1000);
  registers[0] = Stored(1.5);
  registers[1] = Stored(-0.025);
  registers[3] = Stored(123456789.0123);
  registers[50] = Stored(6.02e23);
  registers[99] = Stored(-1e-99);
  registers[100] = Stored(5);  // beyond the image's registers
  image.registers = registers;
  ASSERT_TRUE(WriteM59File(k, Path("prog.m59"), image));
  // One call writes both files, the .info under the same base name.
  EXPECT_EQ(ReadFile(Path("prog.m59")), ReadFile(testing::kEmulatorData / "hundred_steps.m59"));
  EXPECT_EQ(ReadFile(Path("prog.info")), ReadFile(testing::kEmulatorData / "hundred_steps.info"));

  const std::vector<std::string> lines = Lines(ReadFile(Path("prog.m59")));
  ASSERT_EQ(lines.size(), 120u);
  EXPECT_EQ(lines[12], "0000000074370063");  // steps 103..96, the missing ones "00"
  EXPECT_EQ(lines[19], "0000000000000000");
  EXPECT_EQ(lines[119], "1500000000000004");  // register 0
  // Thirteen digits of mantissa, two of exponent and one for the signs: 2500000000000, 02, 6.
  EXPECT_EQ(lines[118], "2500000000000026");  // -0.025: exponent 02, both signs negative
}

TEST_F(M59FileTest, TheProgramPartGrowsByTenLines) {
  struct Case {
    int steps;
    std::size_t zeroLineFrom, registerFrom;
    std::string info;
  };
  for (const Case& c : {Case{0, 0, 20, "Partition : 159.99 ( 10 OP 17 )"}, Case{160, 20, 20, "Partition : 159.99 ( 10 OP 17 )"},
                        Case{161, 21, 30, "Partition : 239.89 ( 9 OP 17 )"},
                        Case{880, 110, 110, "Partition : 879.09 ( 1 OP 17 )"}}) {
    SCOPED_TRACE(c.steps);
    ProgramImage image = ImageOfSteps(c.steps);
    std::vector<DataRegister> registers(120);
    // Register r holds r + 1, so a line tells which register it came from and register 0 is not
    // zero.
    for (int r = 0; r < 120; ++r) registers[static_cast<std::size_t>(r)] = Stored(r + 1);
    image.registers = registers;
    ASSERT_TRUE(WriteM59File(k, Path("g.m59"), image));
    const std::vector<std::string> lines = Lines(ReadFile(Path("g.m59")));
    ASSERT_EQ(lines.size(), 120u);
    // With no steps there is no program line before the zeros, and the unsigned index would wrap.
    if (c.zeroLineFrom > 0) {
      EXPECT_NE(lines[c.zeroLineFrom - 1], std::string(16, '0'));
    }
    for (std::size_t i = c.zeroLineFrom; i < c.registerFrom; ++i) EXPECT_EQ(lines[i], std::string(16, '0')) << i;
    // The first register line is the highest register the partition leaves: 119 - lines.
    const int highest = 119 - static_cast<int>(c.registerFrom);
    // For 30 program lines the highest register is 119 - 30 = 89, which holds 90.
    EXPECT_EQ(lines[c.registerFrom], RegisterImage(highest + 1));
    EXPECT_EQ(lines[119], RegisterImage(1));
    EXPECT_EQ(ReadFile(Path("g.info")), c.info + "\r\n");
  }
}

TEST_F(M59FileTest, ARoundTripGivesBackTheStepsTheRegistersAndThePartition) {
  ProgramImage image = ImageOfSteps(161);
  image.steps[40].code = "00";  // a zero inside the program stays
  std::vector<DataRegister> registers(1000);
  registers[0] = Stored(-2.5e-7);
  registers[1] = Stored(1.0 / 3);
  // 1.00000000000001 keeps the sign of its exponent 00, which the value 1 cannot tell.
  registers[2] = Stored(1.00000000000001);
  // Steps a partition packed into a register: digits kept as they are.
  WriteDataRegisterImage(k, 3, "0091817600420512");
  registers[3] = k.machine.DataRegisters[3];
  registers[89] = Stored(9.999999999999e99);
  image.registers = registers;
  ASSERT_TRUE(WriteM59File(k, Path("r.m59"), image));

  const std::optional<ProgramImage> back = ReadM59File(k, Path("r.m59"));
  ASSERT_TRUE(back);
  // The file has room for 240 steps, yet 161 come back: the zeros after the last step are dropped,
  // while the 00 at step 40 is kept.
  EXPECT_EQ(testing::CodesOf(*back), testing::CodesOf(image));
  ASSERT_TRUE(back->registers);
  ASSERT_EQ(back->registers->size(), 90u);
  for (std::size_t r = 0; r < 90; ++r) EXPECT_EQ((*back->registers)[r], registers[r]) << r;
  EXPECT_TRUE((*back->registers)[3].HoldsRawImage());
  ASSERT_TRUE(back->partition);
  EXPECT_EQ(back->partition->LastProgramStep, 239);
  EXPECT_EQ(back->partition->LastDataRegister, 89);
  EXPECT_EQ(back->partition->CalculatorModel, "9");
}

TEST_F(M59FileTest, TheGoldenImageReadsBack) {
  const std::optional<ProgramImage> image = ReadM59File(k, (testing::kEmulatorData / "hundred_steps.m59").string());
  ASSERT_TRUE(image);
  // The 60 zero steps that fill up the program part are not part of the program read back.
  ASSERT_EQ(image->steps.size(), 100u);
  // Step 5 was written from 1A, which has no decimal code, and so reads back as NOP.
  EXPECT_EQ(image->steps[5].code, "68");
  EXPECT_EQ(image->steps[99].code, "74");
  ASSERT_EQ(image->registers->size(), 100u);
  EXPECT_EQ((*image->registers)[0].value, 1.5);
  EXPECT_EQ((*image->registers)[1].value, -0.025);
  EXPECT_EQ((*image->registers)[99].value, -1e-99);
}

TEST_F(M59FileTest, WithoutItsInfoAnImageIsATi59AsItStarts) {
  const std::string m59 = ReadFile(testing::kEmulatorData / "hundred_steps.m59");
  WriteFile(root / "alone.m59", m59);
  const std::optional<ProgramImage> image = ReadM59File(k, Path("alone.m59"));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->partition->LastProgramStep, 479);
  EXPECT_EQ(image->partition->LastDataRegister, 59);
  EXPECT_EQ(image->registers->size(), 60u);
}

// 120 lines of eight steps hold 960, which leaves no line for a register. The partition then names
// -1 as its last register, and the registers read back are present but empty.
TEST_F(M59FileTest, AnImageOfMoreThan960StepsIsNotWritten) {
  EXPECT_FALSE(WriteM59File(k, Path("big.m59"), ImageOfSteps(961)));
  EXPECT_FALSE(fs::exists(root / "big.m59"));
  EXPECT_TRUE(WriteM59File(k, Path("full.m59"), ImageOfSteps(960)));
  EXPECT_EQ(ReadFile(Path("full.info")), "Partition : 959.-1 ( 0 OP 17 )\r\n");
  const std::optional<ProgramImage> back = ReadM59File(k, Path("full.m59"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->steps.size(), 960u);
  EXPECT_TRUE(back->registers->empty());
}

TEST_F(M59FileTest, DamagedImagesGiveNothing) {
  const std::string good = ReadFile(testing::kEmulatorData / "hundred_steps.m59");
  const std::string info = ReadFile(testing::kEmulatorData / "hundred_steps.info");
  struct Case {
    const char* what;
    std::string m59;
    std::string info;
  };
  const std::vector<Case> cases = {
      {"empty", "", info},
      {"truncated: 119 lines", good.substr(0, 119 * 18), info},
      {"cut inside a line", good.substr(0, 1000), info},
      {"121 lines", good + std::string(16, '0') + "\r\n", info},
      {"a letter in a step line", "A" + good.substr(1), info},
      {"a short line", good.substr(0, 18) + "12\r\n" + good.substr(36), info},
      {"binary", std::string(2160, '\xff'), info},
      {"oversized", std::string(1 << 20, '0'), info},
      {"an .info that names no partition", good, "Partition : 158.99 ( 10 OP 17 )\r\n"},
      {"an .info whose two numbers disagree", good, "Partition : 159.99 ( 9 OP 17 )\r\n"},
      {"an .info of another kind", good, "\x00\x01garbage"},
  };
  for (const Case& c : cases) {
    // Both files are rewritten for each case, so nothing of the case before can decide the result.
    WriteFile(root / "bad.m59", c.m59);
    WriteFile(root / "bad.info", c.info);
    EXPECT_FALSE(ReadM59File(k, Path("bad.m59"))) << c.what;
  }
  EXPECT_FALSE(ReadM59File(k, Path("missing.m59")));
}

TEST_F(M59FileTest, LineEndsOfEitherKindRead) {
  std::string unix = ReadFile(testing::kEmulatorData / "hundred_steps.m59");
  // Each pass removes the first carriage return left, until none is found.
  for (std::size_t p; (p = unix.find('\r')) != std::string::npos;) unix.erase(p, 1);
  unix.pop_back();  // no line end after the last line
  WriteFile(root / "lf.m59", unix);
  WriteFile(root / "lf.info", "Partition : 159.99 ( 10 OP 17 )");
  const std::optional<ProgramImage> image = ReadM59File(k, Path("lf.m59"));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->steps.size(), 100u);
}

}  // namespace
}  // namespace korva
