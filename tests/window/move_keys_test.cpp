// The move keys in the real window, pressed as each keyboard layout the game
// speaks delivers them: each does what its control does, or is refused as
// its control would refuse it, and says so.

#include "design/move_keys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "shell/move_keys.h"
#include "support/scripted_trip.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::DeliveredKey;
using testing::GameWindow;
using testing::ScreenReaderEvents;

// What X11 hands Qt for the function keys on each layout, as its keymap
// (xkb-data's evdev rules, pc105) has them and as Qt's X11 platform was
// seen to deliver them under Xvfb: the key codes of F1 to F12, their key
// symbols, Shift as bit 0 of the X state, and no text. A function key is
// where it is, and types nothing, on all three; the digits are not (a
// French keyboard types "&" where the others type "1").
struct Layout {
  const char* name;
  std::array<quint32, 12> key_codes;
};
constexpr std::array<quint32, 12> kPcFunctionKeyCodes = {67, 68, 69, 70, 71, 72,
                                                         73, 74, 75, 76, 95, 96};
constexpr Layout kLayouts[] = {
    {"us", kPcFunctionKeyCodes}, {"de", kPcFunctionKeyCodes}, {"fr", kPcFunctionKeyCodes}};
constexpr quint32 kXF1 = 0xffbe;  // XK_F1; F2 to F12 follow it
constexpr quint32 kXShiftMask = 1;

DeliveredKey AsDelivered(const Layout& layout, FunctionKey key) {
  const auto at = static_cast<std::size_t>(key.number - 1);
  return {.key = Qt::Key_F1 + key.number - 1,
          .modifiers = key.shift ? Qt::ShiftModifier : Qt::NoModifier,
          .key_code = layout.key_codes[at],
          .key_symbol = kXF1 + static_cast<quint32>(at),
          .native_modifiers = key.shift ? kXShiftMask : 0,
          .text = {}};
}

const MoveKey& KeyFor(ControlName control, KeyMove move = KeyMove::Click) {
  for (const MoveKey& key : kMoveKeys) {
    if (key.control == control && key.move == move) return key;
  }
  ADD_FAILURE() << "no move key for " << control.Text();
  return kMoveKeys.front();
}

// A game begun in the active window, arrived in Amsterdam ("Bob", the
// lowest prices: weed 11, acid 31, cocaine 71, heroin 101) with 5000 in
// cash, two units of every good, and, when `armed`, two weapons, the first
// picked.
void Arrive(GameWindow& game, bool armed = true) {
  game.StartAs("x5000");
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  game.Settle();
  testing::ScriptTrip(game.services.script);
  auto* places = game.Control<QListWidget>(main_window::PlaceList);
  places->setFocus();
  QTest::keyClick(places, Qt::Key_Down);
  game.Settle();
  for (const Commodity good : kCommodities) game.Board().SetHolding(good, 2);
  if (armed) {
    game.Board().AppendWeapon(Words("Weapons", "Uzi"));
    game.Board().AppendWeapon(Words("Weapons", "Tech-9"));
    game.Board().SelectWeapon(0);
  }
  game.Settle();
}

// Everything the player can see or hear of a game: the board, the dialogs,
// where the focus is, and what a screen reader was told.
std::string Seen(GameWindow& game, const ScreenReaderEvents& heard) {
  const GameBoard& board = game.Board();
  std::ostringstream seen;
  seen << "cash " << board.CashText() << ", day " << board.DayCount() << ", holdings";
  for (const Commodity good : kCommodities) seen << ' ' << board.Holding(good);
  seen << ", weapons";
  for (const std::string& weapon : board.WeaponNames()) seen << " [" << weapon << ']';
  seen << ", picked " << board.SelectedWeaponIndex().value_or(99) << ", message \""
       << board.MessageLine() << "\", buttons";
  for (int button = 0; button < kGameButtonCount; ++button) {
    seen << (board.ButtonEnabled(GameButton(button)) ? '1' : '0');
  }
  seen << ", dialogs " << game.services.script.Dialogs().size() << ", focus "
       << QApplication::focusWidget()->objectName().toStdString() << ", heard \""
       << heard.Notifications().join(" / ").toStdString() << '"';
  return seen.str();
}

// A punch's outcome: 100 in cash.
void ScriptPunch(GameWindow& game) { game.services.script.QueueRandom({testing::PunchDraw(5)}); }

std::string LayoutName(const Layout& layout) { return layout.name; }
void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

struct ClickKeyCase {
  MoveKey key;
  Layout layout;
};

void PrintTo(const ClickKeyCase& row, std::ostream* out) {
  *out << KeyName(row.key.key) << " on " << row.layout.name;
}

