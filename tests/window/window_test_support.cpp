/*
 * Drives the game's window from a test and watches what comes out of it. Calls from the window for
 * dialogs and random numbers go to the script, while event pumping reaches both Qt and the script.
 * Input enters through simulated keys and clicks, and its effects arrive as the event loop turns,
 * so a test acts, lets the loop run and then checks. Callbacks meant for a dialog have to be
 * registered before the call that opens it, and accessibility events are kept only while their
 * recorder lives.
 */
#include "window/window_test_support.h"

#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "highscores/made_up_rows.h"
#include "support/scripted_trip.h"

namespace brevix::testing {

namespace {

// The script's answer; where the script has none, a failed test and `fallback`.
template <typename Answer, typename Ask>
Answer Scripted(Ask ask, Answer fallback) {
  try {
    return ask();
  } catch (const std::logic_error& unscripted) {
    // Records the failure without stopping the test, so the window code carries on with
    // `fallback`: No for a message, empty text for a prompt, 0.0 for a random number. The
    // exception ends here because Qt does not support exceptions passing through its event
    // handlers.
    ADD_FAILURE() << unscripted.what();
    return fallback;
  }
}

}  // namespace

int ScriptedWindowServices::ShowMessage(const GameWords& prompt, MessageStyle style,
                                        const GameWords& title) {
  if (real_dialogs) return qt_.ShowMessage(prompt, style, title);
  return Scripted([&] { return script.ShowMessage(prompt, style, title); }, kAnswerNo);
}

std::string ScriptedWindowServices::AskText(const GameWords& prompt, const GameWords& title,
                                            const Text& default_text) {
  if (real_dialogs) return qt_.AskText(prompt, title, default_text);
  return Scripted([&] { return script.AskText(prompt, title, default_text); }, std::string());
}

double ScriptedWindowServices::NextRandom() {
  return Scripted([&] { return script.NextRandom(); }, 0.0);
}

void ScriptedWindowServices::PumpEvents() {
  qt_.PumpEvents();
  script.PumpEvents();
}

void ScriptedWindowServices::PumpEventsFor(double seconds) {
  // Qt's events get a single pass however long the pause is; `seconds` goes to the script alone.
  qt_.PumpEvents();
  script.PumpEventsFor(seconds);
}

void PressAsDelivered(QWidget& window, const DeliveredKey& key) {
  QWindow* handle = window.windowHandle();
  // A failed assertion leaves only this function, so the calling test continues with no key sent.
  ASSERT_NE(handle, nullptr) << "the window is not shown";
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QWindowSystemInterface::handleExtendedKeyEvent(handle, type, key.key, key.modifiers,
                                                   key.key_code, key.key_symbol,
                                                   key.native_modifiers, key.text);
  }
  // A key no shortcut took goes on to the focus as the platform's queue empties.
  QWindowSystemInterface::flushWindowSystemEvents();
}

void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers) {
  // The click goes to the viewport because `visualItemRect` is in its coordinates. The row must
  // exist and be scrolled into view.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                    list->visualItemRect(list->item(row)).center());
}

InLanguage::InLanguage(const char* language)
    : languages_(QLocale(QString::fromLatin1(language)), QStringLiteral(BREVIX_TRANSLATIONS_DIR)) {
  EXPECT_TRUE(languages_.HasTranslation()) << "no translation into " << language;
  languages_.Install();
}

void GameWindow::StartAs(const std::string& name) {
  services.script.AnswerText(name);
  window.Start();
}

void GameWindow::Settle() {
  EXPECT_TRUE(Until([this] { return services.AtRest(); })) << "the game's timers never rest";
}

// Checks `done` before each turn, so a condition that already holds runs no events. It is asked
// once more for the result: if the third check succeeds, two turns have run and a fourth call
// gives the answer. `done` should therefore have no side effects.
bool Until(const std::function<bool()>& done) {
  // Far more turns than any chain of changes takes: a change wakes each
  // watcher for two ticks, and each tick is a turn.
  constexpr int kTurns = 1000;
  for (int turn = 0; turn < kTurns && !done(); ++turn) {
    QCoreApplication::processEvents();
    // `processEvents` alone leaves deferred deletions waiting, so they are delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return done();
}

namespace {
// Qt's update handler is a plain function with no context argument, so the recorder is reached
// through this pointer. It holds one recorder, so two must not overlap.
ScreenReaderEvents* listening = nullptr;
}  // namespace

ScreenReaderEvents::ScreenReaderEvents() {
  // The public API can only ask whether a screen reader listens; the switch
  // belongs to the platform, as a screen reader coming up would flip it.
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
  listening = this;
  QAccessible::installUpdateHandler(&ScreenReaderEvents::Record);
}

ScreenReaderEvents::~ScreenReaderEvents() {
  QAccessible::installUpdateHandler(nullptr);
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
  listening = nullptr;
}

void ScreenReaderEvents::Record(QAccessibleEvent* event) {
  QAccessibleInterface* source = event->accessibleInterface();
  if (listening == nullptr || source == nullptr) return;
  // Texts and role are copied now, since the event is gone after the handler returns. The object
  // pointer is not kept alive by this, so compare it rather than follow it later.
  listening->events_.push_back({event->type(), source->role(), source->text(QAccessible::Name),
                                source->text(QAccessible::Description), event->object(),
                                source->isValid()});
}

QStringList ScreenReaderEvents::Focuses() const {
  QStringList names;
  for (const Event& event : events_) {
    if (event.type == QAccessible::Focus) names << event.name;
  }
  return names;
}

QStringList ScreenReaderEvents::Notifications() const {
  QStringList names;
  for (const Event& event : events_) {
    if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) {
      names << event.name;
    }
  }
  return names;
}

void ScriptMadeUpRows(GameWindow& game) {
  for (int name = 0; name < kMadeUpRowCount; ++name) {
    // Draws are queued in the order they will be used: one per name, then the closing 0.0.
    game.services.script.QueueRandom({PersonDraw(name)});
  }
  game.services.script.QueueRandom({0.0});
}

void When(std::function<bool()> ready, std::function<void()> act) {
  // Owned by the application, so a poll whose condition never holds is still deleted with it.
  auto* poll = new QTimer(qApp);
  poll->setInterval(0);
  QObject::connect(poll, &QTimer::timeout, poll,
                   [poll, ready = std::move(ready), act = std::move(act)] {
                     if (!ready()) return;
                     // Stopped before `act`, which may run an event loop of its own in which the
                     // timer would fire again.
                     poll->stop();
                     poll->deleteLater();
                     act();
                   });
  poll->start();
}

void WhenDialogOpens(std::function<void(QWidget* dialog)> act) {
  When(
      [] {
        const QWidget* dialog = QApplication::activeModalWidget();
        return dialog != nullptr && dialog->isVisible();
      },
      [act = std::move(act)] { act(QApplication::activeModalWidget()); });
}

}  // namespace brevix::testing
