#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/game_board.h"
#include "core/high_scores.h"
#include "core/watchers.h"
#include "support/board_log.h"
#include "support/scripted_services.h"

namespace brevix::testing {

// Records each call into the high-score window.
struct HighScoresSeen : HighScores {
  void ShowHighScores(std::string_view name, std::string_view score) override {
    shown.emplace_back(std::string(name), std::string(score));
  }
  std::vector<std::pair<std::string, std::string>> shown;
};

// A board with the watchers hooked up as the main window hooks them: the
// cash change notification, and the three timers ticked by the test.
struct WiredGame {
  WiredGame() {
    log.on_cash = [this] { WatchArsenalOnCashChange(board, services); };
    services.SetTimerHandler(GameTimer::Timer1,
                             [this] { CheckRank(board, services, high_scores); });
    services.SetTimerHandler(GameTimer::Timer2, [this] { RefreshShoot(board); });
    services.SetTimerHandler(GameTimer::Timer3, [this] { WatchArsenalOnTick(board, services); });
  }

  BoardLog log;
  GameBoard board{&log};
  ScriptedServices services;
  HighScoresSeen high_scores;
};

}  // namespace brevix::testing