std::vector<ClickKeyCase> ClickKeyCases() {
  std::vector<ClickKeyCase> cases;
  for (const Layout& layout : kLayouts) {
    for (const MoveKey& key : kMoveKeys) {
      if (key.move == KeyMove::Click) cases.push_back({key, layout});
    }
  }
  return cases;
}

class ClickKey : public ::testing::TestWithParam<ClickKeyCase> {};

// A button's key and a click on the button make the same game: the same
// trade, punch or shot, the same news heard and nothing more, the focus
// where it was. Were the key to run an operation of its own, or miss its
// control's, the two would part.
TEST_P(ClickKey, DoesWhatAClickOnItsButtonDoes) {
  const ClickKeyCase& row = GetParam();
  std::string clicked;
  {
    GameWindow game;
    Arrive(game);
    ScriptPunch(game);
    ScreenReaderEvents heard;
    game.Control<QPushButton>(row.key.control)->click();
    game.Settle();
    clicked = Seen(game, heard);
  }
  GameWindow game;
  Arrive(game);
  ScriptPunch(game);
  const std::uint64_t before = game.Board().Revision();
  ScreenReaderEvents heard;
  testing::PressAsDelivered(game.window, AsDelivered(row.layout, row.key.key));
  game.Settle();
  EXPECT_NE(game.Board().Revision(), before) << "the key did nothing";
  EXPECT_EQ(Seen(game, heard), clicked);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ClickKey, ::testing::ValuesIn(ClickKeyCases()),
                         [](const auto& test) {
                           return std::string(test.param.layout.name) + "_" +
                                  std::string(test.param.key.control.Text());
                         });

class WeaponAndPlaceKeys : public ::testing::TestWithParam<Layout> {};

// The weapon keys pick in turn round the list, from the last to the first
// and back, each saying the weapon now picked; the board, and so Shoot,
// has the pick. Nothing else changes, and the focus stays where it was.
TEST_P(WeaponAndPlaceKeys, PickRoundTheWeaponsAndSayThePick) {
  GameWindow game;
  Arrive(game);
  game.Board().AppendWeapon(Words("Weapons", "Bleach Gun"));
  game.Settle();
  const FunctionKey next = KeyFor(main_window::WeaponList, KeyMove::PickNext).key;
  const FunctionKey previous = KeyFor(main_window::WeaponList, KeyMove::PickPrevious).key;
  const struct {
    FunctionKey key;
    std::size_t picked;
    QString heard;
  } presses[] = {
      {next, 1, "Tech-9, picked."},     {next, 2, "Bleach Gun, picked."},
      {next, 0, "Uzi, picked."},        {previous, 2, "Bleach Gun, picked."},
      {previous, 1, "Tech-9, picked."},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(KeyName(press.key));
    ScreenReaderEvents heard;
    testing::PressAsDelivered(game.window, AsDelivered(GetParam(), press.key));
    game.Settle();
    EXPECT_EQ(game.Board().SelectedWeaponIndex(), press.picked);
    EXPECT_EQ(heard.Notifications(), QStringList{press.heard});
    EXPECT_EQ(heard.Focuses(), QStringList{}) << "the pick would be heard twice";
    EXPECT_EQ(QApplication::focusWidget(), game.Control<QWidget>(main_window::PlaceList));
  }
}

// In the weapons list, the pick moves the focus along, which is what a
// screen reader says: the pick is heard once. Nothing picked yet, the
// next is the first and the previous the last.
TEST_P(WeaponAndPlaceKeys, InTheWeaponsListThePickIsHeardOnce) {
  GameWindow game;
  Arrive(game);
  game.Board().SelectWeapon(std::nullopt);
  auto* weapons = game.Control<QListWidget>(main_window::WeaponList);
  weapons->setFocus(Qt::TabFocusReason);
  game.Settle();
  ScreenReaderEvents heard;
  testing::PressAsDelivered(
      game.window,
      AsDelivered(GetParam(), KeyFor(main_window::WeaponList, KeyMove::PickPrevious).key));
  game.Settle();
  EXPECT_EQ(game.Board().SelectedWeaponIndex(), 1u);
  EXPECT_EQ(heard.Notifications(), QStringList{});
  QStringList focuses = heard.Focuses();
  focuses.removeDuplicates();  // Qt tells the focus again as the key is done
  EXPECT_EQ(focuses, QStringList{"Tech-9, picked"});
}

