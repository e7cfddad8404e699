// Statistics: Σ+ and Σ-, the means and deviations, and the import of a data series.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>

#include "base/file_io.h"
#include "machine/display_text.h"
#include "machine/function_keys.h"
#include "machine/machine_keys.h"
#include "machine/registers.h"
#include "files/statistics_import.h"
#include "machine/statistics.h"
#include "core/korva.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva {
namespace {

using testing::Keys;
using Sums = std::array<double, 6>;  // R1..R6

// The registers hold, in order, the sum of y, of y², the count, the sum of x, of x², and of xy.
// The mapping is applied here because ReadDataRegister takes the final register number and does
// not add the offset itself.
Sums SumsOf(const Korva& k) {
  Sums s{};
  for (int i = 1; i <= 6; ++i) s[static_cast<size_t>(i - 1)] = ReadDataRegister(k, MapRegisterIndex(k, i));
  return s;
}

// The displayed number is y and t is x. The point x = 5, y = 2 gives 2, 4, 1, 5, 25 and 10; the
// display then shows the count, and t moves on to 6, ready for the next x of an evenly spaced
// series. INV subtracts the same terms and lowers t by one.
TEST(Statistics, SigmaPlusAccumulatesAndSigmaMinusRemoves) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.TRegister = 5;
  Keys(k, "2 STA");
  EXPECT_EQ(SumsOf(k), (Sums{2, 4, 1, 5, 25, 10}));
  EXPECT_EQ(k.machine.TRegister, 6);
  EXPECT_EQ(DisplayText(k), "1.");

  // The same point again with INV: t is set back first, since Σ+ raised it.
  k.machine.TRegister = 5;
  Keys(k, "2 INV STA");
  EXPECT_EQ(SumsOf(k), (Sums{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(k.machine.TRegister, 4);
  EXPECT_EQ(k.machine.display.Indicateur2.Caption, "");
}

// With an offset of 10 the sum of y lands in register 11 and the count in 13. The reads use those
// final numbers directly, so they would expose a key that ignored the offset.
TEST(Statistics, SigmaPlusFollowsTheRegisterOffset) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.RegisterOffset = 10;
  Keys(k, "3 STA");
  EXPECT_EQ(ReadDataRegister(k, 11), 3);
  EXPECT_EQ(ReadDataRegister(k, 13), 1);
  EXPECT_EQ(ReadDataRegister(k, 1), 0);
}

// Since Σ+ raises t, the three entries have x = 0, 1, 2. The y variance is (56 - 12² / 3) / 2 = 4
// and the x variance (5 - 3² / 3) / 2 = 1, so the division is by n - 1, and the results go to X
// for y and to t for x.
TEST(Statistics, MeansAndDeviations) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, "2 STA 4 STA 6 STA AVR");
  EXPECT_EQ(k.machine.XRegister, 4);
  EXPECT_EQ(k.machine.TRegister, 1);
  Keys(k, "INV AVR");
  EXPECT_EQ(k.machine.XRegister, 2);
  EXPECT_EQ(k.machine.TRegister, 1);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
}

// 0.1 has no exact binary form, so the difference between the sum of squares and R1²/n may be a
// tiny remainder, even a negative one. It must count as zero, not as a deviation or an error.
TEST(Statistics, ConstantDataHaveNoDeviation) {
  testing::FakeHost host;
  Korva k(host);
  Keys(k, ".1 STA .1 STA .1 STA INV AVR");
  EXPECT_EQ(DisplayText(k), "0.");
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
}

TEST(Statistics, ANegativeVarianceOfYBlinksWithTheDeviationShown) {
  testing::FakeHost host;
  Korva k(host);
  // Sums no series can give: R2 - R1²/n = -2 for y, 5 - 3 = 2 for x.
  const double sums[] = {3, 1, 3, 3, 5, 0};
  for (int i = 1; i <= 6; ++i) WriteDataRegister(k, i, sums[i - 1]);
  Keys(k, "INV AVR");
  EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
  // The 1 is the root of 2 / 2, the size of the y variance without its sign. The x deviation is
  // also the root of 2 / 2.
  EXPECT_EQ(k.machine.XRegister, 1);  // no error value replaces it
  EXPECT_EQ(k.machine.TRegister, 1);

  testing::FakeHost host2;
  Korva k2(host2);
  for (int i = 1; i <= 6; ++i) WriteDataRegister(k2, i, sums[i - 1]);
  WriteDataRegister(k2, 5, 1);  // and of x: an error
  Keys(k2, "INV AVR");
  EXPECT_EQ(k2.machine.XRegister, kErrorValue);
}

// The first two cases have no data, so n is 0. The third has one point, enough for a mean but not
// for a deviation, which divides by n - 1 = 0.
TEST(Statistics, MeanErrors) {
  for (const char* keys : {"AVR", "INV AVR", "5 STA INV AVR"}) {
    testing::FakeHost host;
    Korva k(host);
    Keys(k, keys);
    EXPECT_TRUE(host.TimerRunning(TimerId::Timer1)) << keys;
    EXPECT_EQ(k.machine.XRegister, kErrorValue) << keys;
  }
}

// The first sum would go to register 3001, which one wrap cannot bring back into the store. The
// failure must end as the calculator's error state rather than as an exception leaving the key.
TEST(Statistics, SigmaPlusOnARegisterOutsideTheStoreIsAnError) {
  testing::FakeHost host;
  Korva k(host);
  k.machine.RegisterOffset = 3000;
  Keys(k, "2 STA");
  EXPECT_TRUE(host.TimerRunning(TimerId::Timer1));
}

