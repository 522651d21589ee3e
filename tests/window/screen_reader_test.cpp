// What a screen reader is told, and where the keyboard focus goes, in the
// real window: the accessibility events are caught as Qt hands them to a
// screen reader, and the focus is read off the application, so no screen
// reader has to run.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "controls/announcer.h"
#include "highscores/high_score_layout.h"
#include "highscores/high_score_window.h"
#include "support/scripted_trip.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;
using testing::ScreenReaderEvents;

// A key as the keyboard sends it: to whatever has the focus.
void PressOnFocus(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }

constexpr const char* kAmsterdamArrival =
    "Bob from Amsterdam: This town is know for its high quality drugs. Day 1. "
    "Weed 11, Acid 31, Cocaine 71, Heroin 101.";

// Amsterdam, "Bob", remark 0, the lowest prices, no pauses.
void TravelToAmsterdam(GameWindow& game) {
  testing::ScriptTrip(game.services.script);
  auto* places = game.Control<QListWidget>(main_window::List2);
  places->setFocus();
  QTest::keyClick(places, Qt::Key_Down);
}

// The names of the Focus events heard, in order.
QStringList FocusesHeard(const ScreenReaderEvents& heard) {
  QStringList names;
  for (const auto& event : heard.All()) {
    if (event.type == QAccessible::Focus) names << event.name;
  }
  return names;
}

// The announcer is a notification, which a screen reader speaks when it is
// shown: found by the factory although no widget, named by its lines said
// as sentences, and silent when it has nothing to say.
TEST(Announcer, IsANotificationShownOnceNamedByItsLines) {
  ScreenReaderEvents heard;
  QWidget window;
  Announcer announcer(&window);
  announcer.Say({"Cash 44", "Day 2!"});
  announcer.Say({});

  EXPECT_EQ(heard.Notifications(), QStringList{"Cash 44. Day 2!"});
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&announcer);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::Notification);
  EXPECT_EQ(reader->childCount(), 0);
  EXPECT_TRUE(reader->state().invisible);
  EXPECT_EQ(reader->parent()->object(), &window);
}

struct SpokenCase {
  const char* name;
  const char* player;
  std::function<void(GameWindow&)> play;
  QStringList heard;
};

void PrintTo(const SpokenCase& row, std::ostream* out) { *out << row.name; }

class SpokenChanges : public ::testing::TestWithParam<SpokenCase> {};

