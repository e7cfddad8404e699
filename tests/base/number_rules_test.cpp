/*
 * Runs one table of doubles through both 16-bit conversions, with an empty optional standing for a
 * refused value.
 */
#include "base/number_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace korva {
namespace {

TEST(NumberRules, SixteenBitConversionsRoundOrTruncateAndRefuseWhatDoesNotFit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double v;
    std::optional<int> nearestEven;
    std::optional<int> wholePart;
  };
  // The whole part goes down, not toward zero: -0.4 gives -1. The range applies to the result:
  // 32767.5 rounds to 32768 and is refused, while its whole part 32767 fits.
  const Case cases[] = {
      {2.5, 2, 2},           {3.5, 4, 3},          {-2.5, -2, -3},        {-3.5, -4, -4},
      {2.4999, 2, 2},        {-0.4, 0, -1},        {32767.4, 32767, 32767}, {32767.5, std::nullopt, 32767},
      {-32768.5, -32768, std::nullopt},          {-32768, -32768, -32768}, {32768, std::nullopt, std::nullopt},
      {1e300, std::nullopt, std::nullopt},       {nan, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestEven16(c.v), c.nearestEven) << c.v;
    EXPECT_EQ(WholePart16(c.v), c.wholePart) << c.v;
  }
}

}  // namespace
}  // namespace korva
