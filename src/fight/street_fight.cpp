/*
 * Carries out the player's two moves in a street fight. Punch draws one row from a table of
 * twenty, shows its message and passes its effects one by one to Apply, which turns them into
 * calls on the GameBoard. Shoot writes a message about the selected weapon and leaves goods, cash
 * and weapons as they were. Nothing is remembered here between calls: what changes is kept by the
 * board.
 */
#include "fight/street_fight.h"

#include <string>
#include <utility>

namespace brevix {

using enum Commodity;

// The order in which a punch that takes every good empties the holdings,
// and so the order the window hears of them.
constexpr auto kGoodsTakenInOrder = std::to_array({Cocaine, Heroin, Acid, Weed});
// A good missing from the list would survive a punch that takes them all, so the build stops
// instead.
static_assert(EveryGoodOnce(kGoodsTakenInOrder), "kGoodsTakenInOrder must name every good once");

// Rows carry no weight, so an effect gets likelier by standing in more of them: ClearWeapons is in
// four of the twenty. A row with an empty list changes nothing but the message line. The extern
// declaration in the header gives the table external linkage, which a constexpr array would not
// otherwise have.
constexpr std::array<PunchOutcome, 20> PunchOutcomes = {{
    {Words("Punch", "You punched him and got weed!"), {GainUnit(Weed)}},
    {Words("Punch", "You punched him and got acid!"), {GainUnit(Acid)}},
    {Words("Punch", "You punched him and got coke!"), {GainUnit(Cocaine)}},
    {Words("Punch", "You punched him and got herion!"), {GainUnit(Heroin)}},
    {Words("Punch", "You punched him and got money!"), {GainCash(100)}},
    {Words("Punch", "You lost all your weed!"), {LoseAll(Weed)}},
    {Words("Punch", "Ouch, he slapped you and took some acid!"), {LoseAll(Acid)}},
    {Words("Punch", "You just got your ass kicked! You got jack shit!"), {LoseAllGoods()}},
    {Words("Punch", "You just lost all money he was from the ghetto"), {CashBecomes(0)}},
    {Words(
         "Punch",
         "You fucking idiot that was a cop! You lost all money but 15 bucks you had in your sock"),
     {CashBecomes(15)}},
    {Words("Punch", "You picked up a nice 9 mili"), {GainWeapon(Words("Weapons", "9 Millimeter"))}},
    {Words("Punch", "Shit you just got a uzi!!"), {GainWeapon(Words("Weapons", "Uzi"))}},
    {Words("Punch", "You got a squirtgun full of bleach!"),
     {GainWeapon(Words("Weapons", "Bleach Gun"))}},
    {Words("Punch", "You lost all guns"), {LoseAllWeapons()}},
    {Words("Punch", "You just got your guns jacked!"), {LoseAllWeapons()}},
    {Words("Punch", "You got jumped and they took all your guns!"), {LoseAllWeapons()}},
    {Words("Punch", "Damn man nothing happened"), {}},
    {Words("Punch", "You fucking got a Tech-9! Damn kick ass!"),
     {GainWeapon(Words("Weapons", "Tech-9"))}},
    {Words("Punch", "You fucking lost it all man!"), {LoseAllGoods(), LoseAllWeapons()}},
    {Words("Punch", "You pussy slapped him!"), {}},
}};

namespace {

void Apply(GameBoard& board, const PunchEffect& effect) {
  using Kind = PunchEffect::Kind;
  switch (effect.kind) {
    case Kind::None:
      return;
    // GainUnit sets the amount to 1, so a holding of 3 becomes 4.
    case Kind::AddUnit:
      board.SetHolding(effect.good, board.Holding(effect.good) + effect.amount);
      return;
    case Kind::AddCash:
      board.SetCash(board.Cash() + effect.amount);
      return;
    case Kind::EmptyHolding:
      board.SetHolding(effect.good, 0);
      return;
    case Kind::EmptyEveryHolding:
      for (const Commodity good : kGoodsTakenInOrder) board.SetHolding(good, 0);
      return;
    // Replaces the cash whatever it was: with an amount of 15, 2000 becomes 15 and so does 4.
    case Kind::SetCash:
      board.SetCash(effect.amount);
      return;
    case Kind::AddWeapon:
      board.AppendWeapon(effect.weapon);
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
  board.SetMessageLine(outcome.message);
  // Stops at effect_count, not at the array's size: a row with one effect leaves its second slot
  // at Kind::None.
  for (std::size_t step = 0; step < outcome.effect_count; ++step) {
    Apply(board, outcome.effects[step]);
  }
}

void Shoot(GameBoard& board, RuntimeServices& services) {
  Text weapon = board.SelectedWeapon();
  // An entry with no text counts as no pick at all.
  if (weapon.English().empty()) {
    // Returns with the message line untouched; the player is told in a message box instead.
    services.ShowMessage(Words("Shoot", "You need to pick a gun!!"), MessageStyle::Ok);
    return;
  }
  // The weapon takes the place of %1, as in "You shot 'em with a Uzi". It can be moved from
  // because the check above was its last other use.
  board.SetMessageLine(Text(Words("Shoot", "You shot 'em with a %1"), {std::move(weapon)}));
}

}  // namespace brevix
