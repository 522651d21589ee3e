// The windows in each of the game's other languages: every caption, and
// every value a field can come to hold in play, fits its designed box at
// 96 DPI with the game's fonts, as the English ones do. The layout stays as
// designed; the translations are made to fit it. These run at scale 1 and at
// QT_SCALE_FACTOR=2, as all the layout tests do.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>
#include <vector>

#include "controls/qt_text.h"
#include "core/start_up.h"
#include "core/watchers.h"
#include "highscore_window/high_score_window.h"
#include "travel/trip.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;

// On one line, the whole text within the box, less `margin` for a button's
// bevel or a frame's corners.
bool FitsOnOneLine(const QWidget& box, const QString& text, int margin) {
  const QFontMetrics metrics(box.font());
  return metrics.horizontalAdvance(text) + margin <= box.width() &&
         metrics.height() <= box.height();
}

// Wrapped at word breaks, every line within the box.
bool FitsWrapped(const QLabel& box, const QString& text) {
  const QRect lines = QFontMetrics(box.font())
                          .boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, text);
  return lines.width() <= box.width() && lines.height() <= box.height();
}

class TranslatedLayout : public ::testing::TestWithParam<const char*> {};

// A translation longer than its box would be cut off, as the layout stays as designed.
TEST_P(TranslatedLayout, CaptionsAndValuesFitTheirBoxes) {
  const testing::InLanguage language(GetParam());
  GameWindow game;
  testing::ScriptMadeUpRows(game);
  game.window.ScoreBoard().ShowHighScores("Goldie Lox", "32767");

  std::vector<GameWords> stages = {kOpeningStage, kArrivedStage};
  for (const TripStage& stage : TripStages) stages.push_back(stage.text);
  std::vector<GameWords> ranks = {kBeginnerRank, kCheaterRank};
  for (const RankRule& rule : RankLadder) ranks.push_back(rule.title);
  const std::pair<ControlName, std::vector<GameWords>> values[] = {
      {main_window::TripStageField, stages},
      {main_window::RankPanel, ranks},
      {main_window::NamePanel, {kCheaterName}},
  };
  for (const auto& [name, words] : values) {
    const QLabel& label = *game.Control<QLabel>(name);
    for (const GameWords& value : words) {
      EXPECT_TRUE(FitsOnOneLine(label, Translated(value), 0)) << name << " " << Translated(value);
    }
  }
  const QLabel& message = *game.Control<QLabel>(main_window::MessageField);
  EXPECT_TRUE(FitsWrapped(message, Translated(kOpeningMessage))) << message.text();

  for (QLabel* label : game.window.findChildren<QLabel*>()) {
    if (label == &message || !label->objectName().startsWith("Label")) continue;
    EXPECT_TRUE(FitsOnOneLine(*label, label->text(), 0))
        << label->objectName() << " " << label->text();
  }
  for (QPushButton* button : game.window.findChildren<QPushButton*>()) {
    EXPECT_TRUE(FitsOnOneLine(*button, button->text(), 4))
        << button->objectName() << " " << button->text();
  }
  for (QGroupBox* frame : game.window.findChildren<QGroupBox*>()) {
    EXPECT_TRUE(FitsOnOneLine(*frame, frame->title(), 12))
        << frame->objectName() << " " << frame->title();
  }
  HighScoreWindow& form = *game.window.ScoreBoard().Window();
  for (QPushButton* button : form.findChildren<QPushButton*>()) {
    EXPECT_TRUE(FitsOnOneLine(*button, button->text(), 4)) << button->text();
  }
  for (QGroupBox* frame : form.findChildren<QGroupBox*>()) {
    EXPECT_TRUE(FitsOnOneLine(*frame, frame->title(), 12)) << frame->title();
  }
}

// What a player sees at the start is in their language: the captions and
// the opening texts, not the English.
TEST_P(TranslatedLayout, ShowsTheWindowInTheLanguage) {
  const testing::InLanguage language(GetParam());
  GameWindow game;
  EXPECT_NE(game.Control<QPushButton>(main_window::PunchButton)->text(), "Punch");
  EXPECT_NE(game.Control<QLabel>(main_window::MessageField)->text(),
            ToQString(kOpeningMessage.english));
  EXPECT_NE(game.window.windowTitle(), ToQString(kMainWindowLayout.caption.english));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLayout, ::testing::Values(BREVIX_LANGUAGE_LIST),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace brevix