struct ImportCase {
  const char* text;
  std::vector<std::array<double, 2>> points;  // (x, y)
};

// Two columns are read as x and y when there are several rows, and two rows as x above y. A single
// row or column holds y values, with x counted from 0; hence the last case gives two points, not
// the one point (1.5, -2).
TEST(Statistics, ImportReadsColumnsAndRows) {
  const ImportCase cases[] = {
      {"1\r\n2\r\n3\r\n", {{0, 1}, {1, 2}, {2, 3}}},
      {"1\n2\n3\n", {{0, 1}, {1, 2}, {2, 3}}},  // line feeds alone
      {"1\t10\r\n2\t20\r\n3\t30\r\n\r\n", {{1, 10}, {2, 20}, {3, 30}}},
      {"1\r\n2\r\n3\r\n4", {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
      {"1\t2\t3\r\n4\t5\t6\r\n", {{1, 4}, {2, 5}, {3, 6}}},
      {"7\t8\t9\r\n", {{0, 7}, {1, 8}, {2, 9}}},
      {" 1.5 \t-2\r\n", {{0, 1.5}, {1, -2}}},
  };
  const testing::TempFolder printFolder;  // the import prints each point
  for (const ImportCase& c : cases) {
    testing::FakeHost host;
    Korva k(host);
    k.printer.paper.PrintFile.PrinterFileFolder = printFolder.path().string() + "/";
    // Old contents in register 0 and t must not leak into the import: x still counts from 0, and
    // register 0 is cleared.
    WriteDataRegister(k, 0, 99);
    k.machine.TRegister = 40;
    ImportStatisticsData(k, c.text);
    EXPECT_FALSE(host.TimerRunning(TimerId::Timer1)) << c.text;

    testing::FakeHost expectedHost;
    Korva expected(expectedHost);
    // The expected sums come from keying the same points through Σ+. Both registers are set anew
    // for each point, because the key changes t and leaves the count in X.
    for (const auto& p : c.points) {
      expected.machine.TRegister = p[0];
      expected.machine.XRegister = p[1];
      SigmaPlusKey(expected);
    }
    EXPECT_EQ(SumsOf(k), SumsOf(expected)) << c.text;
    EXPECT_EQ(ReadDataRegister(k, 0), 0) << c.text;
    EXPECT_EQ(k.machine.XRegister, static_cast<double>(c.points.size())) << c.text;
  }
}

// The refused texts have an empty cell, rows of unequal length, a lone number, a letter or a blank
// line between data. In the last one a good row precedes the bad one, so adding points before the
// whole text had been checked would alter register 1.
TEST(Statistics, ImportRefusesBadTextAndChangesNothing) {
  for (const char* text : {"1\t2\t\r\n", "1\t2\r\n3\r\n", "12", "1\r\nx\r\n3\r\n", "1\r\n2\r\n\r\n3\r\n",
                           "1\t2\r\n3\tz\r\n5\t6\r\n"}) {
    testing::FakeHost host;
    Korva k(host);
    WriteDataRegister(k, 1, 42);
    k.machine.TRegister = 7;
    ImportStatisticsData(k, text);
    EXPECT_TRUE(host.TimerRunning(TimerId::Timer1)) << text;
    EXPECT_EQ(ReadDataRegister(k, 1), 42) << text;
    EXPECT_EQ(k.machine.TRegister, 7) << text;
  }
}

TEST(Statistics, ImportFromTheClipboardKeepsAPrivateCopy) {
  // A folder of this test's own, so parallel runs never share it.
  std::string templ = (std::filesystem::temp_directory_path() / "korva-stats-test-XXXXXX").string();
  // mkdtemp writes the final name over the X characters of its argument, so the path can be built
  // from templ only after this call.
  ASSERT_NE(::mkdtemp(templ.data()), nullptr);
  const std::filesystem::path temp = templ;
  testing::FakeHost host;
  host.clipboard = "1\r\n2\r\n3\r\n";
  Korva k(host);
  k.config.env.SystemTempFolder = temp.string();
  k.printer.paper.PrintFile.PrinterFileFolder = temp.string() + "/";
  // A text of nothing but blanks makes the import take the clipboard. The three points leave 3 as
  // the count and 3 in t, one past the last x of 2.
  ImportStatisticsData(k, "  ");
  EXPECT_EQ(ReadDataRegister(k, 3), 3);
  EXPECT_EQ(k.machine.TRegister, 3);

  // The copy lives in a folder of this calculator's own, never under a fixed name in the
  // shared temporary folder.
  EXPECT_FALSE(std::filesystem::exists(temp / "populates_korva.prn"));
  const std::string folder = k.config.PrivateTempFolder;
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::others_all,
            std::filesystem::perms::none);
  // The kept copy has one more line end than the clipboard text.
  EXPECT_EQ(ReadWholeFile(folder + "/populates_korva.prn"), "1\r\n2\r\n3\r\n\r\n");
  std::filesystem::remove_all(temp);
}

// SystemTempFolder is not set here, so keeping a copy must not be a condition for importing. The
// single row gives 4 + 5 + 6 = 15 as the sum of y.
TEST(Statistics, ImportWithoutATemporaryFolderStillImports) {
  testing::FakeHost host;
  host.clipboard = "4\t5\t6\r\n";
  Korva k(host);
  const testing::TempFolder printFolder;
  k.printer.paper.PrintFile.PrinterFileFolder = printFolder.path().string() + "/";
  ImportStatisticsData(k, "");
  EXPECT_EQ(ReadDataRegister(k, 1), 15);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
}

}  // namespace
}  // namespace korva
