// The three watchers: the rank check and the win, the 420 arsenal, and the
// Shoot button following the weapons list.

#include "core/watchers.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/market.h"
#include "core/start_up.h"
#include "fight/street_fight.h"
#include "support/in_english.h"
#include "support/scripted_trip.h"
#include "support/wired_game.h"
#include "travel/trip.h"

namespace brevix {
namespace {

using testing::WiredGame;

constexpr const char* kWinPrompt =
    "You win!! Would you like to enter your name into the high score?";
const std::vector<std::string> kArsenal = testing::InEnglish(ArsenalWeapons);

struct RankCase {
  double cash;
  const char* title;
  std::size_t titles_written;
  bool prompt;
};

void PrintTo(const RankCase& row, std::ostream* out) { *out << row.cash; }

class RankLadderRows : public ::testing::TestWithParam<RankCase> {};

// The odd bands stay: 5000 and 5001 keep the title, and 9001 to 9999 pass
// through "Pimp Dealer" on the way to the win.
TEST_P(RankLadderRows, TitleAndPromptFollowTheStartingCash) {
  const RankCase& row = GetParam();
  WiredGame game;
  game.board.SetCash(row.cash);
  game.board.SetRankPanel(Text::AsIs("Cheating Dealer!"));
  game.log.writes.clear();
  if (row.prompt) game.services.AnswerButton(kAnswerNo);

  ASSERT_TRUE(game.services.Tick(GameTimer::Rank));

  EXPECT_EQ(game.board.RankPanel(), row.title);
  std::vector<testing::DialogSeen> prompts;
  if (row.prompt) {
    prompts.push_back(testing::MessageBox(kWinPrompt, MessageStyle::YesNo, "Congradulations!"));
  }
  EXPECT_EQ(game.services.Dialogs(), prompts);
  EXPECT_EQ(game.log.Count(BoardField::RankPanel), row.titles_written);
  EXPECT_FALSE(game.services.TimerIsOn(GameTimer::Rank));
  EXPECT_FALSE(game.services.Tick(GameTimer::Rank));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RankLadderRows,
    ::testing::Values(
        RankCase{-5, "Cheating Dealer!", 0, false}, RankCase{500, "Cheating Dealer!", 0, false},
        RankCase{501, "Normal Dealer", 1, false}, RankCase{4999, "Normal Dealer", 1, false},
        RankCase{5000, "Cheating Dealer!", 0, false}, RankCase{5001, "Cheating Dealer!", 0, false},
        RankCase{5002, "Pimp Dealer", 1, false}, RankCase{9000, "Pimp Dealer", 1, false},
        RankCase{9001, "Gangstar Dealer!", 2, true}, RankCase{9999, "Gangstar Dealer!", 2, true},
        RankCase{10000, "Gangstar Dealer!", 1, true}, RankCase{32767, "Gangstar Dealer!", 1, true}),
    [](const auto& test) {
      const long cash = static_cast<long>(test.param.cash);
      return (cash < 0 ? "CashMinus" : "Cash") + std::to_string(std::abs(cash));
    });

struct WinCase {
  const char* label;
  int answer;
  std::optional<std::string> typed;  // none: the name box never opens
  bool opens;
};

void PrintTo(const WinCase& row, std::ostream* out) { *out << row.label; }

class WinAnswers : public ::testing::TestWithParam<WinCase> {};

// Yes and a name open the high-score window with the name as typed and the
// cash text; No, Cancel or an empty name open nothing. The name box offers
// the name panel's text. The rank timer ends up off whatever the path.
TEST_P(WinAnswers, OpenTheHighScoresOnlyForYesAndAName) {
  const WinCase& row = GetParam();
  WiredGame game;
  game.services.AnswerText("x9500");
  StartUp(game.board, game.services);
  game.services.AnswerButton(row.answer);
  if (row.typed) game.services.AnswerText(*row.typed);

  game.services.Tick(GameTimer::Rank);

  EXPECT_EQ(game.board.RankPanel(), "Gangstar Dealer!");
  ASSERT_EQ(game.services.Dialogs().size(), row.typed ? 3u : 2u);
  if (row.typed) {
    const auto& name_box = game.services.Dialogs()[2];
    EXPECT_EQ(name_box.prompt, "Enter your name for the new high score!");
    EXPECT_EQ(name_box.title, "High Score!!!");
    EXPECT_EQ(name_box.default_text, "Cheater!");
  }
  if (row.opens) {
    ASSERT_EQ(game.high_scores.shown.size(), 1u);
    EXPECT_EQ(game.high_scores.shown[0].first, *row.typed);
    EXPECT_EQ(game.high_scores.shown[0].second, "9500");
  } else {
    EXPECT_TRUE(game.high_scores.shown.empty());
  }
  EXPECT_FALSE(game.services.TimerIsOn(GameTimer::Rank));
}

INSTANTIATE_TEST_SUITE_P(Table, WinAnswers,
                         ::testing::Values(WinCase{"YesAndName", kAnswerYes, "Ringo", true},
                                           WinCase{"YesAndBlanks", kAnswerYes, "   ", true},
                                           WinCase{"YesThenCancel", kAnswerYes, "", false},
                                           WinCase{"No", kAnswerNo, std::nullopt, false}),
                         [](const auto& test) { return std::string(test.param.label); });

// A tick that comes while the check waits in either dialog is dropped: the
// prompt shows once per switch-on.
TEST(CheckRank, TicksWhileItsDialogsAreUpAreDropped) {
  WiredGame game;
  game.board.SetCash(9500);
  int delivered = 0;
  const auto tick = [&] { delivered += game.services.Tick(GameTimer::Rank); };
  game.services.AnswerButton(kAnswerYes, tick);
  game.services.AnswerText("Ringo", tick);

  game.services.Tick(GameTimer::Rank);

  EXPECT_EQ(delivered, 0);
  EXPECT_EQ(game.services.Dialogs().size(), 2u);
  EXPECT_EQ(game.high_scores.shown.size(), 1u);
}

// Cash gained in play never changes the title: only New Game brings the
// check back, and it sees the new game's starting cash.
TEST(CheckRank, RunsOncePerStartAndSeesOnlyTheStartingCash) {
  WiredGame game;
  game.services.AnswerText("Guest");
  StartUp(game.board, game.services);
  game.services.Tick(GameTimer::Rank);
  game.board.SetCash(9999);
  EXPECT_FALSE(game.services.Tick(GameTimer::Rank));
  EXPECT_EQ(game.board.RankPanel(), "Beginner Dealer");

  game.services.AnswerText("Guest");
  NewGame(game.board, game.services);
  EXPECT_TRUE(game.services.Tick(GameTimer::Rank));
  EXPECT_EQ(game.board.RankPanel(), "Beginner Dealer");
  EXPECT_EQ(game.services.Dialogs().size(), 2u);  // the two name prompts, no win
}

// However the cash lands on exactly 420, the next arsenal tick replaces every
// weapon with the arsenal, none picked, and the watcher goes off.
TEST(WatchArsenal, GivesTheArsenalAtTheTickAfterAnyArrivalAt420) {
  struct Arrival {
    const char* label;
    std::function<void(WiredGame&)> reach;
  };
  const Arrival arrivals[] = {
      {"sale",
       [](WiredGame& g) {
         g.board.SetCash(400);
         g.board.SetPrice(Commodity::Weed, 20);
         g.board.SetHolding(Commodity::Weed, 1);
         Sell(g.board, g.services, Commodity::Weed);
       }},
      {"purchase",
       [](WiredGame& g) {
         g.board.SetCash(470);
         g.board.SetPrice(Commodity::Acid, 50);
         Buy(g.board, g.services, Commodity::Acid);
       }},
      {"punch",
       [](WiredGame& g) {
         g.board.SetCash(320);
         testing::PunchRow(g.board, g.services, 5);
       }},
      {"cash code",
       [](WiredGame& g) {
         g.services.AnswerText("x420");
         StartUp(g.board, g.services);
       }},
  };
  for (const Arrival& arrival : arrivals) {
    SCOPED_TRACE(arrival.label);
    WiredGame game;
    game.board.AppendWeapon(Text::AsIs("Uzi"));
    game.board.AppendWeapon(Text::AsIs(""));
    game.board.SelectWeapon(0);
    arrival.reach(game);
    ASSERT_EQ(game.board.Cash(), 420);

    ASSERT_TRUE(game.services.Tick(GameTimer::Arsenal));

    EXPECT_EQ(game.board.WeaponNames(), kArsenal);
    EXPECT_FALSE(game.board.SelectedWeaponIndex().has_value());
    EXPECT_FALSE(game.services.TimerIsOn(GameTimer::Arsenal));
  }
}

// Leaving 420 wakes the watcher again, so coming back brings a second
// arsenal, and whatever was gained in between is lost.
TEST(WatchArsenal, GivesItAgainAfterLeavingAndComingBack) {
  WiredGame game;
  game.board.SetCash(420);
  game.services.Tick(GameTimer::Arsenal);
  EXPECT_FALSE(game.services.TimerIsOn(GameTimer::Arsenal));
  EXPECT_FALSE(game.services.Tick(GameTimer::Arsenal));  // staying at 420: nothing more

  game.board.SetCash(400);
  EXPECT_TRUE(game.services.TimerIsOn(GameTimer::Arsenal));
  game.services.Tick(GameTimer::Arsenal);
  game.board.AppendWeapon(Text::AsIs("Tech-9"));
  EXPECT_EQ(game.board.WeaponCount(), kArsenal.size() + 1);

  game.board.SetCash(420);
  game.services.Tick(GameTimer::Arsenal);
  EXPECT_EQ(game.board.WeaponNames(), kArsenal);
}

// The cash must still read 420 at the tick.
TEST(WatchArsenal, GivesNothingWhenTheCashMovesOnBeforeTheTick) {
  WiredGame game;
  game.board.SetCash(420);
  game.board.SetCash(421);
  game.services.Tick(GameTimer::Arsenal);
  EXPECT_TRUE(game.board.Weapons().empty());
  EXPECT_TRUE(game.services.TimerIsOn(GameTimer::Arsenal));
}

// Shoot is enabled exactly while a weapon is held, at every tick, whatever
// the pick or the locks a start, a new game or a trip put on it.
TEST(RefreshShoot, FollowsTheWeaponListAtEveryTick) {
  WiredGame game;
  game.services.AnswerText("Guest");
  StartUp(game.board, game.services);
  game.services.Tick(GameTimer::Shoot);
  EXPECT_FALSE(game.board.ButtonEnabled(GameButton::Shoot));

  game.board.AppendWeapon(Text::AsIs("Bat"));  // nothing picked
  EXPECT_FALSE(game.board.ButtonEnabled(GameButton::Shoot));
  game.services.Tick(GameTimer::Shoot);
  EXPECT_TRUE(game.board.ButtonEnabled(GameButton::Shoot));

  testing::PunchRow(game.board, game.services, 14);  // all guns lost
  EXPECT_TRUE(game.board.ButtonEnabled(GameButton::Shoot));
  game.services.Tick(GameTimer::Shoot);
  EXPECT_FALSE(game.board.ButtonEnabled(GameButton::Shoot));

  // Every write counts, changed or not.
  game.log.writes.clear();
  game.services.Tick(GameTimer::Shoot);
  EXPECT_EQ(game.log.Count(BoardField::ButtonEnabled), 1u);
}

// A Shoot watcher that waited for the arrival would keep Shoot locked through every pause.
TEST(RefreshShoot, ReenablesShootInTheMiddleOfATrip) {
  WiredGame game;
  game.board.AddLocation("Miami");
  game.board.SelectLocation(0);
  game.board.AppendWeapon(Text::AsIs("Uzi"));
  testing::ScriptTrip(game.services, {.pauses = {1, 0, 0, 0}});
  bool shoot_during_pause = false;
  game.services.on_pump = [&] {
    if (game.services.waits != 1) return;
    game.services.Tick(GameTimer::Shoot);
    shoot_during_pause =
        game.board.ButtonEnabled(GameButton::Shoot) && !game.board.ButtonEnabled(GameButton::Punch);
  };

  Travel(game.board, game.services);

  EXPECT_TRUE(shoot_during_pause);
}

}  // namespace
}  // namespace brevix
