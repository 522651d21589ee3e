#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

#include "core/game_board.h"
#include "design/control_name.h"
#include "design/game.h"
#include "highscore_window/high_score_window.h"
#include "shell/board_display.h"
#include "shell/focus_policy.h"
#include "shell/narrator.h"
#include "shell/news_at_rest.h"
#include "shell/window_services.h"
#include "shell/wiring.h"

class QMenu;
class QTimer;

namespace brevix {

class Announcer;
class ListBox;

// The game's main window, "Brevix", built from the layout tables. It owns
// the game board and puts together what plays it: the display that shows
// every field of the board at all times, the event wiring that decides which
// operation each control event runs, the focus policy, and the news a screen
// reader hears once the timers rest. The player's selections in the two
// lists go back into the board.
class MainWindow : public QMainWindow, private WiredWindow {
  Q_OBJECT

 public:
  explicit MainWindow(WindowServices& services);
  ~MainWindow() override;

  // Says where the player is, from anywhere in the window: a key that
  // neither Qt's controls, the desktop nor a screen reader take.
  static constexpr Qt::Key kWhereAmIKey = Qt::Key_F5;

  GameBoard& Board() { return board_; }
  HighScoreBoard& ScoreBoard() { return high_scores_; }

  // Raises Load, which runs StartUp before the window is first shown, then
  // shows the window and lets the timers tick.
  void Start();

 signals:
  void Load();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QObject& Controls() override { return *this; }
  bool ConnectLoad(ControlName name, std::function<void()> run) override;
  bool BindTimer(ControlName name, std::function<void()> on_tick) override;
  NewsAtRest& News() override { return *news_; }
  void OpenFileMenu() override;

  void BuildClientArea();
  void BuildMenu();
  void BuildStatusBar();
  void BuildTimers();
  void BuildKeys();
  void SetTabOrder();

  WindowServices& services_;
  TimerGate& timers_ = services_.Timers();
  GameBoard board_;
  HighScoreBoard high_scores_{services_};
  Game game_{board_, services_, high_scores_};
  Narrator narrator_{board_};

  ListBox* weapon_list_ = nullptr;
  ListBox* location_list_ = nullptr;
  QMenu* file_menu_ = nullptr;
  std::array<QTimer*, kGameTimerCount> qt_timers_{};
  Announcer* announcer_ = nullptr;
  std::optional<FocusPolicy> focus_;
  std::optional<NewsAtRest> news_;
  std::optional<BoardDisplay> display_;
};

}  // namespace brevix
