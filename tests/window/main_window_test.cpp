// The main window as the player sees it, offscreen: every control in place
// with its initial text, the menu, the tab order, the status bar, and the
// start-up sequence around the name prompt.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "controls/board_label.h"
#include "core/location_table.h"
#include "support/scripted_trip.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;

struct LookRow {
  ControlName name;
  const char* family;
  double point_size;
  bool bold;
  Qt::Alignment horizontal;
  QColor text;  // invalid: the default
  QColor back;  // invalid: the default
};

void PrintTo(const LookRow& row, std::ostream* out) { *out << row.name; }

class MainWindowLooks : public ::testing::TestWithParam<LookRow> {};

// The fonts resolve to real installed faces standing in for the designed
// ones; colours and alignment are as designed.
TEST_P(MainWindowLooks, LabelHasItsDesignedFontColoursAndAlignment) {
  const LookRow& row = GetParam();
  GameWindow game;
  auto* label = game.Control<QLabel>(row.name);
  ASSERT_NE(label, nullptr);
  const QPalette defaults = QApplication::palette(label);

  EXPECT_EQ(QFontInfo(label->font()).family(), row.family);
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), row.point_size);
  EXPECT_EQ(label->font().bold(), row.bold);
  EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, row.horizontal);
  EXPECT_TRUE(label->alignment() & Qt::AlignTop);
  EXPECT_TRUE(label->wordWrap());
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->palette().color(QPalette::WindowText),
            row.text.isValid() ? row.text : defaults.color(QPalette::WindowText));
  EXPECT_EQ(label->palette().color(QPalette::Window),
            row.back.isValid() ? row.back : defaults.color(QPalette::Window));
}

constexpr const char* kSans = "Liberation Sans";

INSTANTIATE_TEST_SUITE_P(
    Table, MainWindowLooks,
    ::testing::Values(
        LookRow{PriceCaption(Commodity::Weed), kSans, 8.25, false, Qt::AlignLeft, {}, {}},
        LookRow{PriceField(Commodity::Weed), kSans, 13.5, false, Qt::AlignHCenter, {}, {}},
        LookRow{PriceField(Commodity::Heroin), kSans, 13.5, false, Qt::AlignHCenter, {}, {}},
        LookRow{HoldingField(Commodity::Weed), kSans, 12, false, Qt::AlignHCenter, QColor(0x0000FF),
                QColor(0xC0C0C0)},
        LookRow{HoldingField(Commodity::Heroin), kSans, 12, false, Qt::AlignHCenter,
                QColor(0x0000FF), QColor(0xC0C0C0)},
        LookRow{main_window::CashSign, kSans, 13.5, false, Qt::AlignLeft, QColor(0x008000),
                QColor(0xC0C0C0)},
        LookRow{main_window::CashField, kSans, 12, true, Qt::AlignLeft, QColor(0x00C000), {}},
        LookRow{main_window::MessageField, "Comic Neue", 8.25, false, Qt::AlignLeft, {}, {}},
        LookRow{main_window::TripStageField, kSans, 8.25, false, Qt::AlignLeft, {}, {}},
        LookRow{main_window::DayField, kSans, 8.25, false, Qt::AlignLeft, {}, {}}),
    [](const auto& test) { return std::string(test.param.name.Text()); });

