// The runtime services on Qt: real message and input boxes, clocks, the
// event pump and the timers' gate.

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <ctime>
#include <set>
#include <string_view>

#include "shell/qt_runtime_services.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::WhenDialogOpens;

struct MessageRow {
  const char* label;
  MessageStyle style;
  GameWords title;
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

  const int answer = services.ShowMessage(AsWritten("You need more money!"), row.style, row.title);

  EXPECT_EQ(answer, row.answer);
  EXPECT_EQ(title, row.shown_title);
  EXPECT_EQ(text, "You need more money!");
  EXPECT_EQ(icon, row.icon);
  EXPECT_EQ(buttons, row.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxes,
    ::testing::Values(
        MessageRow{"OkWithoutTitle",
                   MessageStyle::Ok,
                   {},
                   "Brevix2",
                   QMessageBox::NoIcon,
                   QMessageBox::Ok,
                   QMessageBox::Ok,
                   kAnswerOk},
        MessageRow{"CriticalWithTitle", MessageStyle::Critical, AsWritten("Error!"), "Error!",
                   QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, kAnswerOk},
        MessageRow{"YesNoAnsweredYes", MessageStyle::YesNo, AsWritten("Congradulations!"),
                   "Congradulations!", QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes, kAnswerYes},
        MessageRow{"YesNoAnsweredNo", MessageStyle::YesNo, AsWritten("Congradulations!"),
                   "Congradulations!", QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No, kAnswerNo}),
    [](const auto& test) { return std::string(test.param.label); });

// The order the player's desktop sets a box's buttons in. GNOME's and the
// Mac's put No before Yes, where a box without a default button of its own
// starts with the focus, so that Enter would answer No.
class ButtonLayoutStyle : public QProxyStyle {
 public:
  explicit ButtonLayoutStyle(QDialogButtonBox::ButtonLayout layout)
      : QProxyStyle(QApplication::style()->name()), layout_(layout) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_DialogButtonLayout) return layout_;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

 private:
  QDialogButtonBox::ButtonLayout layout_;
};

// From the keyboard, Enter answers what the box asks for and Esc backs out,
// in every desktop's order of the buttons: the win box's Enter puts the
// player's name on the high scores.
TEST(MessageBoxes, EnterAnswersYesOrOkAndEscNoOrOk) {
  const struct {
    MessageStyle style;
    Qt::Key key;
    int answer;
  } cases[] = {
      {MessageStyle::YesNo, Qt::Key_Return, kAnswerYes},
      {MessageStyle::YesNo, Qt::Key_Enter, kAnswerYes},
      {MessageStyle::YesNo, Qt::Key_Escape, kAnswerNo},
      {MessageStyle::Ok, Qt::Key_Return, kAnswerOk},
      {MessageStyle::Critical, Qt::Key_Escape, kAnswerOk},
  };
  QtRuntimeServices services;
  const QString style = QApplication::style()->name();
  for (const auto layout : {QDialogButtonBox::WinLayout, QDialogButtonBox::MacLayout,
                            QDialogButtonBox::KdeLayout, QDialogButtonBox::GnomeLayout}) {
    QApplication::setStyle(new ButtonLayoutStyle(layout));
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "button layout " << layout << ", style " << static_cast<int>(c.style)
                   << ", key 0x" << std::hex << c.key);
      // The key goes where the player's would: to the box's focus, once the
      // box is the active window and has given it to one of its buttons.
      testing::When(
          [] {
            const QWidget* box = QApplication::activeModalWidget();
            return box != nullptr && box->isActiveWindow() &&
                   QApplication::focusWidget() != nullptr;
          },
          [&] { QTest::keyClick(QApplication::focusWidget(), c.key); });
      EXPECT_EQ(services.ShowMessage(AsWritten("Sure?"), c.style, {}), c.answer);
    }
  }
  QApplication::setStyle(style);
}

// A box that read its text as rich text would show a typed <b>name</b> in bold, not as typed.
TEST(MessageBoxes, ShowMarkupAsTypedText) {
  QtRuntimeServices services;
  Qt::TextFormat format = Qt::AutoText;
  WhenDialogOpens([&](QWidget* dialog) {
    format = qobject_cast<QMessageBox*>(dialog)->textFormat();
    qobject_cast<QMessageBox*>(dialog)->accept();
  });
  services.ShowMessage(AsWritten("<b>bold</b>"), MessageStyle::Ok, {});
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
  EXPECT_EQ(
      services.AskText(AsWritten("What is your name?"), AsWritten("Name?"), Text::AsIs("Guest")),
      "  Ringo  ");
  EXPECT_EQ(title, "Name?");
  EXPECT_EQ(prompt, "What is your name?");
  EXPECT_EQ(shown_default, "Guest");

  WhenDialogOpens([](QWidget* dialog) {
    auto* input = qobject_cast<QInputDialog*>(dialog);
    input->findChild<QLineEdit*>()->setText("typed, then cancelled");
    input->reject();
  });
  EXPECT_EQ(
      services.AskText(AsWritten("What is your name?"), AsWritten("Name?"), Text::AsIs("Guest")),
      "");
}

// Under a title longer than its contents, the input box is as wide as the
// title bar needs, and no wider.
TEST(InputBox, IsAsWideAsALongTitleNeeds) {
  QtRuntimeServices services;
  const QString title = "A title far longer than the prompt and the name in the field";
  int width = 0;
  WhenDialogOpens([&](QWidget* dialog) {
    width = dialog->width();
    qobject_cast<QInputDialog*>(dialog)->reject();
  });
  services.AskText(AsWritten("Name?"), AsWritten(title.toStdString()), Text::AsIs(""));
  EXPECT_EQ(width, TitleBarWidth(title));
}

