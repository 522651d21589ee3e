#include "highscores/high_score_window.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <array>

#include "controls/child.h"
#include "controls/control_factory.h"
#include "controls/qt_text.h"
#include "highscores/high_score_icon.h"
#include "highscores/made_up_rows.h"

namespace brevix {
namespace {

constexpr std::string_view kCaption = "Todays high Scores";
constexpr int kClientWidthTwips = 4275;
constexpr int kClientHeightTwips = 2595;
constexpr int kClientLeftOnScreenTwips = 5040;
constexpr int kClientTopOnScreenTwips = 2100;

// The names' column, the scores' column, and the strip with "ok". Name4's
// box reaches into Name5's; Name5 is made later, so it lies on top.
constexpr std::array kControls = {
    ControlLayout{"Frame1", ControlKind::Frame, "", {60, 60, 2115, 1815}, "Name"},
    ControlLayout{"Frame2", ControlKind::Frame, "", {2220, 60, 1995, 1815}, "Score"},
    ControlLayout{"Frame3", ControlKind::Frame, "", {60, 1920, 4155, 675}, ""},
    ControlLayout{"Command1", ControlKind::Button, "Frame3", {1500, 180, 1275, 435}, "ok"},
    ControlLayout{"Name1", ControlKind::Label, "Frame1", {60, 300, 1875, 255}, "name"},
    ControlLayout{"Name2", ControlKind::Label, "Frame1", {60, 540, 1995, 255}, "name"},
    ControlLayout{"Name3", ControlKind::Label, "Frame1", {60, 780, 1995, 195}, "name"},
    ControlLayout{"Name4", ControlKind::Label, "Frame1", {60, 1020, 1995, 375}, "name"},
    ControlLayout{"Name5", ControlKind::Label, "Frame1", {60, 1260, 1995, 255}, "name"},
    ControlLayout{"Name6", ControlKind::Label, "Frame1", {60, 1500, 1995, 255}, "name"},
    ControlLayout{"score1", ControlKind::Label, "Frame2", {60, 300, 1875, 255}, "dfsd"},
    ControlLayout{"score2", ControlKind::Label, "Frame2", {60, 540, 1875, 255}, "sdf"},
    ControlLayout{"score3", ControlKind::Label, "Frame2", {60, 780, 1815, 195}, "hf"},
    ControlLayout{"score4", ControlKind::Label, "Frame2", {60, 1020, 1875, 255}, "fh"},
    ControlLayout{"score5", ControlKind::Label, "Frame2", {60, 1260, 1755, 255}, "sdf"},
    ControlLayout{"score6", ControlKind::Label, "Frame2", {60, 1500, 1875, 255}, "sdf"},
};

// Row 1 is the player's; the made-up rows follow it.
constexpr int kFirstMadeUpRow = 2;
constexpr int kRowCount = kFirstMadeUpRow - 1 + kMadeUpRowCount;

QLabel& NameLabel(const QWidget& window, int row) {
  return Child<QLabel>(window, QStringLiteral("Name%1").arg(row));
}

QLabel& ScoreLabel(const QWidget& window, int row) {
  return Child<QLabel>(window, QStringLiteral("score%1").arg(row));
}

// A screen reader presents a window that opens as a dialog by its title and
// its description; a plain window by its title alone.
QAccessibleInterface* DialogFactory(const QString& /*class_name*/, QObject* object) {
  if (auto* window = qobject_cast<HighScoreWindow*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Dialog);
  }
  return nullptr;
}

}  // namespace

HighScoreWindow::HighScoreWindow() {
  static const bool factory_installed = (QAccessible::installFactory(&DialogFactory), true);
  (void)factory_installed;
  setObjectName("Form1");
  setWindowTitle(ToQString(kCaption));
  setWindowIcon(HighScoreIcon());
  setWindowFlags(kFixedSingleBorder);
  BuildControls(*this, kControls);
  // Each name labels its score. It also keeps a screen reader from reading
  // a long name on its own in place of the rows.
  for (int row = 1; row <= kRowCount; ++row)
    NameLabel(*this, row).setBuddy(&ScoreLabel(*this, row));
  // "ok" is the one control that takes the focus; Esc presses it too.
  auto& ok = Child<QPushButton>(*this, "Command1");
  ok.setDefault(true);
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, &ok, &QPushButton::click);
  setFixedSize(Pixels(kClientWidthTwips), Pixels(kClientHeightTwips));
  setGeometry(
      QRect(QPoint(Pixels(kClientLeftOnScreenTwips), Pixels(kClientTopOnScreenTwips)), size()));
}

void HighScoreWindow::WriteRow(int row, const QString& name, const QString& score) {
  NameLabel(*this, row).setText(name);
  ScoreLabel(*this, row).setText(score);
  setAccessibleDescription(RowsRead());
}

// "Ace 9500. Bob 8991. ..." from the top.
QString HighScoreWindow::RowsRead() const {
  QStringList rows;
  for (int row = 1; row <= kRowCount; ++row) {
    rows << NameLabel(*this, row).text() + u' ' + ScoreLabel(*this, row).text() + u'.';
  }
  return rows.join(u' ');
}

void HighScoreWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit CloseRequested();
}

HighScoreBoard::~HighScoreBoard() { delete form_; }

void HighScoreBoard::ShowHighScores(std::string_view name, std::string_view score) {
  if (!form_) Load();
  form_->WriteRow(1, ToQString(name), ToQString(score));
  form_->show();
}

void HighScoreBoard::Load() {
  form_ = new HighScoreWindow;
  QObject::connect(&Child<QPushButton>(*form_, "Command1"), &QPushButton::clicked, form_,
                   [this] { CloseHighScores(); });
  QObject::connect(form_, &HighScoreWindow::CloseRequested, form_, [this] { CloseHighScores(); });
  FillMadeUpRows();
}

void HighScoreBoard::FillMadeUpRows() {
  const MadeUpRows rows = MakeUpRows(services_);
  for (int row = 0; row < kMadeUpRowCount; ++row) {
    form_->WriteRow(kFirstMadeUpRow + row, ToQString(rows.names[row]), ToQString(rows.scores[row]));
  }
}

void HighScoreBoard::CloseHighScores() {
  if (!form_) return;
  form_->hide();
  // Unloaded once the click or close that got here has been handled; from
  // now on the window counts as not loaded.
  form_->deleteLater();
  form_ = nullptr;
}

}  // namespace brevix
