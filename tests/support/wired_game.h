#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/game_board.h"
#include "core/high_scores.h"
#include "design/event_wiring.h"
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

// A board wired as the main window wires it, by the same table: the cash
// label's change notification, and the three timers, which the test ticks.
// The test runs the Load and Click operations itself.
struct WiredGame {
  WiredGame() {
    for (const EventWire& wire : kEventWiring) {
      const auto run = [this, operation = wire.run] { operation(game); };
      switch (wire.event) {
        case ControlEvent::Change:
          if (wire.source == main_window::CashField) log.on_cash = run;
          break;
        case ControlEvent::Timer:
          for (int timer = 0; timer < kGameTimerCount; ++timer) {
            if (kGameTimerNames[timer] == wire.source)
              services.SetTimerHandler(GameTimer(timer), run);
          }
          break;
        case ControlEvent::Load:
        case ControlEvent::Click:
          break;
      }
    }
  }

  BoardLog log;
  GameBoard board{&log};
  ScriptedServices services;
  HighScoresSeen high_scores;
  Game game{board, services, high_scores};
};

}  // namespace brevix::testing
