#include "core/game_board.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/board_log.h"

namespace brevix {
namespace {

using testing::BoardLog;

// What the window shows before the name prompt: the board as the game
// begins, before StartUp writes to it.
TEST(GameBoard, BeginsAsTheGameOpens) {
  const GameBoard board;
  EXPECT_EQ(board.Cash(), 55);
  EXPECT_EQ(board.DayCount(), 0);
  EXPECT_EQ(board.TripProgress().value, 0);
  EXPECT_EQ(board.TripProgress().maximum, 100);
  EXPECT_EQ(board.StageLine(), "Begin");
  EXPECT_EQ(board.RankPanel(), "Beginner Dealer");
  EXPECT_EQ(board.NamePanel(), "Name");
  EXPECT_TRUE(board.LocationListEnabled());
  for (const Commodity good : kCommodities) {
    EXPECT_EQ(board.Price(good), 0);
    EXPECT_EQ(board.Holding(good), 0);
  }
  for (int button = 0; button < kGameButtonCount; ++button) {
    EXPECT_TRUE(board.ButtonEnabled(GameButton(button))) << button;
  }
  EXPECT_TRUE(board.Weapons().empty());
  EXPECT_TRUE(board.Locations().empty());
}

// The arsenal watcher hangs on the cash change notification, so a write
// that leaves the cash as it was must still raise it.
TEST(GameBoard, EveryCashWriteIsReportedEvenWithoutChange) {
  BoardLog log;
  GameBoard board(&log);
  board.SetCash(55);
  board.SetCash(55);
  board.SetCash(420);
  EXPECT_EQ(log.Count(BoardField::Cash), 3u);
  EXPECT_EQ(board.CashText(), "420");
}

// The window's listeners rely on their order: a view added later hears each
// write after those before it, and once they are removed none hears one.
TEST(GameBoard, EachViewHearsEveryWriteInTheOrderAdded) {
  std::vector<std::pair<int, BoardField>> heard;
  struct Listener : BoardView {
    Listener(int id, std::vector<std::pair<int, BoardField>>& to) : number(id), heard(to) {}
    void FieldWritten(BoardField field, int /*index*/) override {
      heard.emplace_back(number, field);
    }
    int number;
    std::vector<std::pair<int, BoardField>>& heard;
  };
  Listener first(1, heard), second(2, heard);
  GameBoard board(&first);
  board.AddView(second);
  board.SetCash(60);
  board.SetDayCount(2);
  EXPECT_EQ(heard, (std::vector<std::pair<int, BoardField>>{{1, BoardField::Cash},
                                                            {2, BoardField::Cash},
                                                            {1, BoardField::DayCount},
                                                            {2, BoardField::DayCount}}));
  board.RemoveViews();
  board.SetCash(70);
  EXPECT_EQ(heard.size(), 4u);
}

// A place added above, right at or below the selected one must not move
// the selection to another place; with nothing selected, nothing is.
TEST(GameBoard, SortedInsertKeepsTheSelectedPlace) {
  const struct {
    const char* added;
    std::optional<std::size_t> selected;  // of Miami, The Bronx
    std::vector<std::string> places;
    std::string_view selected_after;
  } cases[] = {
      {"amsterdam", 1, {"amsterdam", "Miami", "The Bronx"}, "The Bronx"},
      {"Ohio", 1, {"Miami", "Ohio", "The Bronx"}, "The Bronx"},
      {"Ohio", 0, {"Miami", "Ohio", "The Bronx"}, "Miami"},
      {"Zurich", 1, {"Miami", "The Bronx", "Zurich"}, "The Bronx"},
      {"amsterdam", std::nullopt, {"amsterdam", "Miami", "The Bronx"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.added);
    GameBoard board;
    board.AddLocation("Miami");
    board.AddLocation("The Bronx");
    board.SelectLocation(c.selected);
    board.AddLocation(c.added);
    EXPECT_EQ(board.Locations(), c.places);
    EXPECT_EQ(board.SelectedLocation(), c.selected_after);
    EXPECT_EQ(board.SelectedLocationIndex().has_value(), c.selected.has_value());
  }
}

// The window redraws when the revision differs from the one it last drew,
// so every change must move it on, never back to a number it had, and a
// write that changes nothing must leave it.
TEST(GameBoard, EveryChangeAdvancesTheRevisionAndNoOtherWriteMovesIt) {
  const struct {
    const char* what;
    std::function<void(GameBoard&)> write;
    bool changes;
  } cases[] = {
      {"cash", [](GameBoard& b) { b.SetCash(60); }, true},
      {"the same cash", [](GameBoard& b) { b.SetCash(kStartingCash); }, false},
      {"day", [](GameBoard& b) { b.SetDayCount(3); }, true},
      {"price", [](GameBoard& b) { b.SetPrice(Commodity::Acid, 40); }, true},
      {"holding", [](GameBoard& b) { b.SetHolding(Commodity::Heroin, 2); }, true},
      {"a weapon", [](GameBoard& b) { b.AppendWeapon(Text::AsIs("Uzi")); }, true},
      {"weapons cleared", [](GameBoard& b) { b.ClearWeapons(); }, true},
      {"a weapon picked", [](GameBoard& b) { b.SelectWeapon(1); }, true},
      {"the same weapon picked", [](GameBoard& b) { b.SelectWeapon(0); }, false},
      {"a place", [](GameBoard& b) { b.AddLocation("Ohio"); }, true},
      {"a place picked", [](GameBoard& b) { b.SelectLocation(1); }, true},
      {"the list locked", [](GameBoard& b) { b.SetLocationListEnabled(false); }, true},
      {"the message", [](GameBoard& b) { b.SetMessageLine(Text::AsIs("Hi")); }, true},
      {"the same message", [](GameBoard& b) { b.SetMessageLine(kOpeningMessage); }, false},
      {"the stage", [](GameBoard& b) { b.SetStageLine(Text::AsIs("Flying")); }, true},
      {"the progress", [](GameBoard& b) { b.SetTripProgressValue(4); }, true},
      {"the rank", [](GameBoard& b) { b.SetRankPanel(Text::AsIs("Pimp")); }, true},
      {"the name", [](GameBoard& b) { b.SetNamePanel(Text::AsIs("Ann")); }, true},
      {"a button", [](GameBoard& b) { b.SetButtonEnabled(GameButton::Shoot, false); }, true},
      {"the same button", [](GameBoard& b) { b.SetButtonEnabled(GameButton::Shoot, true); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameBoard board;
    board.AppendWeapon(Text::AsIs("Tech-9"));
    board.AppendWeapon(Text::AsIs("Uzi"));
    board.SelectWeapon(0);
    board.AddLocation("Miami");
    board.AddLocation("Zurich");
    board.SelectLocation(0);
    const std::uint64_t before = board.Revision();
    c.write(board);
    if (c.changes) {
      EXPECT_GT(board.Revision(), before);
    } else {
      EXPECT_EQ(board.Revision(), before);
    }
  }
}

// Emptying a list that is empty already changes nothing.
TEST(GameBoard, ClearingNoWeaponsLeavesTheRevision) {
  GameBoard board;
  const std::uint64_t before = board.Revision();
  board.ClearWeapons();
  EXPECT_EQ(board.Revision(), before);
}

// A pick kept after the list is emptied would let Shoot fire a weapon no longer held.
TEST(GameBoard, ClearingWeaponsLeavesNothingSelected) {
  GameBoard board;
  board.AppendWeapon(Text::AsIs("Uzi"));
  board.SelectWeapon(0);
  EXPECT_EQ(board.SelectedWeapon().English(), "Uzi");
  board.ClearWeapons();
  EXPECT_EQ(board.SelectedWeapon().English(), "");
  EXPECT_FALSE(board.SelectedWeaponIndex().has_value());
  board.SelectWeapon(3);  // past the end: nothing
  EXPECT_FALSE(board.SelectedWeaponIndex().has_value());
}

// The board guards its own lists: an index one past the end picks nothing,
// and drops what was picked, so the selected entry is never read from
// beyond either list.
TEST(GameBoard, ASelectionOnePastTheEndIsDropped) {
  GameBoard board;
  board.AppendWeapon(Text::AsIs("Uzi"));
  board.AppendWeapon(Text::AsIs("Tech-9"));
  board.AddLocation("Miami");
  board.AddLocation("Japan");
  board.SelectWeapon(1);
  board.SelectLocation(1);
  ASSERT_EQ(board.SelectedWeapon().English(), "Tech-9");
  ASSERT_EQ(board.SelectedLocation(), "Miami");

  board.SelectWeapon(2);
  board.SelectLocation(2);

  ASSERT_FALSE(board.SelectedWeaponIndex().has_value());
  EXPECT_EQ(board.SelectedWeapon().English(), "");
  ASSERT_FALSE(board.SelectedLocationIndex().has_value());
  EXPECT_EQ(board.SelectedLocation(), "");
}

}  // namespace
}  // namespace brevix
