#include "fight/street_fight.h"

#include <string>

namespace brevix {

using enum Commodity;

constexpr std::array<PunchOutcome, 20> PunchOutcomes = {{
    {"You punched him and got weed!", {GainUnit(Weed)}},
    {"You punched him and got acid!", {GainUnit(Acid)}},
    {"You punched him and got coke!", {GainUnit(Cocaine)}},
    {"You punched him and got herion!", {GainUnit(Heroin)}},
    {"You punched him and got money!", {GainCash(100)}},
    {"You lost all your weed!", {LoseAll(Weed)}},
    {"Ouch, he slapped you and took some acid!", {LoseAll(Acid)}},
    {"You just got your ass kicked! You got jack shit!",
     {LoseAll(Cocaine), LoseAll(Heroin), LoseAll(Acid), LoseAll(Weed)}},
    {"You just lost all money he was from the ghetto", {CashBecomes(0)}},
    {"You fucking idiot that was a cop! You lost all money but 15 bucks you had in your sock",
     {CashBecomes(15)}},
    {"You picked up a nice 9 mili", {GainWeapon("9 Millimeter")}},
    {"Shit you just got a uzi!!", {GainWeapon("Uzi")}},
    {"You got a squirtgun full of bleach!", {GainWeapon("Bleach Gun")}},
    {"You lost all guns", {LoseAllWeapons()}},
    {"You just got your guns jacked!", {LoseAllWeapons()}},
    {"You got jumped and they took all your guns!", {LoseAllWeapons()}},
    {"Damn man nothing happened", {}},
    {"You fucking got a Tech-9! Damn kick ass!", {GainWeapon("Tech-9")}},
    {"You fucking lost it all man!",
     {LoseAll(Cocaine), LoseAll(Heroin), LoseAll(Acid), LoseAll(Weed), LoseAllWeapons()}},
    {"You pussy slapped him!", {}},
}};

namespace {

void Apply(GameBoard& board, const PunchEffect& effect) {
  using Kind = PunchEffect::Kind;
  switch (effect.kind) {
    case Kind::None:
      return;
    case Kind::AddUnit:
      board.SetHolding(effect.good, board.Holding(effect.good) + effect.amount);
      return;
    case Kind::AddCash:
      board.SetCash(board.Cash() + effect.amount);
      return;
    case Kind::EmptyHolding:
      board.SetHolding(effect.good, 0);
      return;
    case Kind::SetCash:
      board.SetCash(effect.amount);
      return;
    case Kind::AddWeapon:
      board.AppendWeapon(std::string(effect.weapon));
      return;
    case Kind::ClearWeapons:
      board.ClearWeapons();
      return;
  }
}

}  // namespace

void Punch(GameBoard& board, RuntimeServices& services) {
  // Disabled before the draw: one punch per stop, whatever the outcome.
  board.SetButtonEnabled(GameButton::Punch, false);
  const PunchOutcome& outcome = PunchOutcomes[RandomIndex(services, PunchOutcomes.size())];
  board.SetMessageLine(std::string(outcome.message));
  for (std::size_t step = 0; step < outcome.effect_count; ++step) {
    Apply(board, outcome.effects[step]);
  }
}

void Shoot(GameBoard& board, RuntimeServices& services) {
  const std::string_view weapon = board.SelectedWeapon();
  // An entry with no text counts as no pick at all.
  if (weapon.empty()) {
    services.ShowMessage("You need to pick a gun!!", MessageStyle::Ok);
    return;
  }
  board.SetMessageLine(std::string("You shot 'em with a ").append(weapon));
}

}  // namespace brevix
