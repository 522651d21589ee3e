// A long stretch of random play on the real main window: a seeded stream of
// whatever a player can do at each moment, with every dialog answered at
// random, and the board's promises checked after every action and at every
// pump of every trip. A failure names the seed and the action that broke it;
// BREVIX_PLAY_SEED and BREVIX_PLAY_ACTIONS replay or lengthen a run.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "controls/board_label.h"
#include "controls/list_box.h"
#include "core/location_table.h"
#include "core/random_source.h"
#include "core/watchers.h"
#include "design/high_score_layout.h"
#include "design/main_window_layout.h"
#include "highscore_window/high_score_window.h"
#include "shell/main_window.h"
#include "shell/qt_runtime_services.h"
#include "travel/trip.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

// Parses the variable as an unsigned decimal number. An unset, empty or unparsable value leaves ok
// false and gives the fallback, so a mistyped seed silently runs the default one, while a plain 0
// is a real value and is used.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  bool ok = false;
  const auto value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : fallback;
}

// The real services on the test's clocks, so trips run at full speed, but
// every answer comes from the player's stream and the game's own numbers
// from a seeded source.
class PlayServices : public testing::ScriptedWindowServices {
 public:
  // Two streams come from one seed: the player's choices use it as it is, the game's numbers use
  // seed * 7 + 1, so seed 3 gives 22. Kept apart, a game that draws one number more does not by
  // itself shift the player's stream.
  explicit PlayServices(std::uint64_t seed) : player(seed), game_numbers_(seed * 7 + 1) {
    // Both scripted clocks start from a fixed time, so a run does not depend on the hour at which
    // it is started.
    script.seconds_since_midnight = script.steady_seconds = 1000;
  }

  // Only a yes/no question draws from the player's stream. Any other box is answered OK without a
  // draw, so showing one more of them leaves the later choices of a replay as they were.
  int ShowMessage(const GameWords&, MessageStyle style, const GameWords&) override {
    if (style != MessageStyle::YesNo) return kAnswerOk;
    return Chance(0.5) ? kAnswerYes : kAnswerNo;
  }

  std::string AskText(const GameWords&, const GameWords&, const Text& default_text) override {
    // The answers are functions rather than ready strings so that only the one picked draws its
    // numbers. Adding, removing or reordering an entry changes what a given seed plays.
    const std::vector<std::function<std::string()>> names = {
        [&] { return default_text.English(); },  // OK on the default
        [] { return std::string(); },            // Cancel, or the field cleared
        [&] { return "x" + std::to_string(Between(-40000, 40000)); },
        [] { return std::string("x420"); },
        [&] { return "x" + std::to_string(Between(9001, 12000)); },
        [&] {
          return "x" + std::to_string(Between(0, 999)) + "." + std::to_string(Between(0, 99));
        },
        [] { return std::string("x"); },
        [&] { return "g" + Word(); },
        [] { return std::string("g"); },
        [&] { return Word(); },
        [] { return std::string("<b>&amp;\nX500 \xc3\x85"); },
    };
    return names[Pick(names.size())]();
  }

  // The game may reseed its own numbers at any moment; the player's stream is left untouched by
  // it.
  void Reseed(double seed) override { game_numbers_.Reseed(seed); }
  double NextRandom() override { return game_numbers_.Next(); }

  bool Chance(double p) { return std::bernoulli_distribution(p)(player); }
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(player); }
  // Between includes both of its ends, hence the minus 1: a count of 6 gives 0 to 5. The count
  // must be at least 1, because a range from 0 to -1 is not valid for the distribution.
  std::size_t Pick(std::size_t count) {
    return static_cast<std::size_t>(Between(0, int(count) - 1));
  }
  std::string Word() {
    std::string word;
    // The length is drawn once, before the letters. It may be 0, so "g" + Word() sometimes gives
    // the bare "g" as well.
    for (int letter = Between(0, 12); letter > 0; --letter) word += char('a' + Between(0, 25));
    return word;
  }

  // Every choice of the player comes from this one engine, so the order of the draws is part of
  // the replay. The standard fixes the engine's output but not the distributions' method, so a
  // seed repeats a run only with the same standard library.
  std::mt19937_64 player;

 private:
  RandomSource game_numbers_;
};

