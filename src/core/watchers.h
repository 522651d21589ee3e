#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "core/game_board.h"
#include "core/high_scores.h"
#include "core/runtime_services.h"

namespace brevix {

// The rank titles by cash. Each rule is tested on its own, in order, so a
// later one overwrites an earlier title; all bounds are strict. That leaves
// 5000 and 5001 between bands, with the title as it was.
struct RankRule {
  double above;
  double below;
  GameWords title;
  bool wins;
};
inline constexpr auto RankLadder = std::to_array<RankRule>({
    {500, 5000, Words("Ranks", "Normal Dealer"), false},
    {5001, 10000, Words("Ranks", "Pimp Dealer"), false},
    {9000, std::numeric_limits<double>::infinity(), Words("Ranks", "Gangstar Dealer!"), true},
});

// The weapons the arsenal brings, in the order the list shows them.
inline constexpr std::array ArsenalWeapons = {
    Words("Weapons", "Bazooka"),       Words("Weapons", "Gernade Launcher"),
    Words("Weapons", "Flame Thrower"), Words("Weapons", "Sawed Off"),
    Words("Weapons", "BB Gun"),
};

// The rank timer: titles the player by the cash a game starts with, and above 9000
// declares the win and offers the high-score window. Runs once per switch-on.
void CheckRank(GameBoard& board, RuntimeServices& services, HighScores& high_scores);

// The cash label's change notification: away from 420, wake the arsenal.
void WatchArsenalOnCashChange(GameBoard& board, RuntimeServices& services);

// The arsenal timer: at exactly 420, the arsenal replaces every weapon, once per arrival.
void WatchArsenalOnTick(GameBoard& board, RuntimeServices& services);

// The Shoot timer: Shoot is enabled exactly while a weapon is held.
void RefreshShoot(GameBoard& board);

}  // namespace brevix
