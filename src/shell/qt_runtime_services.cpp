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

void QtRuntimeServices::SwitchTimer(GameTimer timer, bool on) {
  if (on == on_[Slot(timer)]) return;
  on_[Slot(timer)] = on;
  resting_[Slot(timer)] = false;
  Apply(timer);
}

void QtRuntimeServices::BindTimer(GameTimer timer, QTimer* qt_timer,
                                  std::function<void()> on_tick) {
  timers_[Slot(timer)] = qt_timer;
  on_tick_[Slot(timer)] = std::move(on_tick);
  qt_timer->setInterval(timer_interval_ms_);
  QObject::connect(qt_timer, &QTimer::timeout, qt_timer, [this, timer] { Ticked(timer); });
  Apply(timer);
}

void QtRuntimeServices::Ticked(GameTimer timer) {
  std::uint64_t& last = revision_at_tick_[Slot(timer)];
  // Same board as at the last tick, whose handler changed nothing: this tick
  // will find nothing either, and so would every one after it. The handler
  // still runs this once; the timer rests from the next tick on.
  const bool nothing_new = last == board_revision_;
  if (nothing_new) {
    resting_[Slot(timer)] = true;
    Apply(timer);
  }
  last = board_revision_;
  on_tick_[Slot(timer)]();
  if (nothing_new && on_rest_ && AtRest()) on_rest_();
}

bool QtRuntimeServices::AtRest() const {
  for (int slot = 0; slot < kGameTimerCount; ++slot) {
    if (on_[slot] && !resting_[slot]) return false;
  }
  return true;
}

void QtRuntimeServices::BoardChanged(std::uint64_t revision) {
  board_revision_ = revision;
  for (int slot = 0; slot < kGameTimerCount; ++slot) {
    if (!resting_[slot]) continue;
    resting_[slot] = false;
    Apply(GameTimer(slot));
  }
}

void QtRuntimeServices::StartTicking() {
  ticking_ = true;
  for (int slot = 0; slot < kGameTimerCount; ++slot) Apply(GameTimer(slot));
}

void QtRuntimeServices::Apply(GameTimer timer) {
  QTimer* qt_timer = timers_[Slot(timer)];
  if (qt_timer == nullptr) return;
  const bool run = ticking_ && on_[Slot(timer)] && !resting_[Slot(timer)];
  if (run && !qt_timer->isActive()) qt_timer->start();
  if (!run) qt_timer->stop();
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