class RandomPlay {
 public:
  explicit RandomPlay(std::uint64_t seed) : seed_(seed), services_(seed), window_(services_) {
    for (int button = 0; button < kGameButtonCount; ++button) {
      buttons_[button] = testing::Find<QPushButton>(window_, kGameButtonNames[button]);
    }
    weapons_ = testing::Find<QListWidget>(window_, main_window::WeaponList);
    places_ = testing::Find<ListBox>(window_, main_window::PlaceList);
    file_menu_ = testing::Find<QMenu>(window_, main_window::FileMenu);
    // The stage line tells when a trip starts and when it arrives.
    QObject::connect(testing::Find<BoardLabel>(window_, main_window::TripStageField),
                     &BoardLabel::Change, [this] {
                       // Both stage texts below are compared exactly, dots included. The trip
                       // counters, and with them every check that uses them, rest on this wording.
                       const QString stage =
                           testing::Find<QLabel>(window_, main_window::TripStageField)->text();
                       if (stage == "Packing....") ++trips_started_;
                       if (stage == "Begin Trade") {
                         ++trips_arrived_;
                         punches_this_stop_ = 0;
                       }
                     });
    // Counts the button's own clicked signal, which a disabled button does not emit, so only
    // punches that got through are counted.
    QObject::connect(buttons_[Index(GameButton::Punch)], &QPushButton::clicked,
                     [this] { ++punches_this_stop_; });
    // Installed last, since DuringTrip uses the control pointers found above.
    services_.script.on_pump = [this] { DuringTrip(); };
  }

  // From now on, what a screen reader can read of the window is checked
  // against the board after every write of the board, not only once the
  // action has settled.
  void CheckScreenReaderAfterEveryWrite() {
    after_every_write_.check = [this] {
      ++reads_checked_;
      CheckWhatAScreenReaderReads();
    };
    Board().AddView(after_every_write_);
  }

  // Plays `actions` actions; stops at the first broken promise.
  void Play(int actions) {
    // Start-up is allowed to settle before the first day count is read. The window is made active
    // because its keyboard shortcuts work only in an active window.
    window_.Start();
    window_.activateWindow();
    Settle();
    for (action_ = 0; action_ < actions && !failed_; ++action_) {
      // Read before the action, to be compared afterwards: from day 4, an action with one arrival
      // must end on day 5, and one without a trip on day 4. A new game is held to the same rule,
      // so it must not reset the day.
      const double day_before = Board().DayCount();
      const int arrivals_before = trips_arrived_;
      const std::string what = Act();
      Settle();
      last_ = what;
      // Counts actions that end with the window present, so one window left open over several
      // actions counts several times.
      if (window_.ScoreBoard().Window() != nullptr) ++actions_with_high_scores_;
      if (HoldsTheArsenal()) ++actions_after_arsenal_;
      Check(trips_started_ == trips_arrived_, "a trip did not arrive");
      Check(Board().DayCount() == day_before + (trips_arrived_ - arrivals_before),
            "the day count did not rise by one per trip");
      CheckBoard();
    }
  }

  bool Failed() const { return failed_; }
  int Trips() const { return trips_arrived_; }
  int ActionsWithHighScores() const { return actions_with_high_scores_; }
  int ActionsAfterArsenal() const { return actions_after_arsenal_; }
  int NewGamesInTrips() const { return new_games_in_trips_; }
  int ReadsChecked() const { return reads_checked_; }

 private:
  GameBoard& Board() { return window_.Board(); }

  // Compares the count and the first name only. The count comes first, so that item(0) is not
  // asked for in an empty list.
  bool HoldsTheArsenal() const {
    return weapons_->count() == static_cast<int>(ArsenalWeapons.size()) &&
           weapons_->item(0)->text() == ToQString(ArsenalWeapons.front().english);
  }

  // Reports the first broken promise and ignores the rest, which may only follow from it.
  // ADD_FAILURE does not leave the function, so failed_ is what ends the loop in Play.
  void Check(bool holds, const std::string& promise) {
    if (holds || failed_) return;
    failed_ = true;
    ADD_FAILURE() << "seed " << seed_ << " (BREVIX_PLAY_SEED replays it), action " << action_
                  << " (" << last_ << "): " << promise;
  }

