// The OPs of the machine as keys and program steps reach them through the operand
// executor: the sign, flag 7, the register increments through the offset, the column
// indicators, the register offset and its bounds, the random numbers, the statistics on
// the Sigma+ registers and the choice of the printed tables by x.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>

#include "instructions/op_handlers.h"
#include "machine/display_text.h"
#include "machine/entry_mode.h"
#include "machine/machine_keys.h"
#include "machine/op_functions.h"
#include "machine/registers.h"
#include "core/korva.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva {
namespace {

using testing::Keys;

constexpr double kUntouched = 777;  // t before an OP that must not change it

bool Failed(const testing::FakeHost& host) { return host.TimerRunning(TimerId::Timer1); }

TEST(OpFunctions, ResultsInX) {
  const struct {
    const char* keys;
    double x;
  } cases[] = {
      {"5 OP:10", 1},
      {".0001 +/- OP:10", -1},
      {"0 OP:10", 0},
      {"3.5 OP:53 OP:52", 4},  // halves to even: 3.5 up, 2.5 down
      {"2.5 OP:53 OP:52", 2},
      {"44 OP:44", 44},        // a number without an OP leaves x
      {"10.9 STO:05 3 +/- OP*:05", -1},  // OP* takes the whole part: OP 10
      {"120 STO:05 8 OP*:05", 8},        // above 99 through OP*: nothing
      {"3 +/- STO:05 8 OP*:05", 8},      // below 0 as well
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    testing::FakeHost host;
    Korva k(host);
    Keys(k, c.keys);
    EXPECT_EQ(k.machine.XRegister, c.x);
    EXPECT_FALSE(Failed(host));
  }
}

TEST(OpFunctions, SignumBlinksItsResultOffOnce) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, "42 +/-");
  host.sleeps.clear();
  // The dark phase is painted before the wait begins.
  bool paintedDark = false;
  host.onProcessEvents = [&] {
    paintedDark = host.sleeps.empty() && k.machine.display.D[9].Glyph == kBlankDigitGlyph &&
                  !k.machine.display.Virgule.Visible;
  };
  OpSignum(k);
  host.onProcessEvents = nullptr;
  EXPECT_TRUE(paintedDark);
  // While it waits: x is already the sign, the digits and the point dark, the minus drawn.
  EXPECT_EQ(k.machine.XRegister, -1);
  for (std::size_t i = 0; i <= 9; ++i) EXPECT_EQ(k.machine.display.D[i].Glyph, kBlankDigitGlyph) << i;
  EXPECT_FALSE(k.machine.display.Virgule.Visible);
  EXPECT_TRUE(k.machine.display.moins.Visible);
  EXPECT_EQ(host.sleeps, std::vector<int>{k.shell.TempoMs / 2});

  // Through the OP the result is shown again, zero as well.
  Keys(k, "CLR 0 OP:10");
  EXPECT_EQ(DisplayText(k), "0.");
  EXPECT_TRUE(k.machine.display.Virgule.Visible);
}

TEST(OpFunctions, SignumInRpnLiftsTheStackOnce) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.CalcMode = EntryMode::Rpn;
  ApplyEntryMode(k);
  Keys(k, "3 STO:01 7 OP:10");
  EXPECT_EQ(k.machine.PileRPN[0], 1);
  EXPECT_EQ(k.machine.PileRPN[1], 3);
  EXPECT_EQ(k.machine.PileRPN[2], 0);  // the blink's display pushed nothing
  EXPECT_EQ(k.machine.PileRPN[5], 7);  // LASTX
}

TEST(OpFunctions, FlagSevenByTheRunError) {
  const struct {
    int op;
    bool errorLatched;
    int before, after;
  } cases[] = {
      {18, false, 0, 1}, {18, true, 0, 0}, {18, true, 1, 1},  // never cleared
      {19, true, 0, 1},  {19, false, 0, 0}, {19, false, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "OP " << c.op << " latched " << c.errorLatched << " flag " << c.before);
    testing::FakeHost host;
    Korva k(host);
    k.machine.RunErrorPending = c.errorLatched;
    k.program.CalculatorFlags[7] = c.before;
    testing::Operand(k, "OP", c.op);
    EXPECT_EQ(k.program.CalculatorFlags[7], c.after);
  }
}

TEST(OpFunctions, FlagSevenByThePrinterShown) {
  const struct {
    WindowWidth width;
    int flag;
  } cases[] = {
      {WindowWidth::Full, 1},
      {WindowWidth::Medium, 1},
      {WindowWidth::CalculatorOnly, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.width));
    testing::FakeHost host;
    Korva k(host);
    k.shell.WidthMode = c.width;
    k.program.CalculatorFlags[7] = 1 - c.flag;
    Keys(k, "OP:40");
    EXPECT_EQ(k.program.CalculatorFlags[7], c.flag);
    EXPECT_FALSE(k.notBuilt.Called("OpFlag7IfPrinter"));
  }
}