// With none picked, the next weapon is the first; a pick beyond the rows
// shown is scrolled into sight. In the weapons list, the key on a lone
// weapon picked already picks it again and says so, once.
TEST_P(WeaponAndPlaceKeys, PickFromNoneIntoSightAndALoneWeaponAgain) {
  GameWindow game;
  Arrive(game);
  for (const char* name : {"Bleach Gun", "9 Millimeter", "Bat"}) {
    game.Board().AppendWeapon(Words("Weapons", name));
  }
  game.Board().SelectWeapon(std::nullopt);
  game.Settle();
  auto* weapons = game.Control<QListWidget>(main_window::WeaponList);
  const FunctionKey next = KeyFor(main_window::WeaponList, KeyMove::PickNext).key;
  const FunctionKey previous = KeyFor(main_window::WeaponList, KeyMove::PickPrevious).key;
  testing::PressAsDelivered(game.window, AsDelivered(GetParam(), next));
  game.Settle();
  EXPECT_EQ(game.Board().SelectedWeaponIndex(), 0u);
  testing::PressAsDelivered(game.window, AsDelivered(GetParam(), previous));
  testing::PressAsDelivered(game.window, AsDelivered(GetParam(), previous));
  game.Settle();
  ASSERT_EQ(game.Board().SelectedWeaponIndex(), 3u);
  EXPECT_TRUE(weapons->viewport()->rect().contains(weapons->visualItemRect(weapons->item(3))))
      << "the pick is out of sight";

  // Picked or not, the lone weapon is the entry the focus comes to: the
  // list says a new pick of it, the key the same pick again.
  for (const bool picked_before : {true, false}) {
    SCOPED_TRACE(picked_before ? "picked before" : "none picked before");
    GameWindow lone;
    Arrive(lone, false);
    lone.Board().AppendWeapon(Words("Weapons", "Uzi"));
    if (picked_before) lone.Board().SelectWeapon(0);
    auto* list = lone.Control<QListWidget>(main_window::WeaponList);
    list->setFocus(Qt::TabFocusReason);
    lone.Settle();
    ASSERT_EQ(list->currentRow(), 0);
    ScreenReaderEvents heard;
    testing::PressAsDelivered(lone.window, AsDelivered(GetParam(), next));
    lone.Settle();
    EXPECT_EQ(lone.Board().SelectedWeaponIndex(), 0u);
    // Once in all: said, or told as the focus (Qt's repeat of a focus it
    // has told already is not spoken).
    QStringList focuses = heard.Focuses();
    focuses.removeDuplicates();
    EXPECT_EQ(heard.Notifications().count("Uzi, picked.") + focuses.count("Uzi, picked"), 1)
        << heard.Notifications().join(", ").toStdString() << " / "
        << heard.Focuses().join(", ").toStdString();
  }
}

