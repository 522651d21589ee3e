// The README's pictures: the real windows, drawn from scripted games, so that
// the same commit draws the same pictures. The main window after a trip, in
// English and in German, then today's high scores after a win; at
// QT_SCALE_FACTOR=2 the files take an "@2x" before their extension.
//
//   brevix_screenshots FOLDER

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <iostream>

#include "highscores/made_up_rows.h"
#include "shell/application.h"
#include "support/scripted_trip.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;

constexpr int kAmsterdam = 0;  // the first place in the list
// Vince, who has just got a shipment, and prices a little below the middle.
constexpr testing::TripScript kTrip = {.person = 51, .remark = 22, .prices = 0.4};
// Big Lou, Some chick, Goldie Lox, Oscar and A stranger, and a v of 3.
constexpr std::array<int, kMadeUpRowCount> kMadeUpNames = {21, 61, 69, 44, 66};
constexpr int kMadeUpV = 3;

bool Save(QWidget& window, const QString& folder, const QString& name) {
  const QPixmap picture = window.grab();
  const QString suffix = picture.devicePixelRatio() > 1 ? "@2x" : "";
  const QString path = folder + '/' + name + suffix + ".png";
  if (!picture.toImage().save(path, "PNG")) {
    std::cerr << "cannot write " << path.toStdString() << '\n';
    return false;
  }
  std::cout << path.toStdString() << '\n';
  return true;
}

// Starts a game and travels to Amsterdam with a click, as a player does;
// false if the window did not show or the trip did not go as scripted.
bool StartAndTravel(GameWindow& game) {
  game.StartAs("Ringo");
  game.window.activateWindow();
  if (!QTest::qWaitForWindowActive(&game.window)) return false;
  testing::ScriptTrip(game.services.script, kTrip);
  testing::ClickRow(game.Control<QListWidget>(main_window::PlaceList), kAmsterdam);
  game.Settle();
  return game.Board().DayCount() == 1;
}

// The same trip as a German player sees it.
bool TakeGermanMainWindow(const QString& folder) {
  const testing::InLanguage german("de");
  GameWindow game;
  return StartAndTravel(game) && Save(game.window, folder, "main-window-de");
}

// Plays the game the English pictures show; false if it did not go as scripted.
bool TakeEnglishScreenshots(const QString& folder) {
  GameWindow game;
  if (!StartAndTravel(game) || !Save(game.window, folder, "main-window")) return false;

  // New Game with a cash code above 9000: the win, Yes, a name, the scores.
  game.services.script.AnswerText("x9350");
  game.services.script.AnswerButton(kAnswerYes);
  game.services.script.AnswerText("Ringo");
  for (const int name : kMadeUpNames) {
    game.services.script.QueueRandom({testing::PersonDraw(name)});
  }
  game.services.script.QueueRandom({testing::Draw(kMadeUpV - 1, kMadeUpScoreSpread)});
  testing::Find<QAction>(game.window, main_window::NewGameItem)->trigger();
  if (!testing::Until([&] { return game.window.ScoreBoard().Window() != nullptr; })) return false;
  HighScoreWindow& scores = *game.window.ScoreBoard().Window();
  scores.activateWindow();
  return QTest::qWaitForWindowActive(&scores) && Save(scores, folder, "high-scores");
}

}  // namespace
}  // namespace brevix

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: brevix_screenshots FOLDER\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  brevix::PreferClassicStyle();
  QApplication app(argc, argv);
  brevix::PrepareApplication();
  const bool taken =
      brevix::TakeEnglishScreenshots(argv[1]) && brevix::TakeGermanMainWindow(argv[1]);
  // A dialog or a random number the script lacked is a failure too.
  if (!taken || ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) {
    std::cerr << "the scripted game did not go as planned\n";
    return 1;
  }
  return 0;
}
