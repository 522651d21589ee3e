#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "core/game_board.h"
#include "design/control_name.h"
#include "design/game.h"
#include "highscore_window/high_score_window.h"
#include "shell/narrator.h"
#include "shell/window_services.h"

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;

namespace brevix {

class Announcer;
class BoardLabel;
class ListBox;

// The game's main window, "Brevix". It owns the game board and shows every
// field of it at all times; the player's selections in the two lists go back
// into the board. Which operation each control event runs is decided in one
// place, the event wiring. The narrator decides what a screen reader hears of
// the board's changes, and of the board whenever the player asks; the
// keyboard focus stays where a player can go on from.
class MainWindow : public QMainWindow, private BoardView {
  Q_OBJECT

 public:
  explicit MainWindow(WindowServices& services);
  ~MainWindow() override;

  // Says where the player is, from anywhere in the window: a key that
  // neither Qt's controls, the desktop nor a screen reader take.
  static constexpr Qt::Key kWhereAmIKey = Qt::Key_F5;

  GameBoard& Board() { return board_; }
  HighScoreBoard& ScoreBoard() { return high_scores_; }

  // Hands the timer of that designer name to the runtime services, which
  // run `on_tick` at each of its ticks. Returns false if there is none.
  bool BindTimer(ControlName name, std::function<void()> on_tick);

  // Raises Load, which runs StartUp before the window is first shown, then
  // shows the window and lets the timers tick.
  void Start();

 signals:
  void Load();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FieldWritten(BoardField field, int index) override;
  void BuildClientArea();
  void BuildMenu();
  void BuildStatusBar();
  void BuildTimers();
  void BuildKeys();
  void SetTabOrder();
  void ShowWholeBoard();
  void SayNews();
  void SayHeldNews();
  void DescribeTradeButton(GameButton button);
  void OpenFileMenu();
  void SetButtonEnabled(QPushButton& button, bool enabled);
  void MoveFocusOff(const QWidget& control);
  bool TakesFocusSafely(const QWidget& control) const;
  bool IsTradeButton(const QWidget& control) const;

  WindowServices& services_;
  GameBoard board_{this};
  std::uint64_t shown_revision_ = board_.Revision();
  HighScoreBoard high_scores_{services_};
  Game game_{board_, services_, high_scores_};
  Narrator narrator_{board_};

  std::array<BoardLabel*, kCommodityCount> price_fields_{};
  std::array<BoardLabel*, kCommodityCount> holding_fields_{};
  BoardLabel* cash_field_ = nullptr;
  BoardLabel* day_field_ = nullptr;
  BoardLabel* message_line_ = nullptr;
  BoardLabel* stage_line_ = nullptr;
  QProgressBar* trip_progress_ = nullptr;
  ListBox* weapon_list_ = nullptr;
  ListBox* location_list_ = nullptr;
  std::array<QPushButton*, kGameButtonCount> buttons_{};
  QMenu* file_menu_ = nullptr;
  QLabel* rank_panel_ = nullptr;
  QLabel* name_panel_ = nullptr;
  std::array<QTimer*, kGameTimerCount> timers_{};
  Announcer* announcer_ = nullptr;
  bool news_held_ = false;  // for the player's return to the window
};

}  // namespace brevix
