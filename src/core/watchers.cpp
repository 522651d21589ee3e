#include "core/watchers.h"

#include <string>

namespace brevix {
namespace {

void OfferHighScore(GameBoard& board, RuntimeServices& services, HighScores& high_scores) {
  const int answer = services.ShowMessage(
      Words("Watchers", "You win!! Would you like to enter your name into the high score?"),
      MessageStyle::YesNo, Words("Watchers", "Congradulations!"));
  if (answer != kAnswerYes) return;
  // The name offered is the one on show, in the player's language.
  const std::string name =
      services.AskText(Words("Watchers", "Enter your name for the new high score!"),
                       Words("Watchers", "High Score!!!"), board.NameText());
  // Any name counts, blanks only included; only an empty one opens nothing.
  if (!name.empty()) high_scores.ShowHighScores(name, board.CashText());
}

}  // namespace

void CheckRank(GameBoard& board, RuntimeServices& services, HighScores& high_scores) {
  // The rank timer goes off before any dialog can open, so a tick that would
  // come while the win prompt or the name box is up never arrives: the check
  // never runs nested within itself. Nothing else reads or switches the rank
  // timer while the check runs, so this ends just as switching it off last
  // would.
  services.SwitchTimer(GameTimer::Rank, false);
  for (const RankRule& rule : RankLadder) {
    const double cash = board.Cash();
    if (cash > rule.above && cash < rule.below) {
      board.SetRankPanel(rule.title);
      if (rule.wins) OfferHighScore(board, services, high_scores);
    }
  }
}

void WatchArsenalOnCashChange(GameBoard& board, RuntimeServices& services) {
  if (board.Cash() != kArsenalCash) services.SwitchTimer(GameTimer::Arsenal, true);
}

void WatchArsenalOnTick(GameBoard& board, RuntimeServices& services) {
  if (board.Cash() != kArsenalCash) return;
  board.ClearWeapons();
  for (const GameWords& weapon : ArsenalWeapons) board.AppendWeapon(weapon);
  services.SwitchTimer(GameTimer::Arsenal, false);
}

void RefreshShoot(GameBoard& board) {
  board.SetButtonEnabled(GameButton::Shoot, board.WeaponCount() > 0);
}

}  // namespace brevix