// Every label paints its box in its own background colour, save the stage
// line, which lets its frame show through behind its text. Each label is
// given a colour of its own, text and background alike, and the middle of
// its bottom row is read off a picture of the window.
TEST(MainWindow, EveryLabelButTheStageLineFillsItsBox) {
  GameWindow game;
  auto* client = game.Control<QWidget>(main_window::ClientArea);
  const QColor own(0xFF00FF);
  QList<QLabel*> labels;
  for (const ControlLayout& control : MainWindowControls()) {
    if (control.kind != ControlKind::Label) continue;
    auto* label = game.Control<QLabel>(control.name);
    ASSERT_NE(label, nullptr) << control.name;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, own);
    palette.setColor(QPalette::WindowText, own);
    label->setPalette(palette);
    labels.append(label);
  }
  const QImage picture = client->grab().toImage();
  for (QLabel* label : labels) {
    const QPoint spot = label->mapTo(client, QPoint(label->width() / 2, label->height() - 1));
    const QColor seen = picture.pixelColor(spot * picture.devicePixelRatio());
    const QColor frame = label->parentWidget()->palette().color(QPalette::Window);
    EXPECT_EQ(seen, label->objectName() == ToQString(main_window::TripStageField) ? frame : own)
        << label->objectName();
  }
}

// The File menu: its items in order, their shortcuts, and the two that stay
// greyed out for good.
TEST(MainWindow, FileMenuHoldsItsItemsShortcutsAndDisabledPair) {
  GameWindow game;
  auto* file = game.Control<QMenu>(main_window::FileMenu);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->title(), "File");
  EXPECT_EQ(game.window.menuBar()->actions(), QList<QAction*>{file->menuAction()});

  struct Item {
    ControlName name;
    const char* caption;
    QKeySequence shortcut;
    bool enabled;
    bool separator;
  };
  const Item expected[] = {
      {main_window::NewGameItem, "New Game...", QKeySequence("Ctrl+N"), true, false},
      {main_window::SaveGameItem, "Save Game...", QKeySequence("Ctrl+S"), false, false},
      {main_window::LoadGameItem, "Load Game...", QKeySequence("Ctrl+L"), false, false},
      {main_window::MenuSeparator, "", QKeySequence(), true, true},
      {main_window::ExitItem, "Exit", QKeySequence("Ctrl+Q"), true, false},
  };
  const QList<QAction*> items = file->actions();
  ASSERT_EQ(items.size(), std::size(expected));
  for (int i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(expected[i].caption);
    EXPECT_EQ(items[i]->objectName(), ToQString(expected[i].name));
    EXPECT_EQ(items[i]->text(), expected[i].caption);
    EXPECT_EQ(items[i]->shortcut(), expected[i].shortcut);
    EXPECT_EQ(items[i]->isEnabled(), expected[i].enabled);
    EXPECT_EQ(items[i]->isSeparator(), expected[i].separator);
  }
}

