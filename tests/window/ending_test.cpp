// Ending the game from the awkward places: File > Exit and the window's close
// control while a dialog of New Game or of the rank check is open, and while
// the high-score window is up. Each time the program must end at once with
// status 0 (under the sanitizers: with no report), nothing left running.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "window/window_test_support.h"

namespace brevix {
namespace {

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

void End(MainWindow& window, Ending ending) {
  if (ending == Ending::Exit) window.findChild<QAction*>("dd")->trigger();
  if (ending == Ending::CloseControl) window.close();
}

struct EndingCase {
  const char* label;
  Ending ending;
  const char* start_name;
  bool new_game;          // choose New Game once the game is up
  std::vector<DialogStep> before;  // answers given before the ending
  bool ends_in_a_dialog;  // end while the next dialog is open, or once the high scores are up
};

void PrintTo(const EndingCase& row, std::ostream* out) { *out << row.label; }

class Endings : public ::testing::TestWithParam<EndingCase> {};

TEST_P(Endings, EndTheProgramAtOnceWithStatusZero) {
  const EndingCase& row = GetParam();
  EXPECT_EXIT(
      {
        QtRuntimeServices services;
        MainWindow window(services);
        std::vector<DialogStep> steps = {Type(row.start_name)};
        steps.insert(steps.end(), row.before.begin(), row.before.end());
        if (row.ends_in_a_dialog) {
          steps.push_back([&](QWidget*) { End(window, row.ending); });
        } else {
          QTimer::singleShot(300, [&] {
            HighScoreWindow* form = window.ScoreBoard().Window();
            if (form == nullptr || !form->isVisible()) std::abort();  // not where we meant to be
            End(window, row.ending);
          });
        }
        AnswerInTurn(steps);
        window.Start();
        if (row.new_game) {
          QTimer::singleShot(50, [&] { window.findChild<QAction*>("newe")->trigger(); });
        }
        QTimer::singleShot(5000, [] { std::abort(); });  // never ended: fail
        QApplication::exec();
        std::abort();
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Endings,
    ::testing::Values(
        EndingCase{"ExitDuringNewGamesPrompt", Ending::Exit, "Guest", true, {}, true},
        EndingCase{"CloseDuringNewGamesPrompt", Ending::CloseControl, "Guest", true, {}, true},
        EndingCase{"ExitDuringTheWinPrompt", Ending::Exit, "x9500", false, {}, true},
        EndingCase{"CloseDuringTheWinPrompt", Ending::CloseControl, "x9500", false, {}, true},
        EndingCase{"ExitDuringTheHighScoreName", Ending::Exit, "x9500", false,
                   {Press(QMessageBox::Yes)}, true},
        EndingCase{"CloseDuringTheHighScoreName", Ending::CloseControl, "x9500", false,
                   {Press(QMessageBox::Yes)}, true},
        EndingCase{"ExitWithHighScoresOpen", Ending::Exit, "x9500", false,
                   {Press(QMessageBox::Yes), Type("Ringo")}, false},
        EndingCase{"CloseWithHighScoresOpen", Ending::CloseControl, "x9500", false,
                   {Press(QMessageBox::Yes), Type("Ringo")}, false}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace brevix