  // Lets the watchers run until every timer rests or is off.
  void Settle() {
    Check(testing::Until([this] { return services_.AtRest(); }), "the timers never rested");
  }

  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  void PressInList(QListWidget* list) {
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up,       Qt::Key_Home,
                            Qt::Key_End,  Qt::Key_PageDown, Qt::Key_PageUp};
    list->setFocus();
    QTest::keyClick(list, keys[services_.Pick(std::size(keys))]);
  }

  void Shortcut(Qt::Key key) { QTest::keyClick(&window_, key, Qt::ControlModifier); }

  void FromFileMenu(ControlName item) {
    QMenuBar* bar = window_.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(file_menu_->menuAction()).center());
    QAction* action = testing::Find<QAction>(window_, item);
    // The item is clicked only if the menu really opened.
    if (file_menu_->isVisible()) {
      QTest::mouseClick(file_menu_, Qt::LeftButton, {},
                        file_menu_->actionGeometry(action).center());
    }
    // A menu still open after the click would catch the mouse and keys of the next action.
    if (file_menu_->isVisible()) file_menu_->close();
  }

  // One thing a player can do now, chosen at random; returns what it was.
  std::string Act() {
    std::vector<std::pair<std::string, std::function<void()>>> moves;
    for (int button = 0; button < kGameButtonCount; ++button) {
      if (!buttons_[button]->isEnabled()) continue;
      moves.emplace_back("click Command" + std::to_string(button + 1),
                         [this, button] { Click(buttons_[button]); });
    }
    // The position of the travel move varies with the number of enabled buttons: with three
    // enabled it is 3.
    std::optional<std::size_t> travel_move;
    if (!places_->IsLocked()) {
      // The row is drawn while the moves are listed, even if another move is then chosen, so this
      // draw belongs to the replay too.
      const int row = services_.Between(0, places_->count() - 1);
      travel_move = moves.size();
      moves.emplace_back("click place " + std::to_string(row),
                         [this, row] { testing::ClickRow(places_, row); });
      moves.emplace_back("keys in the places", [this] { PressInList(places_); });
    }
    // An empty list offers no move, which also keeps the range of rows valid.
    if (weapons_->count() > 0) {
      const int row = services_.Between(0, weapons_->count() - 1);
      moves.emplace_back("click weapon " + std::to_string(row),
                         [this, row] { testing::ClickRow(weapons_, row); });
      moves.emplace_back("keys in the weapons", [this] { PressInList(weapons_); });
    }
    moves.emplace_back("Ctrl+N", [this] { Shortcut(Qt::Key_N); });
    moves.emplace_back("Ctrl+S", [this] { Shortcut(Qt::Key_S); });
    moves.emplace_back("Ctrl+L", [this] { Shortcut(Qt::Key_L); });
    moves.emplace_back("File > New Game...", [this] { FromFileMenu(main_window::NewGameItem); });
    moves.emplace_back("File > Save Game...", [this] { FromFileMenu(main_window::SaveGameItem); });
    moves.emplace_back("File > Load Game...", [this] { FromFileMenu(main_window::LoadGameItem); });
    if (HighScoreWindow* form = window_.ScoreBoard().Window()) {
      moves.emplace_back("high scores: ok", [form] {
        testing::Find<QPushButton>(*form, high_score_window::OkButton)->click();
      });
      moves.emplace_back("high scores: close control", [form] { form->close(); });
    }
    // Trips are the game's turns: lean on them.
    const bool travel = travel_move && services_.Chance(0.3);
    // With 10 moves on offer, travel by click has a chance of 0.3 + 0.7 / 10 = 0.37, because the
    // even pick can also land on it.
    auto& [what, move] = moves[travel ? *travel_move : services_.Pick(moves.size())];
    // Set before the move runs, so that a check failing inside a trip names the action that
    // started it.
    last_ = what;
    move();
    return what;
  }

  // Inside a trip's pauses: the locks hold, and the player may still shoot,
  // use the menu, pick a weapon, or bang on the locked controls.
  void DuringTrip() {
    if (trips_started_ == trips_arrived_) return;  // a pump outside a trip
    Check(places_->IsLocked(), "the places were unlocked during a trip");
    // Relies on the trade and punch buttons all standing before Shoot in the button order.
    for (int button = 0; button < Index(GameButton::Shoot); ++button) {
      Check(!buttons_[button]->isEnabled(), "a trade or punch button was unlocked during a trip");
    }
    // An action taken here may pump events again. The flag stops such an inner pump from acting in
    // turn, though the lock checks above still run on it.
    if (nested_ || !services_.Chance(0.15)) return;
    nested_ = true;
    // The seven choices are equally likely, so a pump that may act presses Ctrl+N with a chance of
    // 0.15 / 7, about 2 percent.
    const int choice = services_.Between(0, 6);
    if (choice == 0) Click(buttons_[Index(GameButton::Shoot)]);
    if (choice == 1) {
      Shortcut(Qt::Key_N);
      ++new_games_in_trips_;
    }
    if (choice == 2) Click(buttons_[services_.Between(0, Index(GameButton::Punch))]);  // locked
    if (choice == 3) PressInList(places_);                                             // locked too
    if (choice == 4 && weapons_->count() > 0) testing::ClickRow(weapons_, 0);
    if (choice == 5) Shortcut(Qt::Key_S);
    if (choice == 6) {
      testing::ClickRow(places_, services_.Between(0, places_->count() - 1));  // locked
    }
    nested_ = false;
  }

  void CheckBoard() {
    // Accepts "0", "420" and "-7"; refuses an empty text, "007", "1.5" and "1e+06". Answers such
    // as "x12.5" put this to the test.
    static const QRegularExpression plain_number("^-?(0|[1-9][0-9]*)$");
    std::vector<ControlName> numbers;
    for (const GoodsFrameLayout& goods : kGoodsFrames) numbers.push_back(goods.price_field);
    for (const GoodsFrameLayout& goods : kGoodsFrames) numbers.push_back(goods.holding_field);
    numbers.insert(numbers.end(), {main_window::CashField, main_window::DayField});
    for (const ControlName field : numbers) {
      const QString text = testing::Find<QLabel>(window_, field)->text();
      Check(plain_number.match(text).hasMatch(),
            std::string(field.Text()) + " shows " + text.toStdString());
    }
    for (const Commodity good : kCommodities) {
      // Cash has no such floor, as the player may answer with a negative amount.
      Check(Board().Holding(good) >= 0, "a holding fell below 0");
    }
    for (const PriceRange& range : PriceRanges) {
      const double price = Board().Price(range.good);
      // 0 is the price before any trip has set one. Otherwise the base is excluded and the top
      // included: a base of 10 with a spread of 20 would allow 11 to 30.
      Check(price == 0 || (price > range.base && price <= range.base + range.spread),
            "a price left its range");
    }
    Check(punches_this_stop_ <= 1, "punched twice at one stop");
    // Checked both ways: enabled with an empty list is as wrong as disabled with a weapon held.
    Check(buttons_[Index(GameButton::Shoot)]->isEnabled() == (weapons_->count() > 0),
          "Shoot does not follow the weapons list");
    Check(static_cast<std::size_t>(weapons_->count()) == Board().WeaponCount(),
          "the weapons list and the board disagree");
    Check(places_->count() == static_cast<int>(LocationTable.size()), "the place list changed");
  }

  // Runs the check at each write of the board, once the window's own
  // listeners, added before it, have shown the write.
  struct AfterEveryWrite : BoardView {
    std::function<void()> check;
    void FieldWritten(BoardField /*field*/, int /*index*/) override { check(); }
  };

  QString Read(QWidget* control, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(control)->text(text);
  }

  void CheckRead(QWidget* control, QAccessible::Text text, const QString& expected) {
    const QString read = Read(control, text);
    Check(read == expected, control->objectName().toStdString() + "'s " +
                                (text == QAccessible::Name ? "name" : "description") + " reads '" +
                                read.toStdString() + "' where the board has '" +
                                expected.toStdString() + "'");
  }

  // Every name and description a screen reader can read in the main window,
  // as the board has it: the trade buttons' goods, prices and holdings, the
  // fields, and every entry of the two lists with whether it is picked.
  void CheckWhatAScreenReaderReads() {
    const auto number = [](double value) { return QString::fromStdString(DecimalText(value)); };
    const auto field = [this](ControlName name) { return testing::Find<QWidget>(window_, name); };
    for (const Commodity good : kCommodities) {
      const GoodsFrameLayout& frame = kGoodsFrames[Index(good)];
      const QString name = ToQString(frame.spoken.english);
      const QString price = number(Board().Price(good)), held = number(Board().Holding(good));
      for (const GameButton button : {BuyButton(good), SellButton(good)}) {
        QPushButton* control = buttons_[Index(button)];
        CheckRead(control, QAccessible::Name, button == BuyButton(good) ? "Buy" : "Sell");
        CheckRead(control, QAccessible::Description, name + " " + price + ", held " + held);
      }
      CheckRead(field(frame.price_field), QAccessible::Name, price);
      CheckRead(field(frame.price_field), QAccessible::Description, name + " price");
      CheckRead(field(frame.holding_field), QAccessible::Name, held);
      CheckRead(field(frame.holding_field), QAccessible::Description, name + " held");
    }
    CheckRead(field(main_window::CashField), QAccessible::Name,
              QString::fromStdString(Board().CashText()));
    CheckRead(field(main_window::DayField), QAccessible::Name, number(Board().DayCount()));
    CheckRead(field(main_window::MessageField), QAccessible::Name,
              QString::fromStdString(Board().MessageLine()));
    CheckRead(field(main_window::TripStageField), QAccessible::Name,
              QString::fromStdString(Board().StageText().English()));
    CheckRead(field(main_window::RankPanel), QAccessible::Name,
              QString::fromStdString(Board().RankText().English()));
    CheckRead(field(main_window::NamePanel), QAccessible::Name,
              QString::fromStdString(Board().NameText().English()));

    const std::vector<Text>& weapons = Board().Weapons();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(weapons_);
    CheckRead(weapons_, QAccessible::Description, weapons.empty() ? "empty" : "Weapons");
    Check(list->childCount() == static_cast<int>(weapons.size()),
          "a screen reader counts " + std::to_string(list->childCount()) + " weapons");
    for (std::size_t row = 0; row < weapons.size() && int(row) < list->childCount(); ++row) {
      const std::string weapon =
          weapons[row].English().empty() ? "no name" : weapons[row].English();
      const bool picked = Board().SelectedWeaponIndex() == row;
      const QString read = list->child(int(row))->text(QAccessible::Name);
      Check(read == QString::fromStdString(weapon) + (picked ? ", picked" : ", not picked"),
            "weapon " + std::to_string(row) + " reads '" + read.toStdString() + "'");
    }
    QAccessibleInterface* places = QAccessible::queryAccessibleInterface(places_);
    Check(places->childCount() == static_cast<int>(Board().Locations().size()),
          "a screen reader counts another number of places");
    for (int row = 0; row < places->childCount(); ++row) {
      Check(places->child(row)->text(QAccessible::Name) ==
                QString::fromStdString(Board().Locations()[std::size_t(row)]),
            "place " + std::to_string(row) + " reads '" +
                places->child(row)->text(QAccessible::Name).toStdString() + "', not " +
                Board().Locations()[std::size_t(row)]);
    }
  }

  std::uint64_t seed_;
  PlayServices services_;
  MainWindow window_;
  std::array<QPushButton*, kGameButtonCount> buttons_{};
  QListWidget* weapons_ = nullptr;
  ListBox* places_ = nullptr;
  QMenu* file_menu_ = nullptr;
  int trips_started_ = 0;
  int trips_arrived_ = 0;
  int punches_this_stop_ = 0;
  int actions_with_high_scores_ = 0;
  int actions_after_arsenal_ = 0;
  int new_games_in_trips_ = 0;
  int action_ = 0;
  std::string last_ = "start";
  bool nested_ = false;
  bool failed_ = false;
  AfterEveryWrite after_every_write_;
  int reads_checked_ = 0;
};

