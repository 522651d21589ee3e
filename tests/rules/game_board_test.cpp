#include "core/game_board.h"

#include <gtest/gtest.h>

#include "support/board_log.h"

namespace brevix {
namespace {

using testing::BoardLog;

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

// A place added above the selected one must not move the selection to
// another place.
TEST(GameBoard, SortedInsertKeepsTheSelectedPlace) {
  GameBoard board;
  board.AddLocation("Miami");
  board.AddLocation("The Bronx");
  board.SelectLocation(1);
  board.AddLocation("amsterdam");
  EXPECT_EQ(board.Locations(), (std::vector<std::string>{"amsterdam", "Miami", "The Bronx"}));
  EXPECT_EQ(board.SelectedLocation(), "The Bronx");
}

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
