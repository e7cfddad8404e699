// Whole runs of two loops, bit for bit: x, the register images and the pointer at the end
// are what the interpreter gave when it worked on texts.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/korva.h"
#include "machine/registers.h"
#include "program/learn_mode.h"
#include "program/program_memory.h"
#include "program/run_loop.h"
#include "support/fake_host.h"

namespace korva {
namespace {

struct RunCase {
  const char* name;
  std::vector<std::string> codes;
  int passes;  // R00 at the start
  std::uint64_t x;
  std::vector<std::string> images;  // R00, R01, R02 at the end
  int pointer;
};

TEST(RunResults, LoopsEndWithTheSameValuesAndImages) {
  const RunCase cases[] = {
      // LBL A, 1, SUM 01, DSZ 00 A, R/S
      {"counting", {"76", "11", "1", "44", "1", "97", "0", "11", "91"}, 1234, 0x3ff0000000000000ULL,
       {"0000000000000000", "1234000000000030", "0000000000000000"}, 9},
      // The sum of the cube roots of e^(sin(atan k)) for k = 1..300.
      {"summation", {"76", "11", "0", "42", "2", "1", "42", "1", "76", "12", "43", "1", "22", "30", "38", "22",
                     "23", "22", "45", "3", "95", "44", "2", "1", "44", "1", "97", "0", "12", "43", "2", "91"},
       300, 0x407a26b0aae655dcULL, {"0000000000000000", "3010000000000020", "4184181317327020"}, 32},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FakeHost host;
    Korva k(host);
    for (std::size_t i = 0; i < c.codes.size(); ++i) SetStepCode(k, static_cast<int>(i), c.codes[i]);
    k.program.area.UserLastStep = static_cast<int>(c.codes.size()) - 1;
    RegenerateMnemonics(k, 0);
    WriteDataRegister(k, 0, c.passes);
    k.program.ProgramPointer = 0;
    k.machine.run.ProgramRunning = true;
    RunProgram(k);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(k.machine.XRegister), c.x);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(DataRegisterImage(k, r), c.images[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(k.program.ProgramPointer, c.pointer);
  }
}

// CAS to a label compares x and the register as their texts read (15 digits), to an
// address the numbers themselves: 0.1 + 0.2 is 0.3 for the one and not for the other.
TEST(RunResults, CompareToALabelReadsFifteenDigits) {
  const struct {
    std::vector<std::string> codes;
    double x;  // x at the end: 2 when the branch is taken, 1 when not
  } cases[] = {
      {{"1N", "5", "11", "1", "91", "76", "11", "2", "91"}, 2},
      {{"1N", "5", "0", "8", "1", "91", "91", "91", "2", "91"}, 1},
  };
  for (const auto& c : cases) {
    testing::FakeHost host;
    Korva k(host);
    for (std::size_t i = 0; i < c.codes.size(); ++i) SetStepCode(k, static_cast<int>(i), c.codes[i]);
    k.program.area.UserLastStep = static_cast<int>(c.codes.size()) - 1;
    RegenerateMnemonics(k, 0);
    WriteDataRegister(k, 5, 0.3);
    k.machine.XRegister = 0.1 + 0.2;
    k.program.ProgramPointer = 0;
    k.machine.run.ProgramRunning = true;
    RunProgram(k);
    EXPECT_EQ(k.machine.XRegister, c.x) << c.codes[2];
  }
}

}  // namespace
}  // namespace korva