// Ctrl+N asks for a new name from anywhere in the window; Ctrl+S and Ctrl+L
// belong to the greyed items and do nothing.
TEST(MainWindow, ShortcutsRunNewGameAndTheGreyedOnesNothing) {
  GameWindow game;
  game.StartAs("Guest");
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));

  QTest::keyClick(&game.window, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(&game.window, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(game.services.script.Dialogs().size(), 1u);

  game.Board().SetCash(700);
  game.services.script.AnswerText("Second");
  QTest::keyClick(game.Control<QWidget>(main_window::PlaceList), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(game.services.script.Dialogs().size(), 2u);
  EXPECT_EQ(game.services.script.Dialogs().back().prompt, "What is your name?");
  EXPECT_EQ(game.Control<QLabel>(main_window::NamePanel)->text(), "Second");
  EXPECT_EQ(game.Control<QLabel>(main_window::CashField)->text(), "55");
}

// The keyboard visits the buttons of the goods, the two lists, then Punch
// and Shoot; frames, labels and the progress bar take no focus.
TEST(MainWindow, TabOrderRunsThroughTheDesignedControls) {
  GameWindow game;
  QStringList expected;
  for (const ControlName name : kTabOrder) expected << ToQString(name);
  QStringList order;
  QWidget* first = game.Control<QWidget>(ButtonName(BuyButton(Commodity::Weed)));
  QWidget* widget = first;
  do {
    if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != first);
  EXPECT_EQ(order, expected);
}

// StartUp leaves the ten buttons locked and the place list filled and
// enabled; the lists keep the board's order whatever Qt's locale.
TEST(MainWindow, AfterStartUpButtonsAreLockedAndPlacesListedInOrder) {
  QLocale::setDefault(QLocale::c());
  GameWindow game;
  game.StartAs("Guest");

  for (const ControlName button : kGameButtonNames) {
    EXPECT_FALSE(game.Control<QPushButton>(button)->isEnabled()) << button.Text();
  }
  auto* places = game.Control<QListWidget>(main_window::PlaceList);
  EXPECT_TRUE(places->isEnabled());
  ASSERT_EQ(places->count(), static_cast<int>(LocationTable.size()));
  EXPECT_EQ(places->item(0)->text(), "Amsterdam");
  EXPECT_EQ(places->item(3)->text(), "China");
  EXPECT_EQ(places->item(places->count() - 1)->text(), "The Bronx");
  EXPECT_EQ(places->selectedItems().size(), 0);
  QLocale::setDefault(QLocale::system());
}

// What the player picks in either list goes into the board; a pick in the
// weapons list does nothing more.
TEST(MainWindow, ReportsThePlayersPicksIntoTheBoard) {
  GameWindow game;
  game.StartAs("gBat");
  auto* weapons = game.Control<QListWidget>(main_window::WeaponList);
  auto* places = game.Control<QListWidget>(main_window::PlaceList);

  testing::ClickRow(weapons, 0);  // Bat
  EXPECT_EQ(game.Board().SelectedWeapon().English(), "Bat");

  // Each pick of a place sets off a trip: script two quick ones.
  for (int trip = 0; trip < 2; ++trip) testing::ScriptTrip(game.services.script);
  testing::ClickRow(places, 3);  // China
  EXPECT_EQ(game.Board().SelectedLocation(), "China");
  places->setFocus();
  QTest::keyClick(places, Qt::Key_Down);
  EXPECT_EQ(game.Board().SelectedLocation(), "Colombia");

  // A Ctrl+click on the chosen place keeps it chosen.
  testing::ClickRow(places, 4, Qt::ControlModifier);  // Colombia
  EXPECT_EQ(game.Board().SelectedLocation(), "Colombia");
  EXPECT_EQ(places->selectedItems().size(), 1);
  EXPECT_EQ(game.services.script.RandomLeft(), 0u);
}

// The desktop ties the windows to the game's entry by its file's name, and a
// screen reader names the application by the game's title.
TEST(MainWindow, TheApplicationIsNamedForTheDesktopAndScreenReaders) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.brevix.Brevix");
  QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(application->text(QAccessible::Name), "Brevix2");
}

// A pick the board makes, or clears, shows in its list as the player's
// would: a new game's cleared places, an arsenal's weapon.
TEST(MainWindow, ShowsThePicksTheBoardMakes) {
  GameWindow game;
  game.StartAs("x420");
  game.Settle();
  for (const ControlName name : {main_window::PlaceList, main_window::WeaponList}) {
    SCOPED_TRACE(name.Text());
    auto* list = game.Control<QListWidget>(name);
    const auto select = [&](std::optional<std::size_t> row) {
      if (name == main_window::PlaceList) {
        game.Board().SelectLocation(row);
      } else {
        game.Board().SelectWeapon(row);
      }
    };
    select(2);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->row(list->selectedItems().first()), 2);
    select(std::nullopt);
    EXPECT_TRUE(list->selectedItems().isEmpty());
  }
}