// The real random source draws numbers in [0, 1) that vary, whatever it
// was seeded with.
TEST(RandomNumbers, VaryWithinZeroToOne) {
  QtRuntimeServices services;
  services.Reseed(12345.0);
  std::set<double> drawn;
  for (int draw = 0; draw < 20; ++draw) {
    const double number = services.NextRandom();
    EXPECT_GE(number, 0.0);
    EXPECT_LT(number, 1.0);
    drawn.insert(number);
  }
  EXPECT_GT(drawn.size(), 15u);
}

// Both clocks move on with real time, the time of day to the millisecond
// (it seeds the random source, so whole seconds would repeat seeds); the
// time of day stays within one day.
TEST(Clocks, BothMoveOnWithRealTimeTheTimeOfDayWithinADay) {
  constexpr double kSecondsPerDay = 24 * 3600;
  constexpr double kMillisecond = 0.001;
  QtRuntimeServices services;
  // Each reading of the time of day is bracketed by two of the steady clock,
  // so however the test is held up, the time of day must have moved on by
  // no less than the inner and no more than the outer span.
  const double steady_first = services.SteadySeconds();
  const double day_before = services.SecondsSinceMidnight();
  const double steady_second = services.SteadySeconds();
  QTest::qSleep(25);
  // The local time of day, to the nanosecond, as the C library tells it.
  const auto told_by_the_c_library = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
           static_cast<double>(now.tv_nsec) / 1e9;
  };
  const double steady_third = services.SteadySeconds();
  const double told_before = told_by_the_c_library();
  const double day_after = services.SecondsSinceMidnight();
  const double told_after = told_by_the_c_library();
  const double steady_last = services.SteadySeconds();

  // Read between two readings of the C library's, to the millisecond it is
  // cut to, at any hour: a clock a thousandth fast or slow is a second out
  // by a quarter past midnight. Across midnight the two readings bracket
  // nothing.
  if (told_before <= told_after) {
    EXPECT_GE(day_after, told_before - kMillisecond);
    EXPECT_LE(day_after, told_after + kMillisecond);
  }
  for (const double time_of_day : {day_before, day_after}) {
    EXPECT_GE(time_of_day, 0);
    EXPECT_LT(time_of_day, kSecondsPerDay);
  }
  double day_passed = day_after - day_before;
  if (day_passed < 0) day_passed += kSecondsPerDay;  // midnight came between
  EXPECT_GE(steady_third - steady_second, 0.025);
  EXPECT_GE(day_passed, steady_third - steady_second - kMillisecond);
  EXPECT_LE(day_passed, steady_last - steady_first + kMillisecond);
}

// PumpEvents runs what is waiting and returns; PumpEventsFor keeps
// dispatching until its time is up.
TEST(EventPump, DispatchesWaitingEventsAndWaitsOutItsTime) {
  QtRuntimeServices services;
  bool ran = false;
  QMetaObject::invokeMethod(
      qApp, [&] { ran = true; }, Qt::QueuedConnection);
  services.PumpEvents();
  EXPECT_TRUE(ran);
  // The player's own keys too, as the window system sends them, and with no
  // time to wait: a key pressed while a trip runs is handled then, by what
  // it is pressed on then, not after the trip.
  QLineEdit field;
  field.show();
  field.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
  for (const char* typed : {"a", "b"}) {
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        field.windowHandle(), QEvent::KeyPress, Qt::Key_A, {}, QString::fromLatin1(typed));
    if (typed == std::string_view("a")) {
      services.PumpEvents();
    } else {
      services.PumpEventsFor(0);
    }
  }
  EXPECT_EQ(field.text(), "ab");

  int late_events = 0;
  QTimer::singleShot(10, qApp, [&] { ++late_events; });
  const double start = services.SteadySeconds();
  services.PumpEventsFor(0.03);
  EXPECT_GE(services.SteadySeconds() - start, 0.03);
  EXPECT_EQ(late_events, 1);
}

// Timers that are switched on stay still until ticking is allowed, tick
// while on, and stop when switched off. The game asks for a tick every
// millisecond; here they tick at every turn of the event loop, and a board
// that changes at every tick keeps them from resting.
TEST(Timers, TickOnlyOnceAllowedAndWhileSwitchedOn) {
  {
    TimerGate gate;
    QTimer timer;
    gate.Bind(GameTimer::Shoot, timer, [] {});
    EXPECT_EQ(timer.interval(), 1);
  }
  TimerGate gate(0);
  QTimer timer;
  int ticks = 0;
  gate.Bind(GameTimer::Shoot, timer, [&] {
    ++ticks;
    gate.BoardChanged(static_cast<std::uint64_t>(ticks));
  });
  gate.Switch(GameTimer::Shoot, true);
  QCoreApplication::processEvents();
  EXPECT_FALSE(timer.isActive());
  EXPECT_EQ(ticks, 0);

  gate.StartTicking();
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  EXPECT_GE(ticks, 3);

  gate.Switch(GameTimer::Shoot, false);
  const int ticks_when_off = ticks;
  for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
  EXPECT_FALSE(timer.isActive());
  EXPECT_EQ(ticks, ticks_when_off);
}

// An end by abort or with a failure status would tell the desktop that File > Exit crashed.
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
