// A trip in the real window: a click on a place, the locked controls while
// the trip runs, and the board it leaves behind.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <optional>
#include <vector>

#include "controls/list_box.h"
#include "support/scripted_trip.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;

struct WindowState {
  bool places_enabled = false;
  int buttons_enabled = 0;
  QString stage;
  QString weed_price;
  QString message;
  QString day;
  int progress = -1;
};

WindowState Read(GameWindow& game) {
  WindowState state;
  state.places_enabled = !game.Control<ListBox>(main_window::PlaceList)->IsLocked();
  for (const ControlName button : kGameButtonNames) {
    state.buttons_enabled += game.Control<QPushButton>(button)->isEnabled();
  }
  state.stage = game.Control<QLabel>(main_window::TripStageField)->text();
  state.weed_price = game.Control<QLabel>(PriceField(Commodity::Weed))->text();
  state.message = game.Control<QLabel>(main_window::MessageField)->text();
  state.day = game.Control<QLabel>(main_window::DayField)->text();
  state.progress = game.Control<QProgressBar>(main_window::TripBar)->value();
  return state;
}

// Person "Some guy", remark 7, the lowest prices, a one-second first pause.
void ScriptTripWithOneSecondPause(GameWindow& game) {
  testing::ScriptTrip(game.services.script, {.person = 14, .remark = 7, .pauses = {1, 0, 0, 0}});
}

// A click whose trip left a control unlocked would let the player trade or travel mid-trip.
TEST(TripInTheWindow, ClickingAPlaceLocksTheBoardThenShowsTheArrival) {
  GameWindow game;
  game.StartAs("Guest");
  ScriptTripWithOneSecondPause(game);
  std::optional<WindowState> during;  // as the first pause waits
  std::vector<int> progress;          // the trip bar at every pause
  game.services.script.on_pump = [&] {
    if (!during) during = Read(game);
    progress.push_back(Read(game).progress);
  };

  testing::ClickRow(game.Control<QListWidget>(main_window::PlaceList), 14);  // Miami

  ASSERT_TRUE(during.has_value());
  EXPECT_FALSE(during->places_enabled);
  EXPECT_EQ(during->buttons_enabled, 0);
  EXPECT_EQ(during->stage, "Packing....");
  EXPECT_EQ(during->weed_price, "11");
  EXPECT_EQ(during->message, QString::fromStdString("Some guy from Miami: " + testing::Remark(7)));
  EXPECT_EQ(during->day, "0");

  const WindowState after = Read(game);
  EXPECT_TRUE(after.places_enabled);
  EXPECT_EQ(after.buttons_enabled, kGameButtonCount);
  EXPECT_EQ(after.stage, "Begin Trade");
  EXPECT_EQ(after.day, "1");
  // The bar fills stage by stage, and shows empty once the trip is over.
  ASSERT_FALSE(progress.empty());
  EXPECT_GT(*std::max_element(progress.begin(), progress.end()), 0) << "the trip bar never moved";
  auto* bar = game.Control<QProgressBar>(main_window::TripBar);
  EXPECT_EQ(after.progress, 0);
  EXPECT_EQ(bar->minimum(), after.progress);
  EXPECT_EQ(bar->maximum(), kTripProgressMaximum);
  EXPECT_EQ(game.Control<QLabel>(PriceField(Commodity::Heroin))->text(), "101");
  EXPECT_EQ(after.message, QString::fromStdString("Some guy from Miami: " + testing::Remark(7)));
}

// While a trip runs the places are locked: they keep the keyboard focus, yet
// look just as a disabled list does, to the pixel, and neither a click, an
// arrow key nor a typed letter picks a place or starts a second trip; once
// left, they are passed by until the trip arrives.
TEST(TripInTheWindow, LockedPlacesLookDisabledAndTakeNoClickOrKey) {
  GameWindow game;
  game.StartAs("Guest");
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  auto* places = game.Control<ListBox>(main_window::PlaceList);
  ScriptTripWithOneSecondPause(game);
  std::optional<QImage> locked;
  game.services.script.on_pump = [&] {
    if (locked) return;
    locked = places->grab().toImage();
    EXPECT_TRUE(places->hasFocus());
    testing::ClickRow(places, 3);  // China
    QTest::keyClick(places, Qt::Key_Down);
    QTest::keyClick(places, Qt::Key_A);
    EXPECT_EQ(game.Board().SelectedLocation(), "Miami");
    // Left, the locked places are passed by: Shift+Tab does not come back.
    QTest::keyClick(places, Qt::Key_Tab);
    auto* weapons = game.Control<QWidget>(main_window::WeaponList);
    EXPECT_TRUE(weapons->hasFocus());
    QTest::keyClick(weapons, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(weapons->hasFocus());
  };
  testing::ClickRow(places, 14);  // Miami
  ASSERT_TRUE(locked.has_value());
  EXPECT_EQ(game.Control<QLabel>(main_window::DayField)->text(), "1");
  EXPECT_EQ(game.Board().SelectedLocation(), "Miami");

  game.Control<QWidget>(main_window::WeaponList)->setFocus();
  places->setEnabled(false);
  EXPECT_EQ(places->grab().toImage(), *locked);
}

// Moving the selection with the arrow keys travels just as a click does;
// the buttons then trade at the new prices.
TEST(TripInTheWindow, ArrowKeysTravelAndTheMarketTradesAtTheNewPrices) {
  GameWindow game;
  game.StartAs("Guest");
  testing::ScriptTrip(game.services.script);
  auto* places = game.Control<QListWidget>(main_window::PlaceList);
  places->setFocus();

  QTest::keyClick(places, Qt::Key_Down);

  EXPECT_EQ(game.Board().SelectedLocation(), "Amsterdam");
  EXPECT_EQ(game.Control<QLabel>(main_window::DayField)->text(), "1");
  EXPECT_EQ(game.Control<QLabel>(main_window::MessageField)->text(),
            "Bob from Amsterdam: This town is know for its high quality drugs.");

  game.Control<QPushButton>(ButtonName(BuyButton(Commodity::Weed)))->click();  // buy weed at 11
  EXPECT_EQ(game.Control<QLabel>(main_window::CashField)->text(), "44");
  EXPECT_EQ(game.Control<QLabel>(HoldingField(Commodity::Weed))->text(), "1");
  game.Control<QPushButton>(ButtonName(SellButton(Commodity::Acid)))
      ->click();  // sell acid, none held
  ASSERT_EQ(game.services.script.Dialogs().size(), 2u);
  EXPECT_EQ(game.services.script.Dialogs().back().prompt, "You dont have any more!");
}

// A long encounter line wraps inside the message line at word breaks; what
// falls below the box is cut, not spilled over the buttons.
TEST(TripInTheWindow, LongEncounterLinesWrapInsideTheMessageLine) {
  GameWindow game;
  game.StartAs("Guest");
  auto* message = game.Control<QLabel>(main_window::MessageField);
  const QRect box = message->geometry();
  game.Board().SetMessageLine(
      Text::AsIs(std::string(60, 'w').insert(30, " ") + " and more words here"));
  EXPECT_TRUE(message->wordWrap());
  EXPECT_EQ(message->geometry(), box);
  EXPECT_GT(message->heightForWidth(box.width()), message->fontMetrics().height());
}

}  // namespace
}  // namespace brevix
