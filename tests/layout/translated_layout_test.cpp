// The windows in each of the game's other languages: every caption, and
// every value a field can come to hold in play, fits its designed box at
// 96 DPI with the game's fonts, as the English ones do. The layout stays as
// designed; the translations are made to fit it. These run at scale 1 and at
// QT_SCALE_FACTOR=2, as all the layout tests do.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/qt_text.h"
#include "core/start_up.h"
#include "core/watchers.h"
#include "highscore_window/high_score_window.h"
#include "shell/qt_runtime_services.h"
#include "travel/trip.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;
using testing::WhenDialogOpens;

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

// The part of `label` its text covers runs under no opaque control drawn
// over it: a caption next to a value's box would lose its last letters
// there while still fitting its own box.
bool ShowsWholeBesideItsSiblings(const QLabel& label) {
  const QWidget* parent = label.parentWidget();
  if (parent == nullptr) return true;
  const QFontMetrics metrics(label.font());
  const QSize extent(metrics.horizontalAdvance(label.text()), metrics.height());
  const QRect text =
      QStyle::alignedRect(label.layoutDirection(), label.alignment(), extent, label.geometry());
  bool above = false;
  for (const QObject* child : parent->children()) {
    if (child == &label) {
      above = true;
      continue;
    }
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (!above || sibling == nullptr || sibling->isHidden() || !sibling->autoFillBackground()) {
      continue;
    }
    if (sibling->geometry().intersects(text)) return false;
  }
  return true;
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

  for (const ControlLayout& control : MainWindowControls()) {
    if (control.kind != ControlKind::Label || control.name == main_window::MessageField) continue;
    const QLabel* label = game.Control<QLabel>(control.name);
    ASSERT_NE(label, nullptr) << control.name;
    EXPECT_TRUE(FitsOnOneLine(*label, label->text(), 0))
        << label->objectName() << " " << label->text();
    EXPECT_TRUE(ShowsWholeBesideItsSiblings(*label))
        << label->objectName() << " " << label->text() << " runs under its neighbour";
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

// English as written, or a shipped language for as long as this lives.
class SpeakingLanguage {
 public:
  explicit SpeakingLanguage(const std::string& language) {
    if (language != kEnglish) in_language_.emplace(language.c_str());
  }
  static constexpr const char* kEnglish = "en";

 private:
  std::optional<testing::InLanguage> in_language_;
};

class DialogsInEveryLanguage : public ::testing::TestWithParam<const char*> {};

// Every message box and name box the game shows, with its title.
struct DialogRow {
  GameWords prompt;
  std::optional<MessageStyle> style;  // none: a box asking for a name
  GameWords title;
};
const DialogRow kDialogs[] = {
    {Words("Market", "You need more money!"), MessageStyle::Critical, Words("Market", "Error!")},
    {Words("Market", "You dont have any more!"), MessageStyle::Ok, {}},
    {Words("Shoot", "You need to pick a gun!!"), MessageStyle::Ok, {}},
    {Words("Watchers", "You win!! Would you like to enter your name into the high score?"),
     MessageStyle::YesNo, Words("Watchers", "Congradulations!")},
    {Words("StartUp", "What is your name?"), std::nullopt, Words("StartUp", "Name?")},
    {Words("Watchers", "Enter your name for the new high score!"), std::nullopt,
     Words("Watchers", "High Score!!!")},
};

// A box narrower than its title leaves the window manager room for a
// letter or two of it beside its buttons ("B..." for "Brevix2"); the box
// is as wide as the title bar needs, and its text and buttons still show
// whole within it.
TEST_P(DialogsInEveryLanguage, AreWideEnoughForTheirTitleAndShowTheirTextAndButtons) {
  const SpeakingLanguage language(GetParam());
  const QFontMetrics title_font(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  QtRuntimeServices services;
  for (const DialogRow& row : kDialogs) {
    const QString text = Translated(row.prompt);
    SCOPED_TRACE(text.toStdString());
    QString title;
    int width = 0;
    bool opened = false;
    WhenDialogOpens([&](QWidget* dialog) {
      opened = true;
      title = dialog->windowTitle();
      width = dialog->width();
      for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        EXPECT_TRUE(FitsOnOneLine(*button, button->text(), 4)) << button->text();
        EXPECT_TRUE(dialog->rect().contains(
            button->geometry().translated(button->parentWidget()->mapTo(dialog, QPoint(0, 0)))))
            << button->text();
      }
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        EXPECT_EQ(box->text(), text);
        const QLabel& label = *box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        EXPECT_TRUE(label.wordWrap() ? FitsWrapped(label, text) : FitsOnOneLine(label, text, 0))
            << label.width();
      } else {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        EXPECT_NE(input, nullptr);
        if (input != nullptr) {
          EXPECT_EQ(input->labelText(), text);
        }
      }
      qobject_cast<QDialog*>(dialog)->reject();
    });
    if (row.style) {
      services.ShowMessage(row.prompt, *row.style, row.title);
    } else {
      services.AskText(row.prompt, row.title, Text::AsIs("Guest"));
    }
    ASSERT_TRUE(opened);
    EXPECT_GE(width, title_font.horizontalAdvance(title) + kTitleBarAllowance)
        << title.toStdString() << " in a box " << width << " px wide";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogsInEveryLanguage,
                         ::testing::Values(SpeakingLanguage::kEnglish, BREVIX_LANGUAGE_LIST),
                         [](const auto& test) { return std::string(test.param); });

// The names the weapons list cuts short with "...", with every weapon of
// the game in it and so its up-down bar showing.
std::set<QString> WeaponsCutShort() {
  GameWindow game;
  game.StartAs("Guest");
  game.Settle();
  std::vector<GameWords> weapons(ArsenalWeapons.begin(), ArsenalWeapons.end());
  for (const char* english : {"9 Millimeter", "Uzi", "Bleach Gun", "Tech-9"}) {
    weapons.push_back(Words("Weapons", english));
  }
  for (const GameWords& weapon : weapons) game.Board().AppendWeapon(weapon);
  QListWidget& list = *game.Control<QListWidget>(main_window::WeaponList);
  list.show();
  QApplication::processEvents();
  EXPECT_TRUE(list.verticalScrollBar()->isVisible());

  std::set<QString> cut;
  const QFontMetrics metrics(list.font());
  // The style draws an entry's text inside a margin on either side.
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  for (int row = 0; row < list.count(); ++row) {
    QStyleOptionViewItem option;
    option.initFrom(list.viewport());
    option.rect = list.visualItemRect(list.item(row));
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = list.item(row)->text();
    option.font = list.font();
    option.widget = &list;
    const QRect text_box =
        list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list);
    if (metrics.horizontalAdvance(option.text) > text_box.width() - 2 * margin) {
      cut.insert(option.text);
    }
  }
  EXPECT_EQ(list.count(), static_cast<int>(weapons.size()));
  return cut;
}

// A translated weapon shows whole; only English's own "Gernade Launcher",
// longer than the list for the game's spelling of it, ends in "...".
TEST_P(DialogsInEveryLanguage, WeaponsListShowsEveryWeaponWhole) {
  const std::string language = GetParam();
  const SpeakingLanguage speaking(language);
  const std::set<QString> expected = language == SpeakingLanguage::kEnglish
                                         ? std::set<QString>{"Gernade Launcher"}
                                         : std::set<QString>{};
  EXPECT_EQ(WeaponsCutShort(), expected);
}

}  // namespace
}  // namespace brevix
