#include "core/start_up.h"

#include <string>
#include <string_view>

#include "core/cash_code.h"
#include "core/location_table.h"

namespace brevix {
namespace {

constexpr GameWords kNamePrompt = Words("StartUp", "What is your name?");
constexpr GameWords kNameTitle = Words("StartUp", "Name?");
constexpr GameWords kDefaultName = Words("StartUp", "Guest");

// Only the lower-case letters count: "X" and "G" start ordinary names.
constexpr char kCashCode = 'x';
constexpr char kWeaponCode = 'g';

void MarkAsCheater(GameBoard& board) {
  board.SetNamePanel(kCheaterName);
  board.SetRankPanel(kCheaterRank);
}

}  // namespace

bool ApplyPlayerName(GameBoard& board, RuntimeServices& services) {
  const std::string name = services.AskText(kNamePrompt, kNameTitle, kDefaultName);
  const std::string_view rest =
      name.empty() ? std::string_view() : std::string_view(name).substr(1);

  if (name.starts_with(kCashCode)) {
    // A rest that is no number in range writes nothing and says nothing.
    const auto cash = ParseCashCode(rest);
    if (cash) board.SetCash(*cash);
    MarkAsCheater(board);
    return cash.has_value();
  }

  board.SetNamePanel(Text::AsIs(name));
  board.SetRankPanel(kBeginnerRank);
  if (name.starts_with(kWeaponCode)) {
    board.AppendWeapon(Text::AsIs(std::string(rest)));
    MarkAsCheater(board);
  }
  return false;
}

void StartUp(GameBoard& board, RuntimeServices& services) {
  ApplyPlayerName(board, services);
  SetAllButtonsEnabled(board, false);
  for (const std::string_view place : LocationTable) board.AddLocation(std::string(place));
}

void NewGame(GameBoard& board, RuntimeServices& services) {
  const bool cash_code_set_cash = ApplyPlayerName(board, services);
  SetAllButtonsEnabled(board, false);
  for (const Commodity good : kCommodities) board.SetPrice(good, 0);
  for (const Commodity good : kCommodities) board.SetHolding(good, 0);
  if (!cash_code_set_cash) board.SetCash(kStartingCash);
  // CheckRank looks at the new game's starting cash on the next tick.
  services.SwitchTimer(GameTimer::Rank, true);
}

void ExitGame(GameBoard& /*board*/, RuntimeServices& services) { services.EndProgram(); }

}  // namespace brevix
