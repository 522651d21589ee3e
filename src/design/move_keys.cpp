#include "design/move_keys.h"

#include <algorithm>

namespace brevix {
namespace {

std::optional<GameButton> ButtonNamed(ControlName name) {
  const auto found = std::ranges::find(kGameButtonNames, name);
  if (found == kGameButtonNames.end()) return std::nullopt;
  return GameButton(found - kGameButtonNames.begin());
}

bool AnyTradeButtonEnabled(const GameBoard& board) {
  return std::ranges::any_of(kCommodities, [&](Commodity good) {
    return board.ButtonEnabled(BuyButton(good)) || board.ButtonEnabled(SellButton(good));
  });
}

// A disabled button: locked by a trip, by a start before the first trip,
// spent (Punch, once a stop), or with nothing to fire (Shoot). The Shoot
// watcher turns Shoot on whenever a weapon is held, a trip or no, so
// without a weapon that is what the player needs to hear.
GameWords WhyDisabled(const GameBoard& board, GameButton button) {
  if (button == GameButton::Shoot && board.WeaponCount() == 0) return kRefusedNoWeapon;
  if (!board.LocationListEnabled()) return kRefusedOnATrip;
  if (button == GameButton::Punch && AnyTradeButtonEnabled(board)) return kRefusedPunchSpent;
  return kRefusedBeforeATrip;
}

}  // namespace

std::string KeyName(FunctionKey key, std::string_view shift_pattern) {
  const std::string name = "F" + std::to_string(key.number);
  return key.shift ? FillIn(shift_pattern, {name}) : name;
}

std::optional<GameWords> WhyRefused(const GameBoard& board, const MoveKey& key) {
  switch (key.move) {
    case KeyMove::Click: {
      const std::optional<GameButton> button = ButtonNamed(key.control);
      if (!button || board.ButtonEnabled(*button)) return std::nullopt;
      return WhyDisabled(board, *button);
    }
    case KeyMove::PickNext:
    case KeyMove::PickPrevious:
      if (board.WeaponCount() == 0) return kRefusedNoWeapon;
      return std::nullopt;
    case KeyMove::Focus:
      if (!board.LocationListEnabled()) return kRefusedOnATrip;
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace brevix