// A button acts as it is let go, not as it goes down: Space trades on its
// release, and a click dragged off the button before release does nothing.
TEST(MainWindow, ButtonsActOnReleaseAndADragOffCancels) {
  GameWindow game;
  game.StartAs("Guest");
  testing::ScriptTrip(game.services.script);
  testing::ClickRow(game.Control<QListWidget>(main_window::PlaceList), 0);  // weed at 11
  auto* buy = game.Control<QPushButton>(ButtonName(BuyButton(Commodity::Weed)));
  auto* cash = game.Control<QLabel>(main_window::CashField);
  ASSERT_EQ(cash->text(), "55");

  QTest::mousePress(buy, Qt::LeftButton);
  EXPECT_EQ(cash->text(), "55");
  QTest::mouseRelease(buy, Qt::LeftButton);
  EXPECT_EQ(cash->text(), "44");

  QTest::mousePress(buy, Qt::LeftButton);
  QTest::mouseMove(buy, QPoint(-10, -10));
  QTest::mouseRelease(buy, Qt::LeftButton, {}, QPoint(-10, -10));
  EXPECT_EQ(cash->text(), "44");

  buy->setFocus();
  QTest::keyPress(buy, Qt::Key_Space);
  EXPECT_EQ(cash->text(), "44");
  QTest::keyRelease(buy, Qt::Key_Space);
  EXPECT_EQ(cash->text(), "33");
}

// Controls that cover their whole box repaint alone, without the frame and
// window beneath them. If one of them left a pixel unpainted, the screen
// would keep a stale pixel there that a fresh paint of the window does not
// have. After each change, the screen must match a fresh paint.
TEST(MainWindow, ScreenMatchesAFreshPaintAfterEveryChange) {
  GameWindow game;
  game.StartAs("Guest");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.window));
  GameBoard& board = game.Board();
  auto* buy_acid = game.Control<QPushButton>(ButtonName(BuyButton(Commodity::Acid)));
  auto* places = game.Control<QListWidget>(main_window::PlaceList);
  const auto lock = [&](bool locked) {
    board.SetLocationListEnabled(!locked);
    for (int button = 0; button < kGameButtonCount; ++button) {
      board.SetButtonEnabled(GameButton(button), !locked);
    }
  };
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"trip starts",
       [&] {
         lock(true);
         board.SetPrice(Commodity::Heroin, 199);
         board.SetMessageLine(
             Text::AsIs("Rosa from Miami: Hey you wanna buy some weed man, its good stuff!"));
         board.SetTripProgressMaximum(10);
         board.SetStageLine(Text::AsIs("Packing...."));
       }},
      {"progress", [&] { board.SetTripProgressValue(3); }},
      {"next stage", [&] { board.SetStageLine(Text::AsIs("Going to airport")); }},
      {"last stage",
       [&] {
         board.SetStageLine(Text::AsIs("Checking in.."));
         board.SetTripProgressValue(10);
       }},
      {"arrival",
       [&] {
         board.SetTripProgressValue(0);
         board.SetDayCount(1);
         board.SetStageLine(Text::AsIs("Begin Trade"));
         lock(false);
       }},
      {"a long weapon after a short one",
       [&] {
         board.AppendWeapon(Text::AsIs("Uzi"));
         board.AppendWeapon(Text::AsIs("Gernade Launcher"));
       }},
      {"arsenal", [&] { board.SetCash(420); }},
      {"weapons scrolled down",
       [&] {
         QScrollBar* up_down =
             game.Control<QListWidget>(main_window::WeaponList)->verticalScrollBar();
         up_down->setValue(up_down->maximum());
       }},
      {"weapon chosen", [&] { board.SelectWeapon(1); }},
      {"button focused", [&] { buy_acid->setFocus(); }},
      {"button held down", [&] { QTest::mousePress(buy_acid, Qt::LeftButton); }},
      {"button let go", [&] { QTest::mouseRelease(buy_acid, Qt::LeftButton); }},
      {"place chosen",
       [&] {
         places->setFocus();
         board.SelectLocation(4);
       }},
      {"punch locked", [&] { board.SetButtonEnabled(GameButton::Punch, false); }},
  };
  const auto screen_is_fresh = [&] {
    const QImage fresh = game.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage screen = game.window.screen()
                              ->grabWindow(game.window.winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    return screen == fresh;
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change();
    // The screen catches up at the repaint the change asked for; a stale
    // pixel would stay stale.
    EXPECT_TRUE(testing::Until(screen_is_fresh));
  }
}