// Each change the player should hear comes as one line, once, when what it
// set off has settled; what did not change, and what the player pressed, is
// not said.
TEST_P(SpokenChanges, AreSaidOnceAsOneLine) {
  const SpokenCase& row = GetParam();
  GameWindow game;
  ScreenReaderEvents heard;
  game.StartAs(row.player);
  row.play(game);
  game.Settle();
  EXPECT_EQ(heard.Notifications(), row.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpokenChanges,
    ::testing::Values(
        SpokenCase{"Arrival", "Guest", TravelToAmsterdam, {kAmsterdamArrival}},
        SpokenCase{"Buy",
                   "Guest",
                   [](GameWindow& game) {
                     TravelToAmsterdam(game);
                     game.Settle();
                     game.Control<QPushButton>(main_window::Command1)->click();  // weed at 11
                   },
                   {kAmsterdamArrival, "Cash 44. Weed held 1."}},
        SpokenCase{"RefusedSale",
                   "Guest",
                   [](GameWindow& game) {
                     TravelToAmsterdam(game);
                     game.Control<QPushButton>(main_window::Command4)->click();  // no acid held
                   },
                   {kAmsterdamArrival}},
        SpokenCase{"PunchForMoney",
                   "Guest",
                   [](GameWindow& game) {
                     TravelToAmsterdam(game);
                     game.Settle();
                     game.services.script.QueueRandom({4.5 / 20});
                     game.Control<QPushButton>(main_window::Command9)->click();
                   },
                   {kAmsterdamArrival, "You punched him and got money! Cash 155."}},
        SpokenCase{"SameShotTwice",
                   "gUzi",
                   [](GameWindow& game) {
                     TravelToAmsterdam(game);
                     game.Board().SelectWeapon(0);
                     game.Settle();
                     game.Control<QPushButton>(main_window::Command10)->click();
                     game.Settle();
                     game.Control<QPushButton>(main_window::Command10)->click();
                   },
                   {kAmsterdamArrival, "You shot 'em with a Uzi.", "You shot 'em with a Uzi."}},
        SpokenCase{"NewGameChangingNothing",
                   "Guest",
                   [](GameWindow& game) {
                     game.services.script.AnswerText("Guest");  // cash 55 and rank as they were
                     game.Control<QAction>(main_window::newe)->trigger();
                   },
                   {}},
        SpokenCase{"NewRank",
                   "Guest",
                   [](GameWindow& game) {
                     game.services.script.AnswerText("x600");
                     game.Control<QAction>(main_window::newe)->trigger();
                   },
                   {"Cash 600. Rank: Normal Dealer."}},
        SpokenCase{"Arsenal",
                   "x420",
                   [](GameWindow&) {},
                   {"Weapons replaced: Bazooka, Gernade Launcher, Flame Thrower, Sawed Off, BB "
                    "Gun."}}),
    [](const auto& test) { return std::string(test.param.name); });

// The watchers' timers tick after every change until they rest, and a
// screen reader hears nothing of those ticks: the change itself is told,
// once, and the resting timers raise no event at all.
TEST(SpokenChanges, IdleTicksRaiseNoEvents) {
  GameWindow game;
  game.StartAs("gUzi");
  TravelToAmsterdam(game);
  game.Settle();
  auto* shoot_watcher = game.Control<QTimer>(main_window::Timer2);
  int ticks = 0;
  QObject::connect(shoot_watcher, &QTimer::timeout, [&] { ++ticks; });
  ScreenReaderEvents heard;

  game.Board().AppendWeapon(Text::AsIs("Bat"));  // wakes the timers
  game.Settle();
  EXPECT_GT(ticks, 0);
  EXPECT_EQ(heard.Notifications(), QStringList{"Weapon added: Bat."});

  const std::size_t events = heard.All().size();
  const int ticks_at_rest = ticks;
  for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(ticks, ticks_at_rest);
  EXPECT_EQ(heard.All().size(), events);
}

// The encounter line waits for the arrival, however long the trip.
TEST(SpokenChanges, TripSaysNothingUntilItArrives) {
  GameWindow game;
  ScreenReaderEvents heard;
  game.StartAs("Guest");
  // Person "Some guy", remark 7, the lowest prices, a one-second first pause.
  testing::ScriptTrip(game.services.script, {.person = 14, .remark = 7, .pauses = {1, 0, 0, 0}});
  std::optional<QStringList> during;
  game.services.script.on_pump = [&] {
    if (during) return;
    game.Settle();  // the watchers have done all they will while the trip waits
    during = heard.Notifications();
  };
  auto* places = game.Control<QListWidget>(main_window::List2);
  places->setFocus();
  QTest::keyClick(places, Qt::Key_Down);
  game.Settle();
  ASSERT_TRUE(during.has_value());
  EXPECT_EQ(*during, QStringList());
  EXPECT_EQ(heard.Notifications(),
            QStringList{"Some guy from Amsterdam: The prices are crazy!! Day 1. Weed 11, Acid 31, "
                        "Cocaine 71, Heroin 101."});
}

// The place the arrow key moves to is told as the key goes down, and then
// the trip it sets off, before the trip waits.
TEST(SpokenChanges, ThePlaceChosenIsToldBeforeTheTripRuns) {
  GameWindow game;
  game.StartAs("Guest");
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  game.Control<QWidget>(main_window::List2)->setFocus();
  ScreenReaderEvents heard;
  QStringList focused_before_the_trip_waits;
  testing::ScriptTrip(game.services.script, {.pauses = {1, 0, 0, 0}});
  game.services.script.on_pump = [&] {
    if (focused_before_the_trip_waits.isEmpty())
      focused_before_the_trip_waits = FocusesHeard(heard);
  };
  PressOnFocus(Qt::Key_Down);
  EXPECT_EQ(focused_before_the_trip_waits, (QStringList{"Birmingham", "Trip to Birmingham"}));
}

// Coming into a list by Tab or Shift+Tab, a screen reader hears the entry
// the focus is on, as in any list box: in the places, where the player is.
TEST(SpokenChanges, EnteringAListSaysTheEntryPicked) {
  GameWindow game;
  game.StartAs("Guest");
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  TravelToAmsterdam(game);  // Birmingham, the entry below the first
  game.Settle();
  game.Control<QWidget>(main_window::Command9)->setFocus();

  ScreenReaderEvents heard;
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(testing::Until([&] { return FocusesHeard(heard).size() >= 2; }));
  EXPECT_EQ(QApplication::focusWidget(), game.Control<QWidget>(main_window::List2));
  EXPECT_EQ(FocusesHeard(heard), (QStringList{"Location", "Birmingham"}));
}

// The arrow keys pick a weapon whenever the list holds one, a lone one
// included, and the pick is said; Qt alone would only move between entries.
class LoneWeapon : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(LoneWeapon, IsPickedBySaidArrowKey) {
  GameWindow game;
  game.StartAs("gUzi");
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  game.Settle();
  auto* weapons = game.Control<QListWidget>(main_window::List1);
  weapons->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  ASSERT_EQ(game.Board().SelectedWeapon().English(), "");

  ScreenReaderEvents heard;
  PressOnFocus(GetParam());
  EXPECT_EQ(game.Board().SelectedWeapon().English(), "Uzi");
  EXPECT_EQ(FocusesHeard(heard), QStringList{"Uzi"});
  game.Control<QPushButton>(main_window::Command10)->click();
  EXPECT_EQ(game.Board().MessageLine(), "You shot 'em with a Uzi");
}

INSTANTIATE_TEST_SUITE_P(Keys, LoneWeapon,
                         ::testing::Values(Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End),
                         [](const auto& test) {
                           return QKeySequence(test.param).toString().toStdString();
                         });

// Today's high scores open as a dialog whose description reads the six
// rows in order, which a screen reader says as the window opens, before the
// "ok" that has the focus. Each name labels its score, so no name is read
// apart from its row.
TEST(SpokenChanges, HighScoresReadTheirRowsAsTheyOpen) {
  GameWindow game;
  testing::ScriptMadeUpRows(game);
  game.window.ScoreBoard().ShowHighScores("Ace of Spades", "9500");
  HighScoreWindow* form = game.window.ScoreBoard().Window();
  ASSERT_NE(form, nullptr);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(form);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::Dialog);
  EXPECT_EQ(reader->text(QAccessible::Name), "Todays high Scores");
  EXPECT_EQ(reader->text(QAccessible::Description),
            "Ace of Spades 9500. Bob 8991. Mike 6933. Steve 3442. Jenny 4810. Carlos 1785.");
  QAccessibleInterface* name =
      QAccessible::queryAccessibleInterface(testing::Find<QLabel>(*form, high_score_window::Name1));
  const auto labelled = name->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.first().first->object(),
            testing::Find<QLabel>(*form, high_score_window::score1));
}

