#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "core/commodity.h"
#include "core/game_board.h"
#include "core/runtime_services.h"

namespace brevix {

// What a punch does to the board, one step at a time.
struct PunchEffect {
  enum class Kind {
    None,
    AddUnit,
    AddCash,
    EmptyHolding,
    EmptyEveryHolding,
    SetCash,
    AddWeapon,
    ClearWeapons
  };
  Kind kind = Kind::None;
  Commodity good = Commodity::Weed;
  int amount = 0;
  GameWords weapon{};
};

constexpr PunchEffect GainUnit(Commodity good) { return {PunchEffect::Kind::AddUnit, good, 1}; }
constexpr PunchEffect GainCash(int amount) {
  return {PunchEffect::Kind::AddCash, Commodity::Weed, amount};
}
constexpr PunchEffect LoseAll(Commodity good) { return {PunchEffect::Kind::EmptyHolding, good}; }
// Empties every holding, good by good in one fixed order (kGoodsTakenInOrder,
// in street_fight.cpp), which is the order the window hears of them.
constexpr PunchEffect LoseAllGoods() { return {PunchEffect::Kind::EmptyEveryHolding}; }
constexpr PunchEffect CashBecomes(int amount) {
  return {PunchEffect::Kind::SetCash, Commodity::Weed, amount};
}
constexpr PunchEffect GainWeapon(GameWords name) {
  return {PunchEffect::Kind::AddWeapon, Commodity::Weed, 0, name};
}
constexpr PunchEffect LoseAllWeapons() { return {PunchEffect::Kind::ClearWeapons}; }

// One row of the table: the message, then its effects in the order they run.
struct PunchOutcome {
  // The longest row: every good lost, then every gun.
  static constexpr std::size_t kMostEffects = 2;

  // The table is built at compile time, where a row with more effects than
  // a row holds stops the build at this throw.
  constexpr PunchOutcome(GameWords text, std::initializer_list<PunchEffect> list) : message(text) {
    if (list.size() > kMostEffects) throw "a punch outcome holds at most kMostEffects effects";
    for (const PunchEffect& effect : list) effects[effect_count++] = effect;
  }

  GameWords message;
  std::array<PunchEffect, kMostEffects> effects{};
  std::size_t effect_count = 0;
};

// Rows 1 to 20, at indices 0 to 19; built at compile time.
extern const std::array<PunchOutcome, 20> PunchOutcomes;

// Punches the person met at this stop: once, for one of the twenty outcomes.
void Punch(GameBoard& board, RuntimeServices& services);

// Reports a shot with the weapon selected in the weapons list.
void Shoot(GameBoard& board, RuntimeServices& services);

}  // namespace brevix