// The places' key takes the focus to the Location list from anywhere, as
// Tab would, so that the next arrow key travels; it changes nothing else.
// In the list already, it says the entry the player is on.
TEST_P(WeaponAndPlaceKeys, ThePlacesKeyTakesTheFocusToThePlaces) {
  GameWindow game;
  Arrive(game);
  auto* places = game.Control<QListWidget>(main_window::PlaceList);
  game.Control<QWidget>(main_window::PunchButton)->setFocus();
  game.Settle();
  const std::uint64_t before = game.Board().Revision();
  ScreenReaderEvents heard;
  testing::PressAsDelivered(
      game.window, AsDelivered(GetParam(), KeyFor(main_window::PlaceList, KeyMove::Focus).key));
  ASSERT_TRUE(testing::Until([&] { return heard.Focuses().size() >= 2; }));
  EXPECT_EQ(QApplication::focusWidget(), places);
  EXPECT_EQ(game.Board().Revision(), before);
  EXPECT_EQ(heard.Focuses(), (QStringList{"Location", "Amsterdam"}));

  // Pressed again there, the focus stays, and the player hears the entry
  // they are on rather than nothing.
  ScreenReaderEvents again;
  testing::PressAsDelivered(
      game.window, AsDelivered(GetParam(), KeyFor(main_window::PlaceList, KeyMove::Focus).key));
  game.Settle();
  EXPECT_EQ(QApplication::focusWidget(), places);
  EXPECT_EQ(again.Notifications(), QStringList{"Amsterdam."});
  EXPECT_EQ(again.Focuses(), QStringList{});

  // As a game begins the focus waits in the places on none of them: the
  // key leaves it so, with no entry to say.
  GameWindow begun;
  begun.StartAs("Guest");
  begun.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&begun.window));
  begun.Settle();
  auto* waiting = begun.Control<QListWidget>(main_window::PlaceList);
  ASSERT_EQ(QApplication::focusWidget(), waiting);
  ScreenReaderEvents begun_heard;
  testing::PressAsDelivered(
      begun.window, AsDelivered(GetParam(), KeyFor(main_window::PlaceList, KeyMove::Focus).key));
  begun.Settle();
  EXPECT_EQ(QApplication::focusWidget(), waiting);
  EXPECT_EQ(waiting->currentRow(), -1);
  EXPECT_EQ(begun_heard.Notifications(), QStringList{});
  EXPECT_EQ(begun_heard.Focuses(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Layouts, WeaponAndPlaceKeys, ::testing::ValuesIn(kLayouts),
                         [](const auto& test) { return LayoutName(test.param); });

class RefusedKeys : public ::testing::TestWithParam<Layout> {};

// What each key says, if refused, in each state where its control is
// locked; an empty line where the key does its move.
struct LockedState {
  const char* name;
  std::function<void(GameWindow&, const std::function<void()>& press_all)> play;
  std::function<QString(const MoveKey&)> refusal;
};

QString OnlyFor(const MoveKey& key, ControlName control, const char* line) {
  return key.control == control ? QString(line) : QString();
}

// A locked control refuses its key: nothing in the game changes, nothing
// on the screen, no dialog opens, and the player hears one line that says
// why. A key whose control is not locked is not refused.
TEST_P(RefusedKeys, ChangeNothingAndSayWhy) {
  const LockedState states[] = {
      {"before the first trip, unarmed",
       [](GameWindow& game, const auto& press_all) {
         game.StartAs("Guest");
         game.window.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
         game.Settle();
         press_all();
       },
       [](const MoveKey& key) {
         if (key.control == main_window::PlaceList) return QString();
         if (key.control == main_window::ShootButton || key.control == main_window::WeaponList) {
           return QString("You have no weapon.");
         }
         return QString("Choose a place first.");
       }},
      {"during a trip, unarmed, Tabbed on from the places",
       [](GameWindow& game, const auto& press_all) {
         game.StartAs("Guest");
         game.window.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
         game.Settle();
         testing::ScriptTrip(game.services.script, {.pauses = {1, 0, 0, 0}});
         auto* places = game.Control<QListWidget>(main_window::PlaceList);
         bool pressed = false;
         game.services.script.on_pump = [&] {
           if (std::exchange(pressed, true)) return;
           game.Settle();  // the trip's place, prices and meeting are said at its first stage
           // Out of the places, so that a refused places key would be seen
           // taking the focus back to them.
           QTest::keyClick(places, Qt::Key_Tab);
           ASSERT_NE(QApplication::focusWidget(), places);
           press_all();
         };
         QTest::keyClick(places, Qt::Key_Down);
         game.Settle();
         ASSERT_TRUE(pressed);
       },
       [](const MoveKey& key) {
         if (key.control == main_window::ShootButton || key.control == main_window::WeaponList) {
           return QString("You have no weapon.");
         }
         return QString("Not during a trip.");
       }},
      {"after a punch",
       [](GameWindow& game, const auto& press_all) {
         Arrive(game);
         ScriptPunch(game);
         game.Control<QPushButton>(main_window::PunchButton)->click();
         game.Settle();
         press_all();
       },
       [](const MoveKey& key) {
         return OnlyFor(key, main_window::PunchButton, "One punch per stop.");
       }},
  };
  for (const LockedState& state : states) {
    SCOPED_TRACE(state.name);
    GameWindow game;
    state.play(game, [&] {
      for (const MoveKey& key : kMoveKeys) {
        const QString refusal = state.refusal(key);
        if (refusal.isEmpty()) continue;
        SCOPED_TRACE(KeyName(key.key));
        const std::uint64_t before = game.Board().Revision();
        const std::size_t dialogs = game.services.script.Dialogs().size();
        const QImage screen = game.window.grab().toImage();
        QWidget* focus = QApplication::focusWidget();
        ScreenReaderEvents heard;
        testing::PressAsDelivered(game.window, AsDelivered(GetParam(), key.key));
        QCoreApplication::processEvents();
        EXPECT_EQ(heard.Notifications(), QStringList{refusal});
        EXPECT_EQ(game.Board().Revision(), before);
        EXPECT_EQ(game.services.script.Dialogs().size(), dialogs);
        EXPECT_EQ(QApplication::focusWidget(), focus);
        EXPECT_EQ(game.window.grab().toImage(), screen);
      }
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RefusedKeys, ::testing::ValuesIn(kLayouts),
                         [](const auto& test) { return LayoutName(test.param); });

// Each move key is one shortcut of the window, shared with no other:
// not the where-am-I key, the menu's key or its items' Ctrl keys. Two
// shortcuts on one key would leave Qt to run neither.
TEST(MoveKeys, EachIsAShortcutOfItsOwn) {
  GameWindow game;
  std::vector<QKeySequence> shortcuts;
  for (const QAction* action : game.window.findChildren<QAction*>()) {
    for (const QKeySequence& shortcut : action->shortcuts()) shortcuts.push_back(shortcut);
  }
  for (const MoveKey& key : kMoveKeys) {
    SCOPED_TRACE(KeyName(key.key));
    EXPECT_EQ(std::count(shortcuts.begin(), shortcuts.end(), MoveKeys::Sequence(key.key)), 1);
  }
}

}  // namespace
}  // namespace brevix