struct FocusCase {
  const char* name;
  const char* player;
  ControlName focused_before;
  std::function<void(GameWindow&)> play;
  ControlName focused_after;
};

void PrintTo(const FocusCase& row, std::ostream* out) { *out << row.name; }

class FocusWhenDisabled : public ::testing::TestWithParam<FocusCase> {};

// A control disabled under the focus hands it first to the next control in
// the tab order where a repeated key cannot trade; a trip keeps it for the
// places, which have it back on arrival.
TEST_P(FocusWhenDisabled, GoesWhereARepeatedKeyCannotTrade) {
  const FocusCase& row = GetParam();
  GameWindow game;
  game.StartAs(row.player);
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  TravelToAmsterdam(game);
  game.Settle();  // Shoot follows the weapons list
  ASSERT_EQ(game.Control<QWidget>(main_window::Command10)->isEnabled(),
            game.Board().WeaponCount() > 0);
  game.Control<QWidget>(row.focused_before)->setFocus();
  row.play(game);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), ToQString(row.focused_after));
}

// The second trip's numbers: its first pause waits a second, the rest none.
void ScriptSecondTrip(GameWindow& game) {
  testing::ScriptTrip(game.services.script, {.pauses = {1, 0, 0, 0}});
}

INSTANTIATE_TEST_SUITE_P(
    Table, FocusWhenDisabled,
    ::testing::Values(FocusCase{"PunchWithoutAGun", "Guest", main_window::Command9,
                                [](GameWindow& game) {
                                  game.services.script.QueueRandom({16.5 / 20});  // nothing happens
                                  PressOnFocus(Qt::Key_Space);
                                },
                                main_window::List1},
                      FocusCase{"PunchWithAGun", "gUzi", main_window::Command9,
                                [](GameWindow& game) {
                                  game.services.script.QueueRandom({16.5 / 20});
                                  PressOnFocus(Qt::Key_Space);
                                },
                                main_window::Command10},
                      FocusCase{"NewGameFromABuyButton", "Guest", main_window::Command3,
                                [](GameWindow& game) {
                                  game.services.script.AnswerText("Guest");
                                  game.Control<QAction>(main_window::newe)->trigger();
                                },
                                main_window::List1},
                      FocusCase{"TripFromThePlaces", "Guest", main_window::List2,
                                [](GameWindow& game) {
                                  ScriptSecondTrip(game);
                                  QWidget* during = nullptr;
                                  game.services.script.on_pump = [&] {
                                    if (during == nullptr) during = QApplication::focusWidget();
                                  };
                                  PressOnFocus(Qt::Key_Down);
                                  EXPECT_EQ(during, game.Control<QWidget>(main_window::TripFocus));
                                  EXPECT_EQ(game.Control<QLabel>(main_window::Label22)->text(),
                                            "2");
                                },
                                main_window::List2},
                      FocusCase{"TabDuringATrip", "Guest", main_window::List2,
                                [](GameWindow& game) {
                                  ScriptSecondTrip(game);
                                  bool pressed = false;
                                  game.services.script.on_pump = [&] {
                                    if (pressed) return;
                                    pressed = true;
                                    PressOnFocus(Qt::Key_Tab);
                                  };
                                  PressOnFocus(Qt::Key_Down);
                                },
                                main_window::List1}),
    [](const auto& test) { return std::string(test.param.name); });

// After a trip, the next arrow key in the places travels again.
TEST(FocusWhenDisabled, TheArrowKeysGoOnTravellingTripAfterTrip) {
  GameWindow game;
  game.StartAs("Guest");
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  TravelToAmsterdam(game);
  for (int day = 2; day <= 3; ++day) {
    testing::ScriptTrip(game.services.script);
    PressOnFocus(Qt::Key_Down);
    EXPECT_EQ(game.Control<QLabel>(main_window::Label22)->text(), QString::number(day));
  }
}

}  // namespace
}  // namespace brevix
