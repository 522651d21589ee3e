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
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "controls/announcer.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;
using testing::ScreenReaderEvents;

// A key as the keyboard sends it: to whatever has the focus.
void PressOnFocus(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }

// Long enough for the announcer to gather what it was told and say it, and
// for anything said twice to come twice.
void SettleAnnouncements() { QTest::qWait(3 * Announcer::kGatherMs); }

constexpr const char* kAmsterdamArrival =
    "Bob from Amsterdam: This town is know for its high quality drugs. Day 1.";

// Amsterdam, "Bob", remark 0, the lowest prices, no pauses.
void TravelToAmsterdam(GameWindow& game) {
  game.services.script.QueueRandom({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  auto* places = game.Control<QListWidget>("List2");
  places->setFocus();
  QTest::keyClick(places, Qt::Key_Down);
}

// The announcer is a notification, which a screen reader speaks when it is
// shown: found by the factory although no widget, named by the lines it
// gathered, the later line of a topic taking the earlier one's place.
TEST(Announcer, IsANotificationShownOnceNamedByItsGatheredLines) {
  ScreenReaderEvents heard;
  QWidget window;
  Announcer announcer(&window);
  announcer.Say("cash", "Cash 40");
  announcer.Say("cash", "Cash 44");
  announcer.Say("day", "Day 2!");
  EXPECT_TRUE(heard.Notifications().isEmpty());  // gathered first
  SettleAnnouncements();

  EXPECT_EQ(heard.Notifications(), QStringList{"Cash 44. Day 2!"});
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&announcer);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::Notification);
  EXPECT_EQ(reader->childCount(), 0);
  EXPECT_TRUE(reader->state().invisible);
  EXPECT_EQ(reader->parent()->object(), &window);
}

// Held, lines wait; let go, they are said at once, still as one.
TEST(Announcer, HeldLinesAreSaidOnRelease) {
  ScreenReaderEvents heard;
  QWidget window;
  Announcer announcer(&window);
  announcer.Hold(true);
  announcer.Say("message", "Off we go");
  SettleAnnouncements();
  EXPECT_TRUE(heard.Notifications().isEmpty());
  announcer.Say("day", "Day 1");
  announcer.Hold(false);
  EXPECT_EQ(heard.Notifications(), QStringList{"Off we go. Day 1."});
}

struct SpokenCase {
  const char* name;
  const char* player;
  std::function<void(GameWindow&)> play;
  QStringList heard;
};

void PrintTo(const SpokenCase& row, std::ostream* out) { *out << row.name; }

class SpokenChanges : public ::testing::TestWithParam<SpokenCase> {};

// Each change the player should hear comes as one line, once; what did not
// change, and what the player pressed, is not said.
TEST_P(SpokenChanges, AreSaidOnceAsOneLine) {
  const SpokenCase& row = GetParam();
  GameWindow game;
  ScreenReaderEvents heard;
  game.StartAs(row.player);
  row.play(game);
  SettleAnnouncements();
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
                     SettleAnnouncements();
                     game.Control<QPushButton>("Command1")->click();  // weed at 11
                   },
                   {kAmsterdamArrival, "Cash 44."}},
        SpokenCase{"RefusedSale",
                   "Guest",
                   [](GameWindow& game) {
                     TravelToAmsterdam(game);
                     game.Control<QPushButton>("Command4")->click();  // no acid held
                   },
                   {kAmsterdamArrival}},
        SpokenCase{"PunchForMoney",
                   "Guest",
                   [](GameWindow& game) {
                     TravelToAmsterdam(game);
                     SettleAnnouncements();
                     game.services.script.QueueRandom({4.5 / 20});
                     game.Control<QPushButton>("Command9")->click();
                   },
                   {kAmsterdamArrival, "You punched him and got money! Cash 155."}},
        SpokenCase{"SameShotTwice",
                   "gUzi",
                   [](GameWindow& game) {
                     TravelToAmsterdam(game);
                     game.Board().SelectWeapon(0);
                     SettleAnnouncements();
                     game.Control<QPushButton>("Command10")->click();
                     SettleAnnouncements();
                     game.Control<QPushButton>("Command10")->click();
                   },
                   {kAmsterdamArrival, "You shot 'em with a Uzi.", "You shot 'em with a Uzi."}},
        SpokenCase{"NewGameChangingNothing",
                   "Guest",
                   [](GameWindow& game) {
                     game.services.script.AnswerText("Guest");  // cash 55 and rank as they were
                     game.Control<QAction>("newe")->trigger();
                   },
                   {}},
        SpokenCase{"NewRank",
                   "Guest",
                   [](GameWindow& game) {
                     game.services.script.AnswerText("x600");
                     game.Control<QAction>("newe")->trigger();
                   },
                   {"Cash 600. Rank: Normal Dealer."}},
        SpokenCase{"Arsenal", "x420", [](GameWindow&) {}, {"Weapons list changed, 5 weapons."}}),
    [](const auto& test) { return std::string(test.param.name); });

// The watchers' timers tick after every change until they rest, and a
// screen reader hears nothing of those ticks: the change itself is told,
// once, and the ticks raise no event at all.
TEST(SpokenChanges, TimerTicksRaiseNoEvents) {
  GameWindow game;
  game.StartAs("gUzi");
  TravelToAmsterdam(game);
  SettleAnnouncements();
  auto* shoot_watcher = game.Control<QTimer>("Timer2");
  int ticks = 0;
  QObject::connect(shoot_watcher, &QTimer::timeout, [&] { ++ticks; });
  ScreenReaderEvents heard;

  game.Board().AppendWeapon("Bat");  // wakes the timers
  const std::size_t told_by_the_list = heard.All().size();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shoot_watcher->isActive(); }));
  SettleAnnouncements();

  EXPECT_GT(ticks, 0);
  EXPECT_EQ(heard.Notifications(), QStringList{"Weapons list changed, 2 weapons."});
  EXPECT_EQ(heard.All().size(), told_by_the_list + 1);
}

