#pragma once

#include <array>
#include <string_view>

#include "core/commodity.h"
#include "core/game_board.h"
#include "core/runtime_services.h"

namespace brevix {

// The stages of a trip, in order, with the progress each leaves behind.
struct TripStage {
  GameWords text;
  int progress;
};
inline constexpr auto TripStages = std::to_array<TripStage>({
    {Words("Trip", "Packing...."), 3},
    {Words("Trip", "Going to airport"), 4},
    {Words("Trip", "Flying...."), 9},
    {Words("Trip", "Checking in.."), 10},
});
inline constexpr int kTripProgressMaximum = 10;
// Each stage pauses 0, 1 or 2 whole seconds.
inline constexpr int kPauseChoices = 3;
inline constexpr GameWords kArrivedStage = Words("Trip", "Begin Trade");

// A new price is base + floor(r * spread) + 1: base + 1 to base + spread.
struct PriceRange {
  Commodity good;
  int base;
  int spread;
};
inline constexpr auto PriceRanges = std::to_array<PriceRange>({
    {Commodity::Weed, 10, 40},
    {Commodity::Acid, 30, 100},
    {Commodity::Cocaine, 70, 100},
    {Commodity::Heroin, 100, 100},
});
static_assert(OneRowPerGoodInOrder(PriceRanges),
              "PriceRanges needs one row for every good, in Commodity order");

// Takes the player to the place selected in the location list: the
// encounter, new prices, a pause at each stage and the new day. Other
// events run inside the pauses, New Game and Exit among them.
void Travel(GameBoard& board, RuntimeServices& services);

// Returns once `seconds` have passed on the steady clock, dispatching window
// events the whole time. Zero or less returns at once, dispatching nothing.
void PauseSeconds(RuntimeServices& services, double seconds);

}  // namespace brevix
