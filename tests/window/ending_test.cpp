// Ending the game from every awkward place: File > Exit and the window's
// close control while playing, while a dialog of New Game, of the rank check
// or of a refusal is open, while the high-score window is up, and inside a
// trip's pause. Each time the program must end at once with status 0 (under
// the sanitizers: with no report), and nothing of the game may run after.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <sstream>

#include "support/scripted_trip.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;
using testing::When;
using testing::WhenDialogOpens;

using DialogStep = std::function<void(QWidget* dialog)>;

// Answers the dialogs as they open, one step per dialog, in order.
void AnswerInTurn(std::vector<DialogStep> steps, std::size_t next = 0) {
  if (next == steps.size()) return;
  WhenDialogOpens([steps, next](QWidget* dialog) {
    AnswerInTurn(steps, next + 1);
    steps[next](dialog);
  });
}

DialogStep Type(const char* text) {
  return [text](QWidget* dialog) {
    auto* input = qobject_cast<QInputDialog*>(dialog);
    input->findChild<QLineEdit*>()->setText(text);
    input->accept();
  };
}

DialogStep Press(QMessageBox::StandardButton button) {
  return [button](QWidget* dialog) { qobject_cast<QMessageBox*>(dialog)->button(button)->click(); };
}

enum class Ending { Exit, CloseControl };

enum class Moment {
  Playing,         // nothing else going on
  NewGamesPrompt,  // New Game's name prompt is open
  WinPrompt,       // the rank check's "You win!!" is open
  HighScoreName,   // the rank check's name box is open
  HighScoresOpen,  // the high-score window is up
  RefusalBox,      // Shoot's "You need to pick a gun!!" is open
  TripsPause,      // a trip is pausing between its stages
};

void PrintTo(Ending ending, std::ostream* out) {
  *out << (ending == Ending::Exit ? "Exit" : "CloseControl");
}

// Each moment's name, in the order of the moments: the last is TripsPause.
constexpr std::array kMomentNames = {"Playing",       "NewGamesPrompt", "WinPrompt",
                                     "HighScoreName", "HighScoresOpen", "RefusalBox",
                                     "TripsPause"};
static_assert(kMomentNames.size() == static_cast<std::size_t>(Moment::TripsPause) + 1);

void PrintTo(Moment moment, std::ostream* out) {
  *out << kMomentNames[static_cast<std::size_t>(moment)];
}

void End(MainWindow& window, Ending ending) {
  if (ending == Ending::Exit) testing::Find<QAction>(window, main_window::ExitItem)->trigger();
  if (ending == Ending::CloseControl) window.close();
}

// Brings the game to `moment` through its real dialogs, then ends it there.
void EndAt(GameWindow& game, Moment moment, Ending ending) {
  MainWindow& window = game.window;
  const auto end = [&window, ending] { End(window, ending); };
  const DialogStep end_in_dialog = [end](QWidget*) { end(); };
  switch (moment) {
    case Moment::Playing:
      AnswerInTurn({Type("Guest")});
      window.Start();
      end();
      return;
    case Moment::NewGamesPrompt:
      AnswerInTurn({Type("Guest"), end_in_dialog});
      window.Start();
      testing::Find<QAction>(window, main_window::NewGameItem)->trigger();
      return;
    case Moment::WinPrompt:
      AnswerInTurn({Type("x9500"), end_in_dialog});
      window.Start();
      return;
    case Moment::HighScoreName:
      AnswerInTurn({Type("x9500"), Press(QMessageBox::Yes), end_in_dialog});
      window.Start();
      return;
    case Moment::HighScoresOpen:
      testing::ScriptMadeUpRows(game);
      AnswerInTurn({Type("x9500"), Press(QMessageBox::Yes), Type("Ringo")});
      window.Start();
      When(
          [&window] {
            const HighScoreWindow* form = window.ScoreBoard().Window();
            return form != nullptr && form->isVisible();
          },
          end);
      return;
    case Moment::RefusalBox: {
      AnswerInTurn({Type("gBat"), end_in_dialog});
      window.Start();
      auto* shoot = testing::Find<QPushButton>(window, main_window::ShootButton);
      When([shoot] { return shoot->isEnabled(); }, [shoot] { shoot->click(); });
      return;
    }
    case Moment::TripsPause: {
      AnswerInTurn({Type("Guest")});
      window.Start();
      // The first stage pauses for a second; the trip must never get past it.
      testing::ScriptTrip(game.services.script, {.pauses = {1, 0, 0, 0}});
      auto* day = testing::Find<QLabel>(window, main_window::DayField);
      game.services.script.on_pump = [&game, day, end] {
        if (game.services.script.waits == 1 && day->text() == "0") end();
      };
      testing::ClickRow(testing::Find<QListWidget>(window, main_window::PlaceList), 0);
      std::abort();  // the trip came back
    }
  }
}

class Endings : public ::testing::TestWithParam<std::tuple<Moment, Ending>> {};

// A dialog, timer or trip left running as the player quits would keep the game alive or crash it.
TEST_P(Endings, EndTheProgramAtOnceWithStatusZero) {
  const auto [moment, ending] = GetParam();
  EXPECT_EXIT(
      {
        GameWindow game;
        game.services.real_dialogs = true;
        EndAt(game, moment, ending);
        QTimer::singleShot(5000, [] { std::abort(); });  // never ended: fail
        QApplication::exec();
        std::abort();
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Endings,
    ::testing::Combine(::testing::Values(Moment::Playing, Moment::NewGamesPrompt, Moment::WinPrompt,
                                         Moment::HighScoreName, Moment::HighScoresOpen,
                                         Moment::RefusalBox, Moment::TripsPause),
                       ::testing::Values(Ending::Exit, Ending::CloseControl)),
    [](const auto& test) {
      std::ostringstream name;
      PrintTo(std::get<1>(test.param), &name);
      name << "During";
      PrintTo(std::get<0>(test.param), &name);
      return name.str();
    });

}  // namespace
}  // namespace brevix
