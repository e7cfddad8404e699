// The number routines that work on digits against their text versions: the 15-digit
// rounding, the texts, the cleaning of results and the register images and values agree
// bit for bit on the hard cases (halves at the 16th digit and their neighbours, powers of
// ten one step off, subnormals, the extremes) and on random values.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/korva.h"
#include "machine/calculator_error.h"
#include "machine/number_text.h"
#include "machine/registers.h"
#include "support/fake_host.h"
#include "text_reference.h"

namespace korva {
namespace {

using limits = std::numeric_limits<double>;

std::string DigitsText(const Decimal15& d) { return std::to_string(d.digits); }

// The double nearest to 10^n (0 where it has none).
double PowerOfTen(int n) {
  const std::string text = "1e" + std::to_string(n);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// Every check of one value; the first disagreement names the routine.
void ExpectSameAsText(double v) {
  const reference::TextDecimal want = reference::Decimal15Of(v);
  const Decimal15 got = ToDecimal15(v);
  ASSERT_EQ(DigitsText(got), want.digits) << std::hexfloat << v;
  ASSERT_EQ(got.exponent, want.exponent) << std::hexfloat << v;
  ASSERT_EQ(got.count, static_cast<int>(want.digits.size())) << std::hexfloat << v;
  ASSERT_EQ(got.negative, v < 0) << std::hexfloat << v;
  ASSERT_EQ(NumberText(v), reference::NumberText(v)) << std::hexfloat << v;
  const std::string plain = reference::PlainNumberText(v);
  if (plain.size() < 400) {
    ASSERT_EQ(PlainNumberText(v), plain) << std::hexfloat << v;
  }
  std::array<char, 12> cut{};
  ASSERT_EQ(PlainNumberTextCut(v, cut), plain.substr(0, 12)) << std::hexfloat << v;
  const double back = RoundTo15(v);
  const double textBack = *NumberTextValue(reference::NumberText(v));
  ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(textBack)) << std::hexfloat << v;
  const double cleaned = NormalizeResultDigits(v, false);
  const double textCleaned = reference::NormalizeResultDigits(v);
  ASSERT_EQ(std::bit_cast<std::uint64_t>(cleaned), std::bit_cast<std::uint64_t>(textCleaned))
      << std::hexfloat << v << " gives " << cleaned << " not " << textCleaned;
}

// A register written with v holds what v's image reads back as and shows that image.
void ExpectRegisterSameAsImage(Korva& k, double v) {
  const std::optional<std::string> image = reference::RegisterImage(v);
  if (!image) {
    ASSERT_THROW(WriteDataRegister(k, 0, v), CalculatorError) << std::hexfloat << v;
    return;
  }
  WriteDataRegister(k, 0, v);
  ASSERT_EQ(DataRegisterImage(k, 0), *image) << std::hexfloat << v;
  ASSERT_EQ(std::bit_cast<std::uint64_t>(ReadDataRegister(k, 0)),
            std::bit_cast<std::uint64_t>(RegisterImageValue(*image)))
      << std::hexfloat << v;
  ASSERT_EQ(RegisterImage(v), *image);
}

std::vector<double> HardCases() {
  std::vector<double> v = {
      0.0, -0.0, 1, -1, 0.5, 2.0 / 3, 0.1 + 0.2, 2.9999999999999996,
      // Exact halves at the 16th significant digit: ties go to the even digit.
      1000000000000005.0, 1000000000000015.0, 1234567890123455.0, 100000000000000.5, 100000000000001.5,
      10000000000000.25, 10000000000000.75, 999999999999999.5, 999999999999998.5, 0x1p-22, 0x1p-22 * 3,
      0x1p-22 * 1025, 99999999999999.95, 9.999999999999995, 0.9999999999999995, 0.99999999999999995,
      // The bounds of the exact range and of the doubles.
      1e-8, 1e37, 9.9999999E99, 1e100, 1e-99, 1e-100, limits::max(), limits::min(), limits::denorm_min(),
      1e-310, 2.5e-320, 1.7976931348623e308, 9.99999999999999e307,
      // Results as the calculator produces them.
      12.99999999999, 5.00000000001, 5.0000000001, 123456789.123456, 1.234567890123456789e20, 3.75e-7,
      0.00001, 0.0001, 1.00000000000001, 2.0 / 3 * 1e-5, 1.0 / 7 * 1e15, 1.0 / 3 * 1e14};
  // Each value's neighbours.
  const std::size_t base = v.size();
  for (std::size_t i = 0; i < base; ++i) {
    v.push_back(std::nextafter(v[i], limits::infinity()));
    v.push_back(std::nextafter(v[i], -limits::infinity()));
  }
  // Powers of ten and one step off either side.
  for (int n = -325; n <= 308; ++n) {
    const double p = PowerOfTen(n);
    for (const double q : {p, std::nextafter(p, 0.0), std::nextafter(p, limits::infinity())}) v.push_back(q);
  }
  // Halves of every width: digits ending in 5 one place beyond the 15th, scaled.
  for (int e = -20; e <= 40; ++e) {
    const double scale = PowerOfTen(e);
    v.push_back(1234567890123455.0 * scale);
    v.push_back(9999999999999995.0 * scale);
  }
  std::vector<double> all;
  for (const double x : v) {
    if (!std::isfinite(x)) continue;
    all.push_back(x);
    all.push_back(-x);
  }
  return all;
}

TEST(NumberDigits, HardCasesAgreeWithTheText) {
  testing::FakeHost host;
  Korva k(host);
  for (const double v : HardCases()) {
    ExpectSameAsText(v);
    ExpectRegisterSameAsImage(k, v);
  }
}

// Values of the kinds a calculator meets: any bit pattern, the usual magnitudes, short
// decimals with noise, whole numbers with a half, and whole numbers.
void CheckRandomValues(std::size_t each) {
  testing::FakeHost host;
  Korva k(host);
  auto check = [&](double v) {
    ExpectSameAsText(v);
    ExpectRegisterSameAsImage(k, v);
  };
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_real_distribution<double> logMagnitude(-12, 40);
  std::uniform_int_distribution<int> small(0, 1000000);
  std::uniform_int_distribution<int> places(0, 12);
  for (std::size_t i = 0; i < each; ++i) {
    const double pattern = std::bit_cast<double>(bits(random));
    if (std::isfinite(pattern)) {
      check(pattern);
    }
    check(std::pow(10.0, logMagnitude(random)));
    check(small(random) / std::pow(10.0, places(random)) * (1 + 1e-15));
    check(static_cast<double>(bits(random) % 9000000000000000ULL) + 0.5);
    check(static_cast<double>(bits(random) % 2000000000000000ULL));
    check(static_cast<double>(small(random) * 1000));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(NumberDigits, RandomValuesAgreeWithTheText) { CheckRandomValues(100000); }

// Ten million of each kind: run by hand with --gtest_also_run_disabled_tests.
TEST(NumberDigits, DISABLED_TenMillionRandomValuesAgreeWithTheText) { CheckRandomValues(10000000); }

}  // namespace
}  // namespace korva
