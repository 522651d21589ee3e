#include "core/decimal_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace brevix {
namespace {

// Numbers show as plain decimal text: no grouping, fraction or exponent,
// and never a "-0".
TEST(DecimalText, WritesPlainWholeNumbers) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {55, "55"},
      {-5, "-5"},
      {-32768, "-32768"},
      {1234567, "1234567"},
      {1e21, "1000000000000000000000"},
      {-4.5e15, "-4500000000000000"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(DecimalText(number), text) << number;
  // The widest of all, every digit of the largest double and its sign.
  const std::string lowest = DecimalText(std::numeric_limits<double>::lowest());
  EXPECT_EQ(lowest.size(), 310u);
  EXPECT_EQ(lowest.substr(0, 18), "-17976931348623157");
}

}  // namespace
}  // namespace brevix