// A promise broken only by some rare mix of clicks, dialogs and trips would pass every other test.
TEST(RandomPlay, TwentyThousandActionsKeepEveryPromiseOfTheBoard) {
  const std::uint64_t seed = FromEnvironment("BREVIX_PLAY_SEED", 20261222);
  const int actions = static_cast<int>(FromEnvironment("BREVIX_PLAY_ACTIONS", 20000));
  // Puts the seed in the test report, so that a passing run can be repeated as well.
  RecordProperty("seed", std::to_string(seed));
  RandomPlay play(seed);

  play.Play(actions);

  EXPECT_FALSE(play.Failed());
  // The stream really plays: it travels, wins, gets the arsenal and starts
  // new games in the middle of trips.
  EXPECT_GT(play.Trips(), actions / 10);
  // These counts guard against a run that passes only because it never reached the rare states. A
  // very short BREVIX_PLAY_ACTIONS can miss them and fail here with no promise broken.
  EXPECT_GT(play.ActionsWithHighScores(), 0);
  EXPECT_GT(play.ActionsAfterArsenal(), 0);
  EXPECT_GT(play.NewGamesInTrips(), 0);
}

// A screen reader may read any control at any moment, by where-am-I or by
// reviewing the window: whatever it reads is what the board holds, after
// every write of a long random game, not only where the player has looked.
TEST(RandomPlay, WhatAScreenReaderReadsFollowsEveryWriteOfTheBoard) {
  const std::uint64_t seed = FromEnvironment("BREVIX_PLAY_SEED", 20270104);
  RecordProperty("seed", std::to_string(seed));
  // A screen reader listens throughout, as Qt keeps what it tells one up to
  // date only while one does.
  const testing::ScreenReaderEvents listening;
  RandomPlay play(seed);
  play.CheckScreenReaderAfterEveryWrite();

  play.Play(1000);

  EXPECT_FALSE(play.Failed());
  EXPECT_GT(play.Trips(), 50);
  EXPECT_GT(play.ReadsChecked(), 10000);
}

}  // namespace
}  // namespace brevix
