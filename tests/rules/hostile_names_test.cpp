// Names a player might type to break the game: markup, huge names, control
// characters, text outside ASCII, and every number notation the cash code
// does not take. Each is shown as typed; only the two codes do anything.

#include <gtest/gtest.h>

#include <string>

#include "core/start_up.h"
#include "support/scripted_services.h"

namespace brevix {
namespace {

using testing::ScriptedServices;

struct HostileName {
  const char* label;
  std::string typed;
  double cash;                    // 55: no cash written
  bool cheater;                   // the panels read "Cheater!" and "Cheating Dealer!"
  std::optional<std::string> weapon;
};

void PrintTo(const HostileName& row, std::ostream* out) { *out << row.label; }

class HostileNames : public ::testing::TestWithParam<HostileName> {};

TEST_P(HostileNames, AreShownAsTypedAndOnlyTheCodesAct) {
  const HostileName& row = GetParam();
  GameBoard board;
  ScriptedServices services;
  services.AnswerText(row.typed);

  ApplyPlayerName(board, services);

  EXPECT_EQ(board.Cash(), row.cash);
  EXPECT_EQ(board.NamePanel(), row.cheater ? "Cheater!" : row.typed);
  EXPECT_EQ(board.RankPanel(), row.cheater ? "Cheating Dealer!" : "Beginner Dealer");
  if (row.weapon) {
    ASSERT_EQ(board.WeaponCount(), 1u);
    EXPECT_EQ(board.Weapons()[0], *row.weapon);
  } else {
    EXPECT_EQ(board.WeaponCount(), 0u);
  }
}

const std::string kHugeName(100000, 'a');

INSTANTIATE_TEST_SUITE_P(
    Table, HostileNames,
    ::testing::Values(
        // Markup and entities are text like any other.
        HostileName{"Bold", "<b>hi</b>", 55, false},
        HostileName{"Entities", "&amp;&lt;&#65;", 55, false},
        HostileName{"ScriptTag", "<script>alert(1)</script>", 55, false},
        HostileName{"MarkupWeapon", "g<i>Uzi</i>", 55, true, "<i>Uzi</i>"},
        // Huge names.
        HostileName{"HugeName", kHugeName, 55, false},
        HostileName{"HugeWeapon", "g" + kHugeName, 55, true, kHugeName},
        HostileName{"HugeZerosThenSeven", "x" + std::string(99998, '0') + "7", 7, true},
        HostileName{"HugeNumber", "x" + std::string(100000, '9'), 55, true},
        HostileName{"HugeFraction", "x1." + std::string(100000, '4'), 1, true},
        // Line breaks and other control characters.
        HostileName{"LineBreak", "Bob\nSmith", 55, false},
        HostileName{"CarriageReturn", "Bob\r\n", 55, false},
        HostileName{"ControlCharacters", std::string("\x01\x02\x1b[31m", 7), 55, false},
        HostileName{"NulInside", std::string("a\0b", 3), 55, false},
        HostileName{"XThenNewline", "x12\n", 55, true},
        HostileName{"XBetweenTabs", "x\t12\t", 12, true},
        HostileName{"XThenNul", std::string("x12\0", 4), 55, true},
        // Outside ASCII, first and later.
        HostileName{"AccentedFirst", "\xc3\x85ngstr\xc3\xb6m", 55, false},
        HostileName{"CjkName", "\xe5\x90\x8d\xe5\x89\x8d", 55, false},
        HostileName{"XWithDotAbove", "\xe1\xba\x8b" "5", 55, false},
        HostileName{"FullwidthDigits", "x\xef\xbc\x91\xef\xbc\x92", 55, true},
        HostileName{"ArabicIndicDigit", "x\xd9\xa3", 55, true},
        HostileName{"EuroAfterNumber", "x12\xe2\x82\xac", 55, true},
        HostileName{"EmojiWeapon", "g\xf0\x9f\x94\xab", 55, true, "\xf0\x9f\x94\xab"},
        // Exponents.
        HostileName{"Exponent", "x1e3", 55, true},
        HostileName{"ExponentCapital", "x1E3", 55, true},
        HostileName{"NegativeExponent", "x25e-1", 55, true},
        // Hexadecimal.
        HostileName{"HexC", "x0x1F", 55, true},
        HostileName{"HexBasic", "x&H1F", 55, true},
        HostileName{"HexHash", "x#1F", 55, true},
        // Digit grouping.
        HostileName{"GroupComma", "x1,000", 55, true},
        HostileName{"GroupBlank", "x1 000", 55, true},
        HostileName{"GroupApostrophe", "x1'000", 55, true},
        HostileName{"GroupUnderscore", "x1_000", 55, true},
        HostileName{"GermanNotation", "x1.000,5", 55, true},
        // Infinity and not-a-number.
        HostileName{"Inf", "xinf", 55, true},
        HostileName{"Infinity", "x-Infinity", 55, true},
        HostileName{"NaN", "xNaN", 55, true},
        HostileName{"NanLower", "xnan", 55, true},
        HostileName{"DivideByZero", "x1/0", 55, true},
        // Just inside and just outside the range.
        HostileName{"TopInside", "x32767.4999999", 32767, true},
        HostileName{"TopOutside", "x32767.5", 55, true},
        HostileName{"BottomInsideByRounding", "x-32768.5", -32768, true},
        HostileName{"BottomOutside", "x-32768.5000001", 55, true},
        HostileName{"JustBelowBottom", "x-32769", 55, true},
        HostileName{"JustAboveTop", "x32768", 55, true},
        HostileName{"NegativeZero", "x-0", 0, true},
        HostileName{"PlusHalf", "x+0.5", 0, true},
        HostileName{"OneAndAHalf", "x1.5", 2, true}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace brevix
