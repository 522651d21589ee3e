// Filling the game's texts: each %1 to %9 takes its part, in one pass, and
// nothing else in the pattern is touched.

#include "core/game_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace brevix {
namespace {

// A fill-in that read a part's own %2, or a digit after a letter, as a place would garble a line.
TEST(FillIn, PutsEachPartInItsPlaceAndLeavesTheRestAsWritten) {
  const struct {
    std::string_view pattern;
    std::vector<std::string> parts;
    std::string filled;
  } cases[] = {
      {"%1 from %2: %3", {"Bob", "Miami", "Hi"}, "Bob from Miami: Hi"},
      {"%2 before %1", {"one", "two"}, "two before one"},
      {"%1%1", {"ab"}, "abab"},
      // A part is put in as it is, its own %2 included.
      {"%1 and %2", {"%2", "b"}, "%2 and b"},
      // Digits that follow anything but a % are the pattern's own.
      {"Day 1 of %1", {"9"}, "Day 1 of 9"},
      {"a1 %1", {"x"}, "a1 x"},
      {"Bob%1", {"!"}, "Bob!"},
      {"%1%2%3%4%5%6%7%8%9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "123456789"},
      // A place with no part, or no place at all, stays as written.
      {"%2", {"only one"}, "%2"},
      {"%0 %a %", {"x"}, "%0 %a %"},
      {"100%", {"x"}, "100%"},
      {"%%1", {"x"}, "%x"},
      {"", {"x"}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FillIn(c.pattern, c.parts), c.filled) << c.pattern;
  }
}

// A pattern cut from a longer text ends where it ends: a % at its end takes
// no digit from beyond it.
TEST(FillIn, ReadsNothingPastThePatternsEnd) {
  const std::string_view longer = "50%1";
  EXPECT_EQ(FillIn(longer.substr(0, 3), {"x"}), "50%");
}

}  // namespace
}  // namespace brevix
