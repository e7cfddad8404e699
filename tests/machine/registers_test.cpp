// Data registers: the 16-character image, its reading rules, the register mapping and CMs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "machine/calculator_error.h"
#include "machine/function_keys.h"
#include "machine/number_entry.h"
#include "machine/registers.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace korva {
namespace {

struct ImageCase {
  double value;
  const char* image;  // mantissa digits, exponent digits, sign digit
  double readsBack;
};

TEST(RegisterImage, BuildsTheImageAndReadsItBack) {
  const ImageCase cases[] = {
      {0, "0000000000000" "00" "0", 0},
      {5, "5000000000000" "00" "0", 5},
      {-5, "5000000000000" "00" "2", -5},
      {5.5, "5500000000000" "00" "4", 5.5},  // exponent 00 with the negative-exponent sign
      {-5.5, "5500000000000" "00" "6", -5.5},
      {12345.678, "1234567800000" "04" "0", 12345.678},
      {-0.00123, "1230000000000" "03" "6", -0.00123},
      {0.000015, "1500000000000" "05" "4", 0.000015},
      {0.5, "5000000000000" "01" "4", 0.5},
      {10, "1000000000000" "01" "0", 10},
      {1.23456789012345e20, "1234567890123" "20" "0", 1.234567890123e20},  // cut, not rounded
      {2.0 / 3, "6666666666666" "01" "4", 0.6666666666666},
      {-9.9999999e99, "9999999900000" "99" "2", -9.9999999e99},
      {1e-99, "1000000000000" "99" "4", 1e-99},
  };
  for (const ImageCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RegisterImage(c.value), c.image);
    EXPECT_EQ(RegisterImageValue(c.image), c.readsBack);
  }
}

TEST(RegisterImage, ARegisterKeepsTheValueAndTheImageOfWhatWasWritten) {
  // The register holds what its image reads back as; the image is the one of the value
  // written, so the sign of an exponent 00 survives the cut to 13 digits.
  testing::FakeHost host;
  Korva k(host);
  const ImageCase cases[] = {
      {1.00000000000001, "1000000000000" "00" "4", 1},
      {1, "1000000000000" "00" "0", 1},
      {-1.00000000000001, "1000000000000" "00" "6", -1},
      {5.5, "5500000000000" "00" "4", 5.5},
      {2.0 / 3, "6666666666666" "01" "4", 0.6666666666666},
      {1.23456789012345e20, "1234567890123" "20" "0", 1.234567890123e20},
      {-0.0, "0000000000000" "00" "0", 0},
      {-42, "4200000000000" "01" "2", -42},
      {9999999999999, "9999999999999" "12" "0", 9999999999999},     // 13 whole digits: all kept
      {12345678901234, "1234567890123" "13" "0", 12345678901230},  // 14: the last one cut
  };
  for (const ImageCase& c : cases) {
    SCOPED_TRACE(c.value);
    WriteDataRegister(k, 3, c.value);
    EXPECT_EQ(ReadDataRegister(k, 3), c.readsBack);
    EXPECT_FALSE(std::signbit(ReadDataRegister(k, 3)) && c.readsBack == 0);
    EXPECT_EQ(DataRegisterImage(k, 3), c.image);
  }
}

TEST(RegisterImage, ReadingRulesForStrangeImages) {
  const struct {
    const char* image;
    double value;
  } cases[] = {
      {"5000000000000001", 5},          // "1" reads like "0"
      {"5000000000000003", -5},         // "3" like "2"
      {"5500000000000005", 5.5},        // "5" like "4"
      {"5500000000000007", -5.5},       // "7" like "6"
      {"5000000000000029", 5e2},        // "9": both signs positive
      {"50000000000000  ", 5},          // blank exponent digits and sign read as 0
      {"                ", 0},          // blank
      {"", 0},
      {"12AB340000000000", 0},          // step codes with letters
      {"4205 12000000000", 0},          // a blank inside
      {"-500000000000000", 0},          // not a plain number of digits
      {"4205120000000000", 4.20512},    // step codes that are all digits read as a number
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegisterImageValue(c.image), c.value) << '"' << c.image << '"';
  }
}