TEST(OpFunctions, RegisterIncrementsThroughTheOffsetAndTheWrap) {
  const struct {
    int offset;
    int op;
    int index;  // the register changed
    double value;
  } cases[] = {
      {0, 20, 0, 6},   {0, 39, 9, 4},
      {10, 25, 15, 6},   // register 5 moved by 10
      {55, 27, 2, 6},    // 62 wraps to the bottom of 60 registers
      {-3, 31, 58, 4},   // -2 wraps to the top
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.offset << " OP " << c.op);
    testing::FakeHost host;
    Korva k(host);
    k.program.partition.LastDataRegister = 59;
    WriteDataRegister(k, c.index, 5);
    k.machine.RegisterOffset = c.offset;
    Keys(k, "8");
    testing::Operand(k, "OP", c.op);
    EXPECT_EQ(ReadDataRegister(k, c.index), c.value);
    EXPECT_EQ(k.machine.XRegister, 8);  // x unchanged
    EXPECT_FALSE(Failed(host));
  }

  // A register holding packed steps reads as 0.
  testing::FakeHost host;
  Korva k(host);
  WriteDataRegisterImage(k, 4, "4205 1A  760000");
  Keys(k, "OP:24");
  EXPECT_EQ(ReadDataRegister(k, 4), 1);
}

TEST(OpFunctions, OffsetStaysWithinThePartition) {
  const struct {
    const char* x;
    int offset;
  } cases[] = {
      {"59", 59},       {"60", 0},
      {"100", 40},      {"100 +/-", -40},  // the sign is kept
      {"3001", 1},      {"32767", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    testing::FakeHost host;
    Korva k(host);
    k.program.partition.LastDataRegister = 59;
    Keys(k, std::string(c.x) + " OP:53");
    EXPECT_EQ(k.machine.RegisterOffset, c.offset);
    // Every register of the partition is reachable and stays in it.
    for (int n = 0; n <= 59; ++n) {
      const int i = MapRegisterIndex(k, n);
      EXPECT_TRUE(i >= 0 && i <= 59) << n << " -> " << i;
    }
  }

  // A large offset once indexed past the registers: now STO lands in the partition.
  testing::FakeHost host;
  Korva k(host);
  k.program.partition.LastDataRegister = 59;
  Keys(k, "3001 OP:53 5 STO:01");
  EXPECT_FALSE(Failed(host));
  EXPECT_EQ(ReadDataRegister(k, 2), 5);

  // Outside 16 bits: the calculator error, the offset as it was.
  Keys(k, "40000 OP:53");
  EXPECT_TRUE(Failed(host));
  EXPECT_EQ(k.machine.RegisterOffset, 1);
}

TEST(OpFunctions, ColumnIndicators) {
  const struct {
    const char* x;
    const char* first;
    const char* last;
  } cases[] = {
      {"20", "11", "20"},
      {"2.5", "-7", "2"},
      {"10", "1", "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    testing::FakeHost host;
    Korva k(host);
    Keys(k, std::string(c.x) + " OP:41");
    EXPECT_EQ(k.machine.display.LblAffich[0].Caption, c.first);
    EXPECT_EQ(k.machine.display.LblAffich[9].Caption, c.last);
    for (const Control& label : k.machine.display.LblAffich) EXPECT_TRUE(label.Visible);
  }

  testing::FakeHost host;
  Korva k(host);
  Keys(k, "20 OP:41 OP:42");
  for (const Control& label : k.machine.display.LblAffich) EXPECT_FALSE(label.Visible);
  EXPECT_EQ(k.machine.display.LblAffich[9].Caption, "20");  // captions stay
  Keys(k, "40000 OP:41");
  EXPECT_TRUE(Failed(host));
  EXPECT_EQ(k.machine.display.LblAffich[9].Caption, "20");
  EXPECT_FALSE(k.machine.display.LblAffich[9].Visible);
}

// A host whose random source and clock stand still, as in a fast loop.
class StillHost : public testing::FakeHost {
 public:
  double Random() override {
    ++randomCalls;
    return 0.25;
  }
  int randomCalls = 0;
};

TEST(OpFunctions, RandomNumbersComeFromOneSeededGenerator) {
  StillHost host;
  Korva k(host);
  std::set<double> drawn;
  for (int i = 0; i < 1000; ++i) {
    Keys(k, "OP:51");
    const double x = k.machine.XRegister;
    ASSERT_TRUE(x >= 0 && x < 1) << x;
    drawn.insert(x);
  }
  EXPECT_EQ(drawn.size(), 1000u);  // a new number every draw, though nothing outside moved
  EXPECT_EQ(host.randomCalls, 1);  // seeded once

  // Each calculator has its own generator: the same seed gives the same numbers.
  StillHost otherHost;
  Korva other(otherHost);
  Keys(other, "OP:51");
  Korva again(host);
  Keys(again, "OP:51");
  EXPECT_EQ(other.machine.XRegister, again.machine.XRegister);
}

// Registers 1..6 from first on, as Sigma+ fills them for the points (x, y).
void EnterPoints(Korva& k, std::initializer_list<std::pair<double, double>> points) {
  for (const auto& [x, y] : points) {
    k.machine.TRegister = x;
    k.machine.XRegister = y;
    SigmaPlusKey(k);
  }
}

TEST(OpFunctions, StatisticsOnAKnownSeries) {
  // (1, 1), (2, 3), (4, 4): n 3, sums of x 7, x^2 21, y 8, y^2 26, xy 23. By hand: both
  // variances 14/9, slope 13/14, intercept 1/2, r = (13/9) / (14/9) = 13/14, y'(3) = 23/7,
  // x'(4) = 49/13.
  const struct {
    const char* keys;
    double x;
    double t;  // kUntouched: t as it was
  } cases[] = {
      {"OP:11", 14.0 / 9, 14.0 / 9},
      {"OP:12", 0.5, 13.0 / 14},
      {"OP:13", 13.0 / 14, kUntouched},
      {"3 OP:14", 23.0 / 7, kUntouched},
      {"4 OP:15", 49.0 / 13, kUntouched},
  };
  for (int offset : {0, 10}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.keys << " offset " << offset);
      testing::FakeHost host;
      Korva k(host);
      k.machine.RegisterOffset = offset;  // moves the whole block: registers 11..16
      EnterPoints(k, {{1, 1}, {2, 3}, {4, 4}});
      if (offset != 0) {
        ASSERT_EQ(ReadDataRegister(k, 13), 3);
      }
      k.machine.TRegister = kUntouched;
      Keys(k, std::string("CLR ") + c.keys);
      EXPECT_FALSE(Failed(host));
      EXPECT_NEAR(k.machine.XRegister, c.x, 1e-12);
      EXPECT_NEAR(k.machine.TRegister, c.t, 1e-12);
    }
  }
}

