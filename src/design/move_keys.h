#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/commodity.h"
#include "core/game_board.h"
#include "core/game_text.h"
#include "core/tables.h"
#include "design/control_name.h"
#include "design/main_window_layout.h"

namespace brevix {

// A key for every move of the game, from anywhere in the main window, so
// that a player by keyboard makes each move in one press rather than Tab
// after Tab. Each key stands for one control and does what that control
// does: a button's key clicks the button, and the event wiring runs the
// click's operation, so the two cannot differ; a locked control refuses its
// key, with a line that says why.
//
// The keys are function keys, alone or with Shift: every keyboard layout
// the game speaks has them in the same place with the same name, where the
// digits of a French keyboard need Shift and letters are the lists'
// type-ahead. F5 (where the player is) and F10 (the File menu) are the
// window's already; Shift+F1 is Qt's "What's This?" and Shift+F10 a context
// menu on the desktop. A screen reader's own commands all hold its own
// modifier key (Insert, or Caps Lock on a laptop).
struct FunctionKey {
  int number;  // F1 to F12
  bool shift = false;

  friend constexpr bool operator==(const FunctionKey&, const FunctionKey&) = default;
};

// The key's name as printed on the keyboard, "F2", and with Shift in the
// player's language, which `shift_pattern` ("Shift+%1") gives.
std::string KeyName(FunctionKey key, std::string_view shift_pattern = "Shift+%1");
inline constexpr GameWords kShiftKeyPattern = Words("Keys", "Shift+%1");

// What a key does to its control.
enum class KeyMove {
  Click,         // a button: clicks it
  PickNext,      // the weapons list: picks the next entry, from the last the first
  PickPrevious,  // the weapons list: picks the one before, from the first the last
  Focus,         // the places: the keyboard focus goes there, as Tab would take it
};

struct MoveKey {
  FunctionKey key;
  ControlName control;
  KeyMove move;
  GameWords says;  // what the key does, in words: "Buy one acid"
};

// What each good's two keys do, in words: whole phrases, since a good's
// name takes its own article in most languages.
struct TradeKeyWords {
  Commodity good;
  GameWords buy, sell;
};
inline constexpr std::array<TradeKeyWords, kCommodityCount> kTradeKeyWords = {{
    {Commodity::Weed, Words("Keys", "Buy one weed"), Words("Keys", "Sell one weed")},
    {Commodity::Acid, Words("Keys", "Buy one acid"), Words("Keys", "Sell one acid")},
    {Commodity::Cocaine, Words("Keys", "Buy one cocaine"), Words("Keys", "Sell one cocaine")},
    {Commodity::Heroin, Words("Keys", "Buy one heroin"), Words("Keys", "Sell one heroin")},
}};
static_assert(OneRowPerGoodInOrder(kTradeKeyWords),
              "kTradeKeyWords needs one row for every good, in Commodity order");

// The goods' Buy keys run from F1 and their Sell keys from F6, good by
// good in the window's order, on either side of F5.
inline constexpr int kFirstBuyKey = 1, kFirstSellKey = 6;
static_assert(kFirstBuyKey + kCommodityCount <= 5 && kFirstSellKey + kCommodityCount <= 10,
              "the goods' keys would run into F5 or F10");

// The Buy keys, then the Sell keys, then the fight, the weapons and the places.
// clang-format off
inline constexpr auto kMoveKeys = Joined(
    TableOf<kCommodityCount>([](std::size_t good) {
      return MoveKey{{kFirstBuyKey + static_cast<int>(good)}, kGoodsFrames[good].buy,
                     KeyMove::Click, kTradeKeyWords[good].buy};
    }),
    TableOf<kCommodityCount>([](std::size_t good) {
      return MoveKey{{kFirstSellKey + static_cast<int>(good)}, kGoodsFrames[good].sell,
                     KeyMove::Click, kTradeKeyWords[good].sell};
    }),
    std::array{
        MoveKey{{11}, main_window::PunchButton, KeyMove::Click, Words("Keys", "Punch")},
        MoveKey{{12}, main_window::ShootButton, KeyMove::Click,
                Words("Keys", "Shoot the weapon picked")},
        MoveKey{{11, true}, main_window::WeaponList, KeyMove::PickPrevious,
                Words("Keys", "Pick the previous weapon")},
        MoveKey{{12, true}, main_window::WeaponList, KeyMove::PickNext,
                Words("Keys", "Pick the next weapon")},
        MoveKey{{5, true}, main_window::PlaceList, KeyMove::Focus,
                Words("Keys", "Go to the Location list")},
    });
// clang-format on

constexpr bool EveryKeyOnce(const decltype(kMoveKeys)& keys) {
  for (std::size_t at = 0; at < keys.size(); ++at) {
    for (std::size_t other = at + 1; other < keys.size(); ++other) {
      if (keys[at].key == keys[other].key) return false;
    }
  }
  return true;
}
static_assert(EveryKeyOnce(kMoveKeys), "two moves share a key");

// Why a control would refuse its key on this board, as a line the player
// hears; none when the key does its move.
inline constexpr GameWords kRefusedOnATrip = Words("Keys", "Not during a trip.");
inline constexpr GameWords kRefusedBeforeATrip = Words("Keys", "Choose a place first.");
inline constexpr GameWords kRefusedPunchSpent = Words("Keys", "One punch per stop.");
inline constexpr GameWords kRefusedNoWeapon = Words("Keys", "You have no weapon.");
std::optional<GameWords> WhyRefused(const GameBoard& board, const MoveKey& key);

}  // namespace brevix