TEST(RegisterImage, ValuesWithoutTwoExponentDigitsAreErrors) {
  // A third exponent digit would spill into the sign digit and read back as another value.
  for (double v : {1e100, -1e100, 9.999999999999999e99, 1e-100, -1.5e-120, std::nan(""), HUGE_VAL}) {
    SCOPED_TRACE(v);
    EXPECT_THROW(RegisterImage(v), CalculatorError);
  }
  EXPECT_NO_THROW(RegisterImage(9.99999999999999e99));
}

TEST(DataRegisters, MapWrapsOnceIntoThePartition) {
  testing::FakeHost host;
  Korva k(host);
  k.program.partition.LastDataRegister = 59;
  k.machine.RegisterOffset = 10;
  EXPECT_EQ(MapRegisterIndex(k, 55), 5);
  EXPECT_EQ(MapRegisterIndex(k, -15), 55);
  EXPECT_EQ(MapRegisterIndex(k, 130), 80);  // beyond the partition, still a register
  EXPECT_EQ(MapRegisterIndex(k, 3), 13);
  k.machine.RegisterOffset = 0;
  k.program.partition.LastDataRegister = 999;
  EXPECT_EQ(MapRegisterIndex(k, 999), 999);
}

TEST(DataRegisters, WriteAndReadThroughTheIndex) {
  testing::FakeHost host;
  Korva k(host);
  WriteDataRegister(k, 7, -2.5);
  EXPECT_EQ(DataRegisterImage(k, 7), "2500000000000" "00" "6");
  EXPECT_EQ(ReadDataRegister(k, 7), -2.5);
  EXPECT_EQ(ReadDataRegister(k, 8), 0);  // never written

  EXPECT_THROW(ReadDataRegister(k, 1000), CalculatorError);
  EXPECT_THROW(WriteDataRegister(k, -1, 1), CalculatorError);
  EXPECT_THROW(WriteDataRegister(k, 7, 1e100), CalculatorError);
  EXPECT_EQ(ReadDataRegister(k, 7), -2.5);  // a failed write leaves the register as it was
}

TEST(DataRegisters, ARawImageIsKeptAsWrittenUntilANumberReplacesIt) {
  testing::FakeHost host;
  Korva k(host);
  const struct {
    const char* image;  // as written
    const char* kept;   // as DataRegisterImage gives it back
    double value;       // as ReadDataRegister reads it
  } cases[] = {
      {"4205 1A  760000", "4205 1A  760000 ", 0},          // codes, blanks, a letter
      {"0", "0               ", 0},                         // a cleared register
      {"1234567890123450", "1234567890123450", 1.23456789012300e45},  // all digits: a number
      {"42\xC3\xA9\xC3\xA8" "550000000000xy", "42\xC3\xA9\xC3\xA8" "550000000000", 0},  // text step characters, cut to 16
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    WriteDataRegisterImage(k, 12, c.image);
    EXPECT_EQ(DataRegisterImage(k, 12), c.kept);
    EXPECT_EQ(ReadDataRegister(k, 12), c.value);
    EXPECT_EQ(ReadRegister(k, 12), c.value);
  }
  WriteDataRegister(k, 12, 5.5);
  EXPECT_EQ(DataRegisterImage(k, 12), "5500000000000" "00" "4");
  // Registers with the same number compare equal, whatever raw image one held before.
  WriteDataRegister(k, 13, 5.5);
  EXPECT_EQ(k.machine.DataRegisters[12], k.machine.DataRegisters[13]);
  EXPECT_THROW(WriteDataRegisterImage(k, 1000, "0"), CalculatorError);
}

TEST(DataRegisters, ClearMemoriesClearsThePartitionWhateverTheOffset) {
  testing::FakeHost host;
  Korva k(host);
  k.program.partition.LastDataRegister = 59;
  for (int i = 0; i < 100; ++i) WriteDataRegister(k, i, i + 1);
  k.machine.RegisterOffset = 25;
  SetInv(k, true);
  k.machine.XRegister = 4;
  k.machine.HirRegisters[2] = 3;

  ClearMemoriesKey(k);
  for (int i = 0; i <= 59; ++i) EXPECT_EQ(ReadDataRegister(k, i), 0) << i;
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
  EXPECT_EQ(k.machine.XRegister, 4);
  EXPECT_EQ(k.machine.HirRegisters[2], 3);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
}

TEST(DataRegisters, ClearMemoriesWithAnOffsetOutsideTheStoreIsAnError) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.RegisterOffset = 2000;
  ClearMemoriesKey(k);
  EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
}

}  // namespace
}  // namespace korva
