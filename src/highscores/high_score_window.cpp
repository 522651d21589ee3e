#include "highscores/high_score_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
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

}  // namespace

HighScoreWindow::HighScoreWindow() {
  setObjectName("Form1");
  setWindowTitle(ToQString(kCaption));
  setWindowIcon(HighScoreIcon());
  setWindowFlags(kFixedSingleBorder);
  BuildControls(*this, kControls);
  // "ok" is the one control that takes the focus; Esc presses it too.
  auto& ok = Child<QPushButton>(*this, "Command1");
  ok.setDefault(true);
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, &ok, &QPushButton::click);
  setFixedSize(Pixels(kClientWidthTwips), Pixels(kClientHeightTwips));
  setGeometry(
      QRect(QPoint(Pixels(kClientLeftOnScreenTwips), Pixels(kClientTopOnScreenTwips)), size()));
}

void HighScoreWindow::WriteRow(int row, const QString& name, const QString& score) {
  Child<QLabel>(*this, QStringLiteral("Name%1").arg(row)).setText(name);
  Child<QLabel>(*this, QStringLiteral("score%1").arg(row)).setText(score);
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
    form_->WriteRow(row + 2, ToQString(rows.names[row]), ToQString(rows.scores[row]));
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
