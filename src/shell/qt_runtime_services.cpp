#include "shell/qt_runtime_services.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "controls/qt_text.h"
#include "controls/text_field_accessible.h"
#include "core/application_title.h"

#ifdef BREVIX_SANITIZED
#include <sanitizer/lsan_interface.h>
#endif

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace brevix {

namespace {

// A dialog's title in the player's language; none gives the application's.
QString TitleOf(const GameWords& title) {
  return title.english.empty() ? ToQString(DialogTitle({})) : Translated(title);
}

// A message box sizes itself to its text and buttons each time it lays
// itself out, and would undo a plain minimum width; a strut of the title's
// width across the buttons' row is part of what it sizes itself to, and
// leaves the text and the buttons where they were.
void WidenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  auto* buttons = box.findChild<QDialogButtonBox*>();
  if (grid == nullptr || buttons == nullptr) return;
  const int index = grid->indexOf(buttons);
  if (index < 0) return;
  int row = 0, column = 0, row_span = 0, column_span = 0;
  grid->getItemPosition(index, &row, &column, &row_span, &column_span);
  grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                QSizePolicy::Minimum),
                row, 0, 1, grid->columnCount());
}

}  // namespace

int TitleBarWidth(const QString& title) {
  const QFontMetrics title_font(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  return title_font.horizontalAdvance(title) + kTitleBarAllowance;
}

int QtRuntimeServices::ShowMessage(const GameWords& prompt, MessageStyle style,
                                   const GameWords& title) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(TitleOf(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(Translated(prompt));
  switch (style) {
    case MessageStyle::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MessageStyle::Critical:
      box.setIcon(QMessageBox::Critical);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MessageStyle::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      break;
  }
  WidenForTitle(box);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return kAnswerYes;
    case QMessageBox::No:
      return kAnswerNo;
    default:
      return kAnswerOk;
  }
}

std::string QtRuntimeServices::AskText(const GameWords& prompt, const GameWords& title,
                                       const Text& default_text) {
  ReadInputDialogFieldsWhole();
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(TitleOf(title));
  dialog.setLabelText(Translated(prompt));
  dialog.setTextValue(Translated(default_text));
  // The dialog sizes itself to its contents, so its field asks for the
  // width; the dialog lays its contents out only once asked for its size.
  (void)dialog.sizeHint();
  auto* field = dialog.findChild<QLineEdit*>();
  if (field != nullptr && dialog.layout() != nullptr) {
    const QMargins margins = dialog.layout()->contentsMargins();
    field->setMinimumWidth(TitleBarWidth(dialog.windowTitle()) - margins.left() - margins.right());
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue().toStdString();
}

double QtRuntimeServices::SecondsSinceMidnight() {
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

double QtRuntimeServices::SteadySeconds() {
  using Seconds = std::chrono::duration<double>;
  return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void QtRuntimeServices::PumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtRuntimeServices::PumpEventsFor(double seconds) {
  if (seconds <= 0) {
    PumpEvents();
    return;
  }
  // A local loop ended by a single-shot timer sleeps in the event dispatcher
  // until the next event or the deadline. processEvents(WaitForMoreEvents)
  // would not: it ignores that flag once given a time limit, and spins.
  QEventLoop loop;
  const auto milliseconds = static_cast<int>(std::ceil(seconds * 1000));
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

void QtRuntimeServices::EndProgram() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  // Nothing of the game may run after this point, not even the handlers that
  // led here, so the process ends without unwinding them.
  std::fflush(nullptr);
#ifdef BREVIX_SANITIZED
  // _Exit skips the leak check that would run at a normal exit; run it here.
  __lsan_do_leak_check();
#endif
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace brevix
