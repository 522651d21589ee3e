#include "highscore_window/high_score_window.h"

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
#include "design/high_score_layout.h"
#include "highscores/made_up_rows.h"
#include "icons/high_score_icon.h"

namespace brevix {
namespace {

// Rows count from 1, the player's row at the top.
QLabel& NameLabel(const QWidget& window, int row) {
  return Child<QLabel>(window, kHighScoreRows[row - 1].name);
}

QLabel& ScoreLabel(const QWidget& window, int row) {
  return Child<QLabel>(window, kHighScoreRows[row - 1].score);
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
  setObjectName(ToQString(high_score_window::Window));
  setWindowTitle(Translated(kHighScoreWindowLayout.caption));
  setWindowIcon(HighScoreIcon());
  setWindowFlags(kFixedSingleBorder);
  BuildControls(*this, kHighScoreControls);
  // Each name labels its score. It also keeps a screen reader from reading
  // a long name on its own in place of the rows.
  for (int row = 1; row <= kHighScoreRowCount; ++row)
    NameLabel(*this, row).setBuddy(&ScoreLabel(*this, row));
  // "ok" is the one control that takes the focus; Esc presses it too, as in
  // any dialog, which is the window's own business.
  auto& ok = Child<QPushButton>(*this, high_score_window::OkButton);
  ok.setDefault(true);
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, &ok, &QPushButton::click);
  const TwipsRect& client = kHighScoreWindowLayout.client_on_screen;
  setFixedSize(Pixels(client.width), Pixels(client.height));
  setGeometry(QRect(QPoint(Pixels(client.left), Pixels(client.top)), size()));
}

void HighScoreWindow::WriteRow(int row, const QString& name, const QString& score) {
  NameLabel(*this, row).setText(name);
  ScoreLabel(*this, row).setText(score);
  setAccessibleDescription(RowsRead());
}

// "Ace 9500. Bob 8991. ..." from the top.
QString HighScoreWindow::RowsRead() const {
  QStringList rows;
  for (int row = 1; row <= kHighScoreRowCount; ++row) {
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
  // The window closes itself, at ok or its close control: nothing of the
  // game runs then, and it is made only as it opens, long after the main
  // window was wired.
  QObject::connect(&Child<QPushButton>(*form_, high_score_window::OkButton), &QPushButton::clicked,
                   form_, [this] { CloseHighScores(); });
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