// Every write of the cash raises the cash field's Change event, the one the arsenal
// watcher listens to, even when the text stays the same.
TEST(MainWindow, CashLabelRaisesChangeOnEveryWrite) {
  GameWindow game;
  game.StartAs("Guest");
  auto* cash = game.Control<BoardLabel>(main_window::CashField);
  QSignalSpy changes(cash, &BoardLabel::Change);
  game.Board().SetCash(55);
  game.Board().SetCash(55);
  game.Board().SetCash(-3);
  EXPECT_EQ(changes.count(), 3);
  EXPECT_EQ(cash->text(), "-3");
}

// Each write of the board reaches the news before the display shows it, and
// the timers' gate only once it is shown. As the message line shows, the
// news has already woken the timers for it; as the cash shows, the gate has
// not yet heard of the change, which then wakes it.
TEST(MainWindow, EachWriteReachesTheNewsTheDisplayThenTheTimers) {
  GameWindow game;
  game.StartAs("Guest");
  game.Settle();
  const auto at_rest_as_shown = [&](ControlName field, const std::function<void()>& write) {
    std::optional<bool> at_rest;
    const QMetaObject::Connection shown =
        QObject::connect(game.Control<BoardLabel>(field), &BoardLabel::Change,
                         [&] { at_rest = game.services.AtRest(); });
    EXPECT_TRUE(game.services.AtRest());
    write();
    QObject::disconnect(shown);
    EXPECT_FALSE(game.services.AtRest());
    game.Settle();
    return at_rest;
  };
  EXPECT_EQ(at_rest_as_shown(main_window::MessageField,
                             [&] { game.Board().SetMessageLine(Text::AsIs("Hi")); }),
            false);
  EXPECT_EQ(at_rest_as_shown(main_window::CashField, [&] { game.Board().SetCash(60); }), true);
}

// A screen reader reads each field's live text as its name and is told
// what the field is. (A trade button tells its good's price and holding as
// it takes the focus: see the screen reader's tests.)
TEST(MainWindow, FieldsCarryAccessibleDescriptionsAndLiveNames) {
  GameWindow game;
  game.StartAs("x777");
  const std::pair<ControlName, const char*> fields[] = {
      {main_window::CashField, "Cash"},
      {PriceField(Commodity::Weed), "Weed price"},
      {HoldingField(Commodity::Acid), "Acid held"},
      {main_window::DayField, "Day"},
      {main_window::RankPanel, "Rank"},
      {main_window::NamePanel, "Player name"},
      {main_window::MessageField, "Message"},
      {main_window::PunchButton, "Punch"},
      {main_window::PlaceList, "Places to go"},
      {PriceField(Commodity::Cocaine), "Cocaine price"},
      {HoldingField(Commodity::Heroin), "Heroin held"},
      {main_window::ShootButton, "Shoot"},
  };
  for (const auto& [name, description] : fields) {
    SCOPED_TRACE(name);
    auto* control = game.Control<QWidget>(name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->accessibleDescription(), description);
    if (auto* label = qobject_cast<QLabel*>(control)) {
      EXPECT_TRUE(label->accessibleName().isEmpty());
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
      ASSERT_NE(reader, nullptr);
      EXPECT_EQ(reader->text(QAccessible::Name), label->text());
    }
  }
  EXPECT_EQ(game.Control<QLabel>(main_window::CashField)->text(), "777");

  // A good has one name for a screen reader, its frame's included; the
  // captions keep the game's own spelling.
  const std::tuple<ControlName, const char*, const char*> frames[] = {
      {GoodsFrame(Commodity::Weed), "Weed", "Weed"},
      {GoodsFrame(Commodity::Cocaine), "Cocain", "Cocaine"},
      {GoodsFrame(Commodity::Heroin), "Herion", "Heroin"},
  };
  for (const auto& [name, caption, spoken] : frames) {
    auto* frame = game.Control<QGroupBox>(name);
    EXPECT_EQ(frame->title(), caption);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frame)->text(QAccessible::Name), spoken);
  }
}