// The encounter line waits for the arrival, however long the trip.
TEST(SpokenChanges, TripSaysNothingUntilItArrives) {
  GameWindow game;
  ScreenReaderEvents heard;
  game.StartAs("Guest");
  // Person "Some guy", remark 7, the lowest prices, a one-second first pause.
  game.services.script.QueueRandom({14.5 / 70, 7.5 / 41, 0, 0, 0, 0, 0.5, 0, 0, 0});
  std::optional<QStringList> during;
  game.services.script.on_pump = [&] {
    if (during) return;
    QTest::qWait(3 * Announcer::kGatherMs);  // the player waits out the pause
    during = heard.Notifications();
  };
  auto* places = game.Control<QListWidget>("List2");
  places->setFocus();
  QTest::keyClick(places, Qt::Key_Down);
  SettleAnnouncements();
  ASSERT_TRUE(during.has_value());
  EXPECT_EQ(*during, QStringList());
  EXPECT_EQ(heard.Notifications(),
            QStringList{"Some guy from Amsterdam: The prices are crazy!! Day 1."});
}

// The place the arrow key moves to is told as the key goes down, not once
// the trip it sets off has arrived, after the arrival line.
TEST(SpokenChanges, ThePlaceChosenIsToldBeforeTheTripRuns) {
  GameWindow game;
  game.StartAs("Guest");
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  game.Control<QWidget>("List2")->setFocus();
  ScreenReaderEvents heard;
  QStringList focused_before_the_trip_waits;
  game.services.script.QueueRandom({0, 0, 0, 0, 0, 0, 0.5, 0, 0, 0});
  game.services.script.on_pump = [&] {
    if (!focused_before_the_trip_waits.isEmpty()) return;
    for (const auto& event : heard.All()) {
      if (event.type == QAccessible::Focus) focused_before_the_trip_waits << event.name;
    }
  };
  PressOnFocus(Qt::Key_Down);
  EXPECT_EQ(focused_before_the_trip_waits, QStringList{"Birmingham"});
}

struct FocusCase {
  const char* name;
  const char* player;
  const char* focused_before;
  std::function<void(GameWindow&)> play;
  const char* focused_after;
};

void PrintTo(const FocusCase& row, std::ostream* out) { *out << row.name; }

class FocusWhenDisabled : public ::testing::TestWithParam<FocusCase> {};

// A control disabled under the focus hands it to the next control in the tab
// order where a repeated key cannot trade; a trip keeps it on the places.
TEST_P(FocusWhenDisabled, GoesWhereARepeatedKeyCannotTrade) {
  const FocusCase& row = GetParam();
  GameWindow game;
  game.StartAs(row.player);
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  TravelToAmsterdam(game);
  auto* shoot = game.Control<QPushButton>("Command10");
  // Shoot follows the weapons list at the watcher's next tick.
  ASSERT_TRUE(QTest::qWaitFor([&] { return shoot->isEnabled() == (game.Board().WeaponCount() > 0); }));
  game.Control<QWidget>(row.focused_before)->setFocus();
  row.play(game);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), row.focused_after);
}

// The second trip's numbers: its first pause waits a second, the rest none.
void ScriptSecondTrip(GameWindow& game) {
  game.services.script.QueueRandom({0, 0, 0, 0, 0, 0, 0.5, 0, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Table, FocusWhenDisabled,
    ::testing::Values(
        FocusCase{"PunchWithoutAGun", "Guest", "Command9",
                  [](GameWindow& game) {
                    game.services.script.QueueRandom({16.5 / 20});  // nothing happens
                    PressOnFocus(Qt::Key_Space);
                  },
                  "List1"},
        FocusCase{"PunchWithAGun", "gUzi", "Command9",
                  [](GameWindow& game) {
                    game.services.script.QueueRandom({16.5 / 20});
                    PressOnFocus(Qt::Key_Space);
                  },
                  "Command10"},
        FocusCase{"NewGameFromABuyButton", "Guest", "Command3",
                  [](GameWindow& game) {
                    game.services.script.AnswerText("Guest");
                    game.Control<QAction>("newe")->trigger();
                  },
                  "List1"},
        FocusCase{"TripFromThePlaces", "Guest", "List2",
                  [](GameWindow& game) {
                    ScriptSecondTrip(game);
                    QWidget* during = nullptr;
                    game.services.script.on_pump = [&] {
                      if (during == nullptr) during = QApplication::focusWidget();
                    };
                    PressOnFocus(Qt::Key_Down);
                    EXPECT_EQ(during, game.Control<QWidget>("List2"));
                    EXPECT_EQ(game.Control<QLabel>("Label22")->text(), "2");
                  },
                  "List2"},
        FocusCase{"TabDuringATrip", "Guest", "List2",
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
                  "List1"}),
    [](const auto& test) { return std::string(test.param.name); });

// After a trip, the next arrow key in the places travels again.
TEST(FocusWhenDisabled, TheArrowKeysGoOnTravellingTripAfterTrip) {
  GameWindow game;
  game.StartAs("Guest");
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  TravelToAmsterdam(game);
  for (int day = 2; day <= 3; ++day) {
    game.services.script.QueueRandom({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    PressOnFocus(Qt::Key_Down);
    EXPECT_EQ(game.Control<QLabel>("Label22")->text(), QString::number(day));
  }
}

}  // namespace
}  // namespace brevix
