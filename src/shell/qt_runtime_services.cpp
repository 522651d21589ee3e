#include "shell/qt_runtime_services.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "controls/qt_text.h"
#include "core/application_title.h"

#ifdef BREVIX_SANITIZED
#include <sanitizer/lsan_interface.h>
#endif

#include <QApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace brevix {

namespace {

// A dialog's title in the player's language; none gives the application's.
QString TitleOf(const GameWords& title) {
  return title.english.empty() ? ToQString(DialogTitle({})) : Translated(title);
}

}  // namespace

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
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(TitleOf(title));
  dialog.setLabelText(Translated(prompt));
  dialog.setTextValue(Translated(default_text));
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
