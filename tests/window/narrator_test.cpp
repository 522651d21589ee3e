// What a screen reader hears of each change of the board, worked out with
// neither a window nor a screen reader: the game's own operations change a
// board, and the narrator turns the change into its lines, topic by topic.

#include "shell/narrator.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "core/market.h"
#include "core/start_up.h"
#include "core/watchers.h"
#include "fight/street_fight.h"
#include "support/heard_lines.h"
#include "support/scripted_services.h"
#include "support/scripted_trip.h"
#include "support/wired_game.h"
#include "travel/encounters.h"
#include "travel/trip.h"

namespace brevix {
namespace {

using testing::ArsenalHeard;
using testing::EveryGood;
using testing::ScriptedServices;
using testing::Spoken;

// A board the game's operations change on scripted services, with no
// window and no wiring: each test runs the operations itself.
struct ScriptedBoard {
  // Starts at day 0 with 55 cash, no place, and every good at price 0 and held 0. The on-demand
  // test reads this state before any change, and rows that set no cash of their own count from the
  // 55.
  GameBoard board;
  // Answers are queued here before the operation that asks for them: AnswerText for the name a new
  // game wants, AnswerButton for a message box.
  ScriptedServices services;
  // CheckRank needs somewhere to report high scores. The tests only hand this over and never look
  // at what it saw.
  testing::HighScoresSeen no_high_scores;
};

// One row of the table. The functions take the board by reference, so a row holds no state of its
// own and its game is built afresh inside the test.
struct NarratedCase {
  const char* name;
  // Runs ahead of Begin, so whatever it changes is absorbed by the welcome and must not turn up in
  // heard.
  std::function<void(ScriptedBoard&)> before;  // what the player already knows of
  // Runs between Begin and TakeNews. An answer that the operation will ask for has to be queued in
  // here, or in before, ahead of the call.
  std::function<void(ScriptedBoard&)> change;
  // The whole news, compared line for line and in order. A missing topic therefore claims that the
  // topic stays silent, and an empty list claims that nothing is said.
  std::vector<SpokenLine> heard;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NarratedCase. Without it a failing row would be printed as raw bytes instead of by its name.
void PrintTo(const NarratedCase& row, std::ostream* out) { *out << row.name; }

// Holds nothing on purpose: the test body makes its own ScriptedBoard, so no row can see what
// another row left behind.
class Narrated : public ::testing::TestWithParam<NarratedCase> {};

// Each change gives one line per topic it touched, in topic order, built
// from the board; once taken, the news is not said again.
TEST_P(Narrated, GivesOneLinePerTopicInOrderOnce) {
  // A reference to the row that GoogleTest keeps, which saves copying two functions and a vector.
  const NarratedCase& row = GetParam();
  ScriptedBoard game;
  Narrator narrator(game.board);
  // The narrator is added ahead of before, so it also hears the preparation. The row then proves
  // that Begin and the first TakeNews leave none of that behind.
  game.board.AddView(narrator);  // listening as in the window
  row.before(game);
  // Begin comes after the preparation because the welcome speaks of the board as it stands at that
  // moment. Its lines have to be taken too, or the day, the cash and the welcome would head every
  // row's news.
  narrator.Begin();
  narrator.TakeNews();  // the welcome

  row.change(game);
  // The second take follows with no change in between, so a topic that was read but not cleared
  // would fail it.
  EXPECT_EQ(narrator.TakeNews(), row.heard);
  EXPECT_EQ(narrator.TakeNews(), std::vector<SpokenLine>());
}

// Used as before in rows that start from the untouched board.
const auto kNothing = [](ScriptedBoard&) {};

// The words the lines below are made of, as the game's tables have them.
const QString kWeed = Spoken(Commodity::Weed), kHeroin = Spoken(Commodity::Heroin);
// Goes with ScriptTrip, which scripts the lowest prices: the rows that travel expect this text
// because of it, so the two have to change together.
const QString kAmsterdamPrices = "Amsterdam " + testing::LowestPricesHeard();
// Bob and remark 0 are the other half of what ScriptTrip scripts. The place in the text is the one
// the travelling rows select.
const QString kMetBob = QString::fromStdString("Bob from Amsterdam: " + testing::Remark(0));
// Shared by the row Arsenal and the last test, which expect the same words whether or not the
// weapons differ from those held before.
const QString kArsenalCame = "Weapons replaced: " + ArsenalHeard();

// The numbers make one trade easy to follow: from 55 cash at a price of 11, buying one leaves 44
// and selling one leaves 66. The place is added but not selected. A row that wants other cash must
// set it after this call, which would overwrite it.
void AtAmsterdamWithWeed(ScriptedBoard& game, double held) {
  game.board.AddLocation("Amsterdam");
  game.board.SetPrice(Commodity::Weed, 11);
  game.board.SetHolding(Commodity::Weed, held);
  game.board.SetCash(55);
}

// The function in the last argument names each test after its row. GoogleTest needs those names to
// be unique and free of spaces and punctuation, so a new row has to follow suit.
INSTANTIATE_TEST_SUITE_P(Table, Narrated,
                         ::
                             testing::
                                 Values(
                                     NarratedCase{"Arrival",
                                                  [](ScriptedBoard& game) {
                                                    // Adding the place belongs to the preparation, so
                                                    // the arrival is the only thing left to be told.
                                                    game.board.AddLocation("Amsterdam");
                                                  },
                                                  [](ScriptedBoard& game) {
                                                    // Travel goes to the selected place, and index 0 is
                                                    // the one added above.
                                                    game.board.SelectLocation(0);
                                                    // Bob, remark 0, the lowest prices, no pauses.
                                                    testing::ScriptTrip(game.services);
                                                    // The whole trip runs inside this call, so its news
                                                    // is first taken after the end. The prices are then
                                                    // heard once, in the Arrival line, with no Prices
                                                    // line to repeat them as there is when the news is
                                                    // also taken in flight.
                                                    Travel(game.board, game.services);
                                                  },
                                                  // With no pause to tell it in, the trip is told
                                                  // whole as it arrives.
                                                  {{Topic::Arrival, kAmsterdamPrices},
                                                   {Topic::Message, kMetBob},
                                                   {Topic::Unlock, "Day 1"}}},
                                     NarratedCase{
                                         "Buy",
                                         [](ScriptedBoard& game) { AtAmsterdamWithWeed(game, 0); },
                                         [](ScriptedBoard& game) {
                                           // One Weed at 11 takes the cash from 55 to 44 and the
                                           // holding from 0 to 1. The price does not move, so no
                                           // Prices line is expected.
                                           Buy(game.board, game.services, Commodity::Weed);
                                         },
                                         {{Topic::Cash, "Cash 44"},
                                          {Topic::Holdings, kWeed + " held 1"}}},
                                     NarratedCase{
                                         "Sale",
                                         [](ScriptedBoard& game) { AtAmsterdamWithWeed(game, 3); },
                                         [](ScriptedBoard& game) {
                                           // The reverse of the row above: 55 + 11 gives 66, and 3
                                           // held become 2.
                                           Sell(game.board, game.services, Commodity::Weed);
                                         },
                                         {{Topic::Cash, "Cash 66"},
                                          {Topic::Holdings, kWeed + " held 2"}}},
                                     NarratedCase{
                                         "RefusedSale",
                                         [](ScriptedBoard& game) { AtAmsterdamWithWeed(game, 0); },
                                         [](ScriptedBoard& game) {
                                           // Selling with none held puts up a box, and its answer
                                           // must be waiting before Sell is called. The board
                                           // stays as it was, so the narrator has nothing to add.
                                           game.services.AnswerButton(kAnswerOk);
                                           Sell(game.board, game.services, Commodity::Weed);
                                         },
                                         {}},
                                     NarratedCase{
                                         "PunchForMoney",
                                         kNothing,
                                         [](ScriptedBoard& game) {
                                           // The last argument picks the outcome of the punch.
                                           // This one adds 100 to the opening 55, and the punch
                                           // itself locks the Punch button, hence the third line.
                                           testing::PunchRow(game.board, game.services, 5);
                                         },
                                         {{Topic::Message, "You punched him and got money!"},
                                          {Topic::Cash, "Cash 155"},
                                          {Topic::Locks, "Punch locked"}}},
                                     NarratedCase{
                                         "PunchForWeed",
                                         kNothing,
                                         [](ScriptedBoard& game) {
                                           // This outcome gives goods instead of money: the
                                           // holding goes from 0 to 1 and the cash stays at 55, so
                                           // Holdings takes the place of Cash.
                                           testing::PunchRow(game.board, game.services, 1);
                                         },
                                         {{Topic::Message, "You punched him and got weed!"},
                                          {Topic::Holdings, kWeed + " held 1"},
                                          {Topic::Locks, "Punch locked"}}},
                                     NarratedCase{
                                         "PunchLosingTheGoods",
                                         [](ScriptedBoard& game) {
                                           // Two goods are held so that one Holdings line has to
                                           // name both, Weed before Heroin. The goods that were at
                                           // 0 already lose nothing and are left out of the line.
                                           game.board.SetHolding(Commodity::Weed, 2);
                                           game.board.SetHolding(Commodity::Heroin, 1);
                                         },
                                         [](ScriptedBoard& game) {
                                           testing::PunchRow(game.board, game.services, 8);
                                         },
                                         {{Topic::Message,
                                           "You just got your ass kicked! You got jack shit!"},
                                          {Topic::Holdings,
                                           kWeed + " held 0, " + kHeroin + " held 0"},
                                          {Topic::Locks, "Punch locked"}}},
                                     NarratedCase{"PunchForAGun",
                                                  [](ScriptedBoard& game) {
                                                    // A weapon already held makes the row stricter: the
                                                    // line must name the Uzi that was added, not the
                                                    // whole list or its first entry.
                                                    game.board.AppendWeapon(Text::AsIs("Tech-9"));
                                                  },
                                                  [](ScriptedBoard& game) {
                                                    testing::PunchRow(game.board, game.services,
                                                                      12);
                                                  },
                                                  {{Topic::Message, "Shit you just got a uzi!!"},
                                                   {Topic::Weapons, "Weapon added: Uzi"},
                                                   {Topic::Locks, "Punch locked"}}},
                                     NarratedCase{"PunchLosingTheGuns",
                                                  [](ScriptedBoard& game) {
                                                    // Gives the punch something to take. The next row
                                                    // loses its guns from an empty list instead, and
                                                    // there the Weapons line is absent.
                                                    game.board.AppendWeapon(Text::AsIs("Uzi"));
                                                  },
                                                  [](ScriptedBoard& game) {
                                                    testing::PunchRow(game.board, game.services,
                                                                      14);
                                                  },
                                                  {{Topic::Message, "You lost all guns"},
                                                   {Topic::Weapons, "Weapons list now empty"},
                                                   {Topic::Locks, "Punch locked"}}},
                                     NarratedCase{
                                         "PunchLosingGunsNeverHeld",
                                         kNothing,
                                         [](ScriptedBoard& game) {
                                           // The message speaks of lost guns, but the list was
                                           // empty before and after. The Weapons topic follows the
                                           // list, not the message, so it stays silent.
                                           testing::PunchRow(game.board, game.services, 15);
                                         },
                                         {{Topic::Message, "You just got your guns jacked!"},
                                          {Topic::Locks, "Punch locked"}}},
                                     // Shoot leaves the tab order as the last weapon goes, and
                                     // comes back with the next, between two trips.
                                     NarratedCase{"ShootLockedAsTheGunsGo",
                                                  [](ScriptedBoard& game) {
                                                    game.board.AppendWeapon(Text::AsIs("Uzi"));
                                                    // With a weapon held this leaves Shoot unlocked, so
                                                    // the lock that follows is a real change.
                                                    RefreshShoot(game.board);
                                                  },
                                                  [](ScriptedBoard& game) {
                                                    testing::PunchRow(game.board, game.services,
                                                                      14);
                                                    // The punch empties the list but does not touch
                                                    // Shoot, as PunchLosingTheGuns shows by expecting
                                                    // Punch alone. This call reads the empty list and
                                                    // locks Shoot, and both buttons then share one Locks
                                                    // line.
                                                    RefreshShoot(game.board);
                                                  },
                                                  {{Topic::Message, "You lost all guns"},
                                                   {Topic::Weapons, "Weapons list now empty"},
                                                   {Topic::Locks, "Punch locked, Shoot locked"}}},
                                     NarratedCase{
                                         "ShootUnlockedByAGun",
                                         [](ScriptedBoard& game) { RefreshShoot(game.board); },
                                         [](ScriptedBoard& game) {
                                           // The preparation locked Shoot by refreshing it with no
                                           // weapon held. The weapon has to be appended before the
                                           // refresh here, because the refresh decides by what the
                                           // list holds at that moment.
                                           game.board.AppendWeapon(Text::AsIs("Bat"));
                                           RefreshShoot(game.board);
                                         },
                                         {{Topic::Weapons, "Weapon added: Bat"},
                                          {Topic::Locks, "Shoot unlocked"}}},
                                     // A trip and a new game lock and unlock every button at once:
                                     // the player hears the trip or the new game, not each button.
                                     NarratedCase{"ArrivalAfterAPunch",
                                                  [](ScriptedBoard& game) {
                                                    game.board.AddLocation("Amsterdam");
                                                    // Leaves Punch locked before the trip starts. The
                                                    // expected lines are still those of the row Arrival,
                                                    // so unlocking the button on the way is not news.
                                                    testing::PunchRow(game.board, game.services,
                                                                      17);
                                                  },
                                                  [](ScriptedBoard& game) {
                                                    game.board.SelectLocation(0);
                                                    testing::ScriptTrip(game.services);
                                                    Travel(game.board, game.services);
                                                  },
                                                  {{Topic::Arrival, kAmsterdamPrices},
                                                   {Topic::Message, kMetBob},
                                                   {Topic::Unlock, "Day 1"}}},
                                     NarratedCase{"NewGameLockingEveryButton",
                                                  [](ScriptedBoard& game) {
                                                    game.board.AppendWeapon(Text::AsIs("Uzi"));
                                                  },
                                                  [](ScriptedBoard& game) {
                                                    // NewGame asks for the name, so the answer is queued
                                                    // first. The new name is enough to bring the Day
                                                    // line, even though the day was 0 and stays 0; the
                                                    // cash is 55 before and after and is not said.
                                                    game.services.AnswerText("Guest");
                                                    NewGame(game.board, game.services);
                                                  },
                                                  {{Topic::Day, "Day 0"}}},
                                     NarratedCase{"SameShotTwice",
                                                  [](ScriptedBoard& game) {
                                                    game.board.AppendWeapon(Text::AsIs("Uzi"));
                                                    // The line that Shoot writes names the selected
                                                    // weapon, so one must be selected first.
                                                    game.board.SelectWeapon(0);
                                                  },
                                                  [](ScriptedBoard& game) {
                                                    // Both shots write the same message before the news
                                                    // is taken. News is gathered per topic, so one line
                                                    // comes out, not two.
                                                    Shoot(game.board, game.services);
                                                    Shoot(game.board, game.services);
                                                  },
                                                  {{Topic::Message, "You shot 'em with a Uzi"}}},
                                     NarratedCase{"Arsenal",
                                                  [](ScriptedBoard& game) {
                                                    // At this amount the tick watcher brings the
                                                    // arsenal. It is set beforehand so that the cash is
                                                    // old news and the Weapons line stands alone.
                                                    game.board.SetCash(420);
                                                    game.board.AppendWeapon(Text::AsIs("Uzi"));
                                                  },
                                                  [](ScriptedBoard& game) {
                                                    // The list is emptied and then filled weapon by
                                                    // weapon in this one call, yet the player hears a
                                                    // single line for the replacement instead of one for
                                                    // each step.
                                                    WatchArsenalOnTick(game.board, game.services);
                                                  },
                                                  {{Topic::Weapons, kArsenalCame}}},
                                     NarratedCase{"NewGameWithANewRank",
                                                  kNothing,
                                                  [](ScriptedBoard& game) {
                                                    // With this answer the new game ends at 600 cash
                                                    // instead of 55, which is enough for a new rank.
                                                    game.services.AnswerText("x600");
                                                    NewGame(game.board, game.services);
                                                    // Has to follow NewGame, since the rank is worked
                                                    // out from the cash it leaves. All three changes are
                                                    // taken together and come out as day, cash, rank.
                                                    CheckRank(game.board, game.services,
                                                              game.no_high_scores);
                                                  },
                                                  {{Topic::Day, "Day 0"},
                                                   {Topic::Cash, "Cash 600"},
                                                   {Topic::Rank, "Rank: Normal Dealer"}}},
                                     // A rank earned between trips is no new game:
                                     // it says no day.
                                     NarratedCase{"ANewRankWithoutANewGame",
                                                  kNothing,
                                                  [](ScriptedBoard& game) {
                                                    // The same 600 as in the row above, set directly.
                                                    // With no NewGame the name is not written, and the
                                                    // Day line goes with it.
                                                    game.board.SetCash(600);
                                                    CheckRank(game.board, game.services,
                                                              game.no_high_scores);
                                                  },
                                                  {{Topic::Cash, "Cash 600"},
                                                   {Topic::Rank, "Rank: Normal Dealer"}}},
                                     NarratedCase{"NewGameAfterTrading",
                                                  [](ScriptedBoard& game) {
                                                    AtAmsterdamWithWeed(game, 2);
                                                    // Set after the helper, which would put the cash
                                                    // back to 55. Starting from 70 makes the return to
                                                    // 55 a change that is heard, as is the Weed going
                                                    // from 2 to 0.
                                                    game.board.SetCash(70);
                                                  },
                                                  [](ScriptedBoard& game) {
                                                    game.services.AnswerText("Guest");
                                                    NewGame(game.board, game.services);
                                                  },
                                                  {{Topic::Day, "Day 0"},
                                                   {Topic::Cash, "Cash 55"},
                                                   {Topic::Holdings, kWeed + " held 0"}}},
                                     NarratedCase{"NewGameWithTheWeaponCodeAlone",
                                                  kNothing,
                                                  [](ScriptedBoard& game) {
                                                    // With nothing after the g, the new game adds a
                                                    // weapon that has no name. The line says so in
                                                    // words, so the player does not hear a sentence that
                                                    // breaks off after the colon. The rank changes
                                                    // within NewGame here, without a call to CheckRank.
                                                    game.services.AnswerText("g");
                                                    NewGame(game.board, game.services);
                                                  },
                                                  {{Topic::Day, "Day 0"},
                                                   {Topic::Weapons, "Weapon added: no name"},
                                                   {Topic::Rank, "Rank: Cheating Dealer!"}}},
                                     NarratedCase{
                                         "NewGameChangingNothingButTheName",
                                         [](ScriptedBoard& game) { game.board.SetDayCount(7); },
                                         [](ScriptedBoard& game) {
                                           // The day is 7 when the new game begins and is not set
                                           // back, so the line must read 7 from the board and not
                                           // assume 0. Cash and holdings end as they began and are
                                           // left out.
                                           game.services.AnswerText("Guest");
                                           NewGame(game.board, game.services);
                                         },
                                         {{Topic::Day, "Day 7"}}},
                                     NarratedCase{"WatchersWithNothingToDo",
                                                  [](ScriptedBoard& game) {
                                                    game.board.AppendWeapon(Text::AsIs("Uzi"));
                                                  },
                                                  [](ScriptedBoard& game) {
                                                    // With one Uzi and 55 cash neither the refresh nor
                                                    // the arsenal watchers have anything to alter.
                                                    // Repeating them shows that a tick without a change
                                                    // makes no news, however often it comes; otherwise
                                                    // the player would be talked to without end.
                                                    for (int tick = 0; tick < 3; ++tick) {
                                                      RefreshShoot(game.board);
                                                      WatchArsenalOnTick(game.board, game.services);
                                                      WatchArsenalOnCashChange(game.board,
                                                                               game.services);
                                                    }
                                                  },
                                                  {}}),
                         [](const auto& test) { return std::string(test.param.name); });

// A trip is told as the screen shows it: the place and the prices, then
// whom the player met, once, while it runs; what else changes meanwhile
// waits for the arrival, which says the new day first and the prices again.
TEST(Narrator, TellsATripWhileItRunsAndItsDayAsItArrives) {
  ScriptedBoard game;
  // Built on the board above, so it has to be declared after it.
  Narrator narrator(game.board);
  game.board.AddView(narrator);  // listening as in the window
  game.board.AddLocation("Miami");
  // The place is chosen before the game begins. The Arrival line reads it from the board later,
  // and choosing it is not news in the trip.
  game.board.SelectLocation(0);
  narrator.Begin();
  narrator.TakeNews();  // the welcome

  // Disabling the list is the sign that a trip has set off. It comes before the price and the
  // message so that both are written while the trip runs.
  game.board.SetLocationListEnabled(false);
  game.board.SetPrice(Commodity::Acid, 40);
  // The expected prices name every good, not just the one that changed: Acid reads 40 and the rest
  // read 0, joined by spaces into one phrase.
  const QString acid_at_40 = EveryGood([](Commodity good) {
                               return Spoken(good) + (good == Commodity::Acid ? " 40" : " 0");
                             }).join(' ');
  // Built with the game's own EncounterLine, so the test follows the wording there. English()
  // gives the text the narrator is expected to speak.
  const Text met = EncounterLine("Some guy", "Miami", EncounterRemarks[7]);
  game.board.SetMessageLine(met);
  const QString met_line = QString::fromStdString(met.English());
  // Taken in the middle of the trip, with the list still disabled. The Arrival line already
  // carries the place and the prices, which is why the later news must not say the place again.
  EXPECT_EQ(narrator.TakeNews(), (std::vector<SpokenLine>{{Topic::Arrival, "Miami " + acid_at_40},
                                                          {Topic::Message, met_line}}));
  // A change that is not part of the telling in flight. It is held back here and comes out after
  // the arrival as Cash 20, so it is delayed and not lost.
  game.board.SetCash(20);
  // The stage line changes too but has no line of its own. The empty take below covers both it and
  // the waiting cash.
  game.board.SetStageLine(Words("Trip", "Flying...."));
  EXPECT_EQ(narrator.TakeNews(), std::vector<SpokenLine>());

  // The three writes that end a trip. Together they release the day, the prices once more and the
  // cash that was waiting; the met line was said in flight and is not repeated.
  game.board.SetDayCount(1);
  game.board.SetStageLine(kArrivedStage);
  game.board.SetLocationListEnabled(true);
  EXPECT_EQ(narrator.TakeNews(),
            (std::vector<SpokenLine>{
                {Topic::Unlock, "Day 1"}, {Topic::Prices, acid_at_40}, {Topic::Cash, "Cash 20"}}));
  // Nothing may be left over from the trip, neither the prices said twice nor the cash held back.
  EXPECT_EQ(narrator.TakeNews(), std::vector<SpokenLine>());
}

// Every trip is told as it sets off, the second as the first: what the
// player heard of one trip does not silence the next.
TEST(Narrator, TellsEachTripAsItSetsOff) {
  ScriptedBoard game;
  Narrator narrator(game.board);
  game.board.AddView(narrator);  // listening as in the window
  narrator.Begin();
  narrator.TakeNews();  // the welcome

  // Counting the days from 1 makes each SetDayCount below a real change: 0 to 1, then 1 to 2.
  for (int day = 1; day <= 2; ++day) {
    // Adds the day to any failure message, which tells the first trip from the second.
    SCOPED_TRACE(day);
    game.board.SetLocationListEnabled(false);
    // No place is selected and no price is written, so disabling the list is by itself enough to
    // bring the Arrival line. Taking the news here also marks this trip as told in flight.
    const std::vector<SpokenLine> set_off = narrator.TakeNews();
    // An assertion that stops the test, because the next line reads the first element and would
    // run past an empty vector.
    ASSERT_EQ(set_off.size(), 1u);
    EXPECT_EQ(set_off[0].topic, Topic::Arrival);
    game.board.SetDayCount(day);
    game.board.SetLocationListEnabled(true);
    std::vector<Topic> arrived;
    // Just the topics are compared, since the words are covered by the test above. Prices is
    // expected although no price was written: having been told in flight, they are said again at
    // each arrival.
    for (const SpokenLine& line : narrator.TakeNews()) arrived.push_back(line.topic);
    EXPECT_EQ(arrived, (std::vector<Topic>{Topic::Unlock, Topic::Prices}));
  }
}

// News of every topic at once is said in the order of the Topic enum,
// whatever order the board was written in: the enum is where a topic's
// place is set, for a new one too.
TEST(Narrator, SaysTheTopicsInTheOrderOfTheirEnum) {
  ScriptedBoard game;
  Narrator narrator(game.board);
  game.board.AddView(narrator);  // listening as in the window
  narrator.Begin();
  narrator.TakeNews();  // the welcome

  // The seven writes run in exactly the reverse of the expected order, from the lock up to the
  // name. Lines given in the order of writing would come out backwards.
  game.board.SetButtonEnabled(GameButton::Punch, false);
  game.board.SetRankPanel(Text::AsIs("Boss"));
  game.board.AppendWeapon(Text::AsIs("Bat"));
  game.board.SetHolding(Commodity::Acid, 3);
  game.board.SetCash(70);
  game.board.SetMessageLine(Text::AsIs("Hi"));
  // The name panel stands for a new game, so its news is the Day topic.
  game.board.SetNamePanel(Text::AsIs("Ace"));
  std::vector<Topic> heard;
  for (const SpokenLine& line : narrator.TakeNews()) heard.push_back(line.topic);
  EXPECT_EQ(heard, (std::vector<Topic>{Topic::Day, Topic::Message, Topic::Cash, Topic::Holdings,
                                       Topic::Weapons, Topic::Rank, Topic::Locks}));

  // A second round is needed for the topics that a new day brings, which differ from those of a
  // new name: the name gave Day, the day count gives Arrival and Unlock.
  game.board.SetCash(80);
  game.board.SetMessageLine(Text::AsIs("Bye"));
  // The list was never disabled, so this counts as a trip told whole on arrival: one write brings
  // both Arrival and Unlock, with Message between them and no separate Prices line.
  game.board.SetDayCount(4);
  // The vector is used again, and the topics of the first round must not be counted in the second.
  heard.clear();
  for (const SpokenLine& line : narrator.TakeNews()) heard.push_back(line.topic);
  EXPECT_EQ(heard,
            (std::vector<Topic>{Topic::Arrival, Topic::Message, Topic::Unlock, Topic::Cash}));
}

// Before the game begins nothing is news; as it begins the player hears
// the day and the cash, then the welcome, and what the board held then, weapons
// and rank included, is not news after that.
TEST(Narrator, WelcomesThePlayerOnceAsTheGameBegins) {
  ScriptedBoard game;
  Narrator narrator(game.board);
  game.board.AddView(narrator);  // listening as in the window
  // Queued before StartUp, which asks for the name. This answer also brings a weapon, so there is
  // something on the board that the welcome must pass over.
  game.services.AnswerText("gUzi");
  StartUp(game.board, game.services);
  // Changed after the start but before Begin, so the welcome has to read the cash at Begin: it
  // says 420 and not the opening 55.
  game.board.SetCash(420);
  game.board.ClearWeapons();  // a list emptied and filled anew before the game begins
  game.board.AppendWeapon(Text::AsIs("Bat"));
  // The opening message is spoken under Welcome, not Message. Writing it once more must not make
  // it heard twice.
  game.board.SetMessageLine(kOpeningMessage);  // and the line written again
  // The narrator has been listening through all of the above, but holds it back until Begin.
  EXPECT_EQ(narrator.TakeNews(), std::vector<SpokenLine>());

  narrator.Begin();
  // Three lines in all. The Bat in the list and the rank are part of what the board held at the
  // start and get no line.
  const std::vector<SpokenLine> welcome = {
      {Topic::Day, "Day 0"},
      {Topic::Cash, "Cash 420"},
      {Topic::Welcome,
       "Choose a place to goto on the left then choose to buy or sell any of your shit or atempt "
       "to harm them."}};
  EXPECT_EQ(narrator.TakeNews(), welcome);
  // The welcome is taken like any other news and does not return.
  EXPECT_EQ(narrator.TakeNews(), std::vector<SpokenLine>());
}

// The day and the cash come first, then the welcome alone, and each
// arrival is said alone, in its place, so that its last price is heard in
// a few seconds; the lines between are said in one breath.
TEST(Narrator, SaysAnArrivalAloneAndTheRestTogether) {
  // Made by hand, since Utterances works on the lines alone and needs neither a board nor a
  // narrator. It has lines before, between and after the two topics that stand alone.
  const std::vector<SpokenLine> news = {{Topic::Day, "Day 0"},
                                        {Topic::Cash, "Cash 55"},
                                        {Topic::Welcome, "Welcome"},
                                        {Topic::Arrival, "Miami Weed 11"},
                                        {Topic::Message, "Bob from Miami: Hi"},
                                        {Topic::Rank, "Rank: Normal Dealer"}};
  // Day and Cash gather until Welcome closes their group. Welcome and Arrival each make a group of
  // one, and Message and Rank gather in a new one after them: six lines become four utterances, in
  // the order they came.
  EXPECT_EQ(Narrator::Utterances(news),
            (std::vector<QStringList>{{"Day 0", "Cash 55"},
                                      {"Welcome"},
                                      {"Miami Weed 11"},
                                      {"Bob from Miami: Hi", "Rank: Normal Dealer"}}));
  // No news gives no utterances at all, not a single empty one that would have to be spoken.
  EXPECT_EQ(Narrator::Utterances({}), std::vector<QStringList>());
}

// Asked, the narrator says the whole board the player acts on, and each
// good's line gives that good's own price and holding.
TEST(Narrator, SaysWhereThePlayerIsOnDemand) {
  ScriptedBoard game;
  // Neither added as a view nor begun: the answer on demand is read from the board itself and does
  // not depend on news that was heard or taken.
  Narrator narrator(game.board);
  // With no place selected the first line begins at the day, with no empty name or stray comma
  // before it. A line for every good follows, those at 0 included.
  EXPECT_EQ(narrator.WhereThePlayerIs(),
            QStringList{"Day 0, Cash 55"} +
                EveryGood([](Commodity good) { return Spoken(good) + " 0, held 0"; }));

  game.board.AddLocation("Downtown L.A.");
  game.board.SelectLocation(0);
  game.board.SetDayCount(12);
  // Cash below zero is spoken with its minus sign.
  game.board.SetCash(-7);
  // Acid gets both a price and a holding, Heroin just a price and Weed just a holding. The values
  // all differ, so a price or holding read from the wrong good shows up in some line.
  game.board.SetPrice(Commodity::Acid, 130);
  game.board.SetHolding(Commodity::Acid, 2);
  game.board.SetPrice(Commodity::Heroin, 101);
  game.board.SetHolding(Commodity::Weed, 5);
  // Gives the expected line for each good; the default covers those left untouched, so a good
  // added to the game needs no case here.
  const auto line = [](Commodity good) {
    switch (good) {
      case Commodity::Weed:
        return Spoken(good) + " 0, held 5";
      case Commodity::Acid:
        return Spoken(good) + " 130, held 2";
      case Commodity::Heroin:
        return Spoken(good) + " 101, held 0";
      default:
        return Spoken(good) + " 0, held 0";
    }
  };
  EXPECT_EQ(narrator.WhereThePlayerIs(),
            QStringList{"Downtown L.A., Day 12, Cash -7"} + EveryGood(line));
  // One good asked for by itself reads the same as its line in the full answer.
  EXPECT_EQ(narrator.GoodLine(Commodity::Acid), Spoken(Commodity::Acid) + " 130, held 2");
}

// The arsenal empties the weapons list and fills it anew. When the five
// weapons it brings are the five already held, that is still news.
TEST(Narrator, TellsTheArsenalAgainWhenTheSameWeaponsComeBack) {
  ScriptedBoard game;
  Narrator narrator(game.board);
  game.board.AddView(narrator);  // listening as in the window
  // The arsenal leaves the cash alone, so setting it once serves both ticks below.
  game.board.SetCash(kArsenalCash);
  // The first arrival comes before Begin, so the player starts out with the arsenal's weapons and
  // none of it is news.
  WatchArsenalOnTick(game.board, game.services);
  narrator.Begin();
  narrator.TakeNews();  // the welcome

  // The second tick empties the list and brings the same weapons back. Comparing the list before
  // and after would find no difference, so the narrator has to notice the replacing itself, not
  // just its result.
  WatchArsenalOnTick(game.board, game.services);

  EXPECT_EQ(narrator.TakeNews(), (std::vector<SpokenLine>{{Topic::Weapons, kArsenalCame}}));
}

}  // namespace
}  // namespace brevix