TEST(OpFunctions, StatisticsErrors) {
  // Which of OP 11..15 fail on a series; those that fail leave x and t as they were.
  const struct {
    const char* series;
    std::initializer_list<std::pair<double, double>> points;
    bool fails[5];  // OP 11, 12, 13, 14, 15
  } cases[] = {
      {"no point", {}, {true, true, true, true, true}},
      {"one point", {{2, 5}}, {false, true, true, true, true}},
      {"equal x", {{2, 1}, {2, 3}}, {false, true, true, true, true}},
      {"equal y", {{1, 4}, {2, 4}, {3, 4}}, {false, false, true, false, true}},
  };
  for (const auto& c : cases) {
    for (int op = 11; op <= 15; ++op) {
      SCOPED_TRACE(::testing::Message() << c.series << " OP " << op);
      testing::FakeHost host;
      Korva k(host);
      EnterPoints(k, c.points);
      k.machine.TRegister = kUntouched;
      Keys(k, "CLR 9");
      testing::Operand(k, "OP", op);
      const bool fails = c.fails[op - 11];
      EXPECT_EQ(Failed(host), fails);
      if (fails) {
        EXPECT_EQ(k.machine.TRegister, kUntouched);
      }
    }
  }

  // A variance that rounding leaves below zero has no root: OP 13 fails, OP 11 gives it.
  testing::FakeHost host;
  Korva k(host);
  WriteDataRegister(k, 1, 1);
  WriteDataRegister(k, 2, 1);
  WriteDataRegister(k, 3, 1);
  WriteDataRegister(k, 4, 1.0000001);
  WriteDataRegister(k, 5, 1);
  WriteDataRegister(k, 6, 1);
  Keys(k, "OP:11");
  EXPECT_FALSE(Failed(host));
  EXPECT_LT(k.machine.TRegister, 0);
  Keys(k, "OP:13");
  EXPECT_TRUE(Failed(host));
}

TEST(OpFunctions, PrintedTablesChosenByXExactly) {
  const struct {
    int op;
    const char* x;
    bool prints;
  } cases[] = {
      {99, "58", true},    {99, "104", true}, {99, "2512", true},
      {99, "12.5", false}, {99, "5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << " OP " << c.op);
    testing::FakeHost host;
    Korva k(host);
    testing::TempFolder folder{"korva-op99"};
    k.printer.paper.PrintFile.PrinterFileFolder = folder.path().string() + "/";
    Keys(k, c.x);
    const std::size_t paper = k.printer.paper.Tape.Lines.size();
    testing::Operand(k, "OP", c.op);
    EXPECT_EQ(k.printer.paper.Tape.Lines.size() > paper, c.prints);
  }
}

}  // namespace
}  // namespace korva