// The first tick of any timer comes only after StartUp's name prompt has
// been answered and StartUp has returned, even though the prompt runs an
// event loop of its own while the timers are already switched on: while it
// is open, no timer is even running.
TEST(MainWindow, NoTimerTicksBeforeTheNamePromptIsAnswered) {
  QtRuntimeServices services;
  MainWindow window(services);
  std::vector<QTimer*> timers;
  std::vector<std::unique_ptr<QSignalSpy>> ticks;
  for (const ControlName name : kGameTimerNames) {
    timers.push_back(testing::Find<QTimer>(window, name));
    ticks.push_back(std::make_unique<QSignalSpy>(timers.back(), &QTimer::timeout));
  }

  int running_while_asking = -1;
  qsizetype ticks_while_asking = -1;
  testing::WhenDialogOpens([&](QWidget* prompt) {
    running_while_asking = int(std::count_if(timers.begin(), timers.end(),
                                             [](QTimer* timer) { return timer->isActive(); }));
    ticks_while_asking = ticks[0]->count() + ticks[1]->count() + ticks[2]->count();
    qobject_cast<QDialog*>(prompt)->accept();
  });
  window.Start();

  EXPECT_EQ(running_while_asking, 0);
  EXPECT_EQ(ticks_while_asking, 0);
  for (const auto& spy : ticks) EXPECT_TRUE(QTest::qWaitFor([&] { return spy->count() > 0; }));
}

// Whatever the player types shows exactly as typed, as plain text, in the
// name panel or as a weapon; a name of 100,000 characters is drawn without
// holding the game up.
TEST(MainWindow, ShowsTypedNamesExactlyAsTyped) {
  const std::string huge(100000, 'W');
  struct Typed {
    std::string name;
    QString name_panel;  // what the panel shows
    QString weapon;      // the weapon the "g" code adds, if any
  };
  const Typed names[] = {
      {"<b>hi</b> &amp; &", "<b>hi</b> &amp; &", {}},
      {"<b>hi</b>&amp;", "<b>hi</b>&amp;", {}},
      {"Bob\nSmith\r\n", "Bob\nSmith\r\n", {}},
      {std::string("a\0b\x01", 4), QStringView(u"a\0b\x01", 4).toString(), {}},
      {"\xc3\x85ngstr\xc3\xb6m \xe5\x90\x8d", QString::fromUtf16(u"\u00c5ngstr\u00f6m \u540d"), {}},
      {huge, QString(100000, u'W'), {}},
      {"g" + huge, "Cheater!", QString(100000, u'W')},
      {"g<i>Bat</i>", "Cheater!", "<i>Bat</i>"},
      {"g<i>Uzi</i>\n", "Cheater!", "<i>Uzi</i>\n"},
  };
  GameWindow game;
  game.StartAs("Guest");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.window));
  auto* name = game.Control<QLabel>(main_window::NamePanel);
  auto* weapons = game.Control<QListWidget>(main_window::WeaponList);
  EXPECT_EQ(name->textFormat(), Qt::PlainText);
  for (const auto& [typed, name_panel, weapon] : names) {
    SCOPED_TRACE(typed.substr(0, 20));
    const int weapons_before = weapons->count();
    game.services.script.AnswerText(typed);
    game.Control<QAction>(main_window::NewGameItem)->trigger();
    game.window.repaint();
    EXPECT_EQ(name->text(), name_panel);
    if (weapon.isNull()) {
      EXPECT_EQ(weapons->count(), weapons_before);
    } else {
      ASSERT_EQ(weapons->count(), weapons_before + 1);
      EXPECT_EQ(weapons->item(weapons_before)->text(), weapon);
    }
  }
}

}  // namespace
}  // namespace brevix
