// The runtime services on Qt: real message and input boxes, clocks, the
// event pump and the timers' gate.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTime>
#include <QTimer>

#include "shell/qt_runtime_services.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::WhenDialogOpens;

struct MessageRow {
  const char* label;
  MessageStyle style;
  const char* title;
  const char* shown_title;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton pressed;
  int answer;
};

void PrintTo(const MessageRow& row, std::ostream* out) { *out << row.label; }

class MessageBoxes : public ::testing::TestWithParam<MessageRow> {};

// Each style shows its buttons and icon; Yes answers 6, and a box given no
// title carries the application's.
TEST_P(MessageBoxes, ShowTheirStyleAndReportTheButtonPressed) {
  const MessageRow& row = GetParam();
  QtRuntimeServices services;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  WhenDialogOpens([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    box->button(row.pressed)->click();
  });

  const int answer = services.ShowMessage("You need more money!", row.style, row.title);

  EXPECT_EQ(answer, row.answer);
  EXPECT_EQ(title, row.shown_title);
  EXPECT_EQ(text, "You need more money!");
  EXPECT_EQ(icon, row.icon);
  EXPECT_EQ(buttons, row.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxes,
    ::testing::Values(
        MessageRow{"OkWithoutTitle", MessageStyle::Ok, "", "Brevix2", QMessageBox::NoIcon,
                   QMessageBox::Ok, QMessageBox::Ok, kAnswerOk},
        MessageRow{"CriticalWithTitle", MessageStyle::Critical, "Error!", "Error!",
                   QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, kAnswerOk},
        MessageRow{"YesNoAnsweredYes", MessageStyle::YesNo, "Congradulations!",
                   "Congradulations!", QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes, kAnswerYes},
        MessageRow{"YesNoAnsweredNo", MessageStyle::YesNo, "Congradulations!",
                   "Congradulations!", QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No, kAnswerNo}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(MessageBoxes, ShowMarkupAsTypedText) {
  QtRuntimeServices services;
  Qt::TextFormat format = Qt::AutoText;
  WhenDialogOpens([&](QWidget* dialog) {
    format = qobject_cast<QMessageBox*>(dialog)->textFormat();
    qobject_cast<QMessageBox*>(dialog)->accept();
  });
  services.ShowMessage("<b>bold</b>", MessageStyle::Ok, {});
  EXPECT_EQ(format, Qt::PlainText);
}

// The field starts with the default; OK returns what is in it as typed,
// blanks included, and Cancel returns nothing whatever was typed.
TEST(InputBox, StartsWithTheDefaultAndReturnsTheTextOnOkOnly) {
  QtRuntimeServices services;
  QString title, prompt, shown_default;
  WhenDialogOpens([&](QWidget* dialog) {
    auto* input = qobject_cast<QInputDialog*>(dialog);
    ASSERT_NE(input, nullptr);
    title = input->windowTitle();
    prompt = input->labelText();
    shown_default = input->findChild<QLineEdit*>()->text();
    input->findChild<QLineEdit*>()->setText("  Ringo  ");
    input->accept();
  });
  EXPECT_EQ(services.AskText("What is your name?", "Name?", "Guest"), "  Ringo  ");
  EXPECT_EQ(title, "Name?");
  EXPECT_EQ(prompt, "What is your name?");
  EXPECT_EQ(shown_default, "Guest");

  WhenDialogOpens([](QWidget* dialog) {
    auto* input = qobject_cast<QInputDialog*>(dialog);
    input->findChild<QLineEdit*>()->setText("typed, then cancelled");
    input->reject();
  });
  EXPECT_EQ(services.AskText("What is your name?", "Name?", "Guest"), "");
}

TEST(Clocks, TellTheTimeOfDayAndSteadyElapsedTime) {
  QtRuntimeServices services;
  const double time_of_day = services.SecondsSinceMidnight();
  const double expected = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
  EXPECT_GE(time_of_day, 0);
  EXPECT_LT(time_of_day, 24 * 3600);
  EXPECT_NEAR(time_of_day, expected, 1.0);

  const double before = services.SteadySeconds();
  QTest::qSleep(20);
  const double after = services.SteadySeconds();
  EXPECT_GE(after - before, 0.019);
}

// PumpEvents runs what is waiting and returns; PumpEventsFor keeps
// dispatching until its time is up.
TEST(EventPump, DispatchesWaitingEventsAndWaitsOutItsTime) {
  QtRuntimeServices services;
  bool ran = false;
  QMetaObject::invokeMethod(qApp, [&] { ran = true; }, Qt::QueuedConnection);
  services.PumpEvents();
  EXPECT_TRUE(ran);

  int late_events = 0;
  QTimer::singleShot(30, qApp, [&] { ++late_events; });
  const double start = services.SteadySeconds();
  services.PumpEventsFor(0.1);
  EXPECT_GE(services.SteadySeconds() - start, 0.1);
  EXPECT_EQ(late_events, 1);
}

// Timers that are switched on stay still until ticking is allowed.
TEST(Timers, TickOnlyOnceAllowedAndWhileSwitchedOn) {
  QtRuntimeServices services;
  QTimer timer;
  int ticks = 0;
  services.BindTimer(GameTimer::Timer2, &timer, [&] { ++ticks; });
  services.SwitchTimer(GameTimer::Timer2, true);
  QTest::qWait(20);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(services.TimerIsOn(GameTimer::Timer2));
  EXPECT_EQ(timer.interval(), 1);

  services.StartTicking();
  QTest::qWait(20);
  EXPECT_GT(ticks, 0);

  services.SwitchTimer(GameTimer::Timer2, false);
  const int ticks_when_off = ticks;
  QTest::qWait(20);
  EXPECT_EQ(ticks, ticks_when_off);
  EXPECT_FALSE(services.TimerIsOn(GameTimer::Timer2));
}

TEST(EndProgramDeathTest, EndsWithStatusZero) {
  EXPECT_EXIT(
      {
        QtRuntimeServices services;
        services.EndProgram();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace brevix
