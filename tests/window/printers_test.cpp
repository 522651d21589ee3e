// What a failing check shows of the game's values. GoogleTest prints a type
// it has no printer for as its bytes ("4-byte object <08-00 00-00>"), and a
// printer that a test file does not see is as good as none; the printers
// come into every test file unasked, so this file includes none of them.

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <string>
#include <utility>
#include <vector>

#include "core/game_board.h"
#include "shell/narrator.h"

namespace brevix {
namespace {

using ::testing::PrintToString;

TEST(Printers, NameTheGamesValuesInAFailure) {
  const std::vector<std::pair<std::string, std::string>> printed = {
      {PrintToString(Commodity::Cocaine), "Commodity::Cocaine"},
      {PrintToString(BuyButton(Commodity::Weed)), "BuyButton(Commodity::Weed)"},
      {PrintToString(SellButton(Commodity::Heroin)), "SellButton(Commodity::Heroin)"},
      {PrintToString(GameButton::Shoot), "GameButton::Shoot"},
      {PrintToString(std::pair{BoardField::Holding, Index(Commodity::Acid)}),
       "BoardField::Holding of Commodity::Acid"},
      {PrintToString(QSize(97, 43)), "QSize(97, 43)"},
      {PrintToString(QRect(4, 16, 101, 95)), "QRect(4, 16, 101, 95)"},
      {PrintToString(SpokenLine{Topic::Rank, "Rank: Normal Dealer"}),
       "{Topic::Rank, \"Rank: Normal Dealer\"}"},
      {PrintToString(Topic::Arrival), "Topic::Arrival"},
  };
  for (const auto& [shown, expected] : printed) EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace brevix
