// What a screen reader is told, and where the keyboard focus goes, in the
// real window: the accessibility events are caught as Qt hands them to a
// screen reader, and the focus is read off the application, so no screen
// reader has to run.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "controls/announcer.h"
#include "controls/frame.h"
#include "controls/text_field_accessible.h"
#include "design/high_score_layout.h"
#include "design/move_keys.h"
#include "highscore_window/high_score_window.h"
#include "shell/move_keys.h"
#include "support/heard_lines.h"
#include "support/scripted_trip.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::ArsenalHeard;
using testing::GameWindow;
using testing::ScreenReaderEvents;
using testing::Spoken;

// A key as the keyboard sends it: to whatever has the focus.
void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

constexpr const char* kDayAndCash = "Day 0. Cash 55.";
constexpr const char* kWelcome =
    "Choose a place to goto on the left then choose to buy or sell any of your shit or atempt to "
    "harm them.";
// What the player acts on, then who they met and what was said; a trip with
// no pause to say it in, as here, says its new day after them.
const QString kAmsterdamArrival = "Amsterdam " + testing::LowestPricesHeard() + ".";
const QString kMetBob =
    QString::fromStdString("Bob from Amsterdam: " + testing::Remark(0)) + " Day 1.";
const QString kWeed = Spoken(Commodity::Weed);

// Amsterdam, "Bob", remark 0, the lowest prices, no pauses.
void TravelToAmsterdam(GameWindow& game) {
  testing::ScriptTrip(game.services.script);
  auto* places = game.Control<QListWidget>(main_window::PlaceList);
  places->setFocus();
  QTest::keyClick(places, Qt::Key_Down);
}

// A game begun and settled, its welcome said, in the active window.
void Begin(GameWindow& game, const std::string& player) {
  game.StartAs(player);
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  game.Settle();
}

// Each line goes to a notification of its own, which a screen reader
// speaks when it is shown: found by the factory although no widget, named
// by its sentences, silent when it has nothing to say, and hanging from the
// status bar, so that a screen reader says it without calling it a
// notification.
TEST(Announcer, SaysEachLineAsANotificationOfTheStatusBar) {
  ScreenReaderEvents heard;
  QWidget window;
  QStatusBar bar(&window);
  Announcer announcer(&bar);
  announcer.Say({"Cash 44", "Day 2!"});
  announcer.Say({"Weed 11"});
  announcer.Say({});

  EXPECT_EQ(heard.Notifications(), (QStringList{"Cash 44. Day 2!", "Weed 11."}));
  ASSERT_EQ(heard.All().size(), 2u);
  // Two lines in a row, two notifications: a screen reader reading the first
  // late still reads its own line.
  EXPECT_NE(heard.All()[0].object, heard.All()[1].object);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(heard.All()[0].object);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->text(QAccessible::Name), "Cash 44. Day 2!");
  EXPECT_EQ(reader->role(), QAccessible::Notification);
  EXPECT_EQ(reader->childCount(), 0);
  EXPECT_TRUE(reader->state().invisible);
  EXPECT_EQ(reader->parent()->object(), &bar);
  EXPECT_EQ(reader->parent()->role(), QAccessible::StatusBar);

  // Four lines in a row, each its own notification; the fifth takes the
  // first's, long said by then.
  for (const char* line : {"One", "Two", "Three"}) announcer.Say({line});
  ASSERT_EQ(heard.All().size(), 5u);
  std::set<QObject*> shown;
  for (std::size_t event = 1; event < 5; ++event) shown.insert(heard.All()[event].object);
  EXPECT_EQ(shown.size(), 4u);
  announcer.Say({"Four"});
  ASSERT_EQ(heard.All().size(), 6u);
  EXPECT_EQ(heard.All()[5].object, heard.All()[1].object);
}

struct SpokenCase {
  const char* name;
  const char* player;
  std::function<void(GameWindow&)> play;
  QStringList heard;
};

void PrintTo(const SpokenCase& row, std::ostream* out) { *out << row.name; }

class SpokenChanges : public ::testing::TestWithParam<SpokenCase> {};

// Each change the player should hear is said once, when what it set off has
// settled: an arrival's prices first and alone, everything else in one line;
// what did not change, and what the player pressed, is not said.
TEST_P(SpokenChanges, AreSaidOnceWhatToActOnFirst) {
  const SpokenCase& row = GetParam();
  GameWindow game;
  Begin(game, row.player);
  ScreenReaderEvents heard;
  row.play(game);
  game.Settle();
  EXPECT_EQ(heard.Notifications(), row.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpokenChanges,
    ::testing::Values(
        SpokenCase{"Arrival", "Guest", TravelToAmsterdam, {kAmsterdamArrival, kMetBob}},
        SpokenCase{"Buy",
                   "Guest",
                   [](GameWindow& game) {
                     TravelToAmsterdam(game);
                     game.Settle();
                     game.Control<QPushButton>(ButtonName(BuyButton(Commodity::Weed)))
                         ->click();  // weed at 11
                   },
                   {kAmsterdamArrival, kMetBob, "Cash 44. " + kWeed + " held 1."}},
        SpokenCase{"RefusedSale",
                   "Guest",
                   [](GameWindow& game) {
                     TravelToAmsterdam(game);
                     game.Control<QPushButton>(ButtonName(SellButton(Commodity::Acid)))
                         ->click();  // no acid held
                   },
                   {kAmsterdamArrival, kMetBob}},
        SpokenCase{
            "PunchForMoney",
            "Guest",
            [](GameWindow& game) {
              TravelToAmsterdam(game);
              game.Settle();
              game.services.script.QueueRandom({testing::PunchDraw(5)});
              game.Control<QPushButton>(main_window::PunchButton)->click();
            },
            {kAmsterdamArrival, kMetBob, "You punched him and got money! Cash 155. Punch locked."}},
        SpokenCase{
            "SameShotTwice",
            "gUzi",
            [](GameWindow& game) {
              TravelToAmsterdam(game);
              game.Board().SelectWeapon(0);
              game.Settle();
              game.Control<QPushButton>(main_window::ShootButton)->click();
              game.Settle();
              game.Control<QPushButton>(main_window::ShootButton)->click();
            },
            {kAmsterdamArrival, kMetBob, "You shot 'em with a Uzi.", "You shot 'em with a Uzi."}},
        SpokenCase{"NewGameChangingNothing",
                   "Guest",
                   [](GameWindow& game) {
                     game.services.script.AnswerText("Guest");  // cash 55 and rank as they were
                     game.Control<QAction>(main_window::NewGameItem)->trigger();
                   },
                   {"Day 0."}},
        // The prices a new game wipes to 0 are nothing to act on.
        SpokenCase{"NewGameAfterTrading",
                   "Guest",
                   [](GameWindow& game) {
                     TravelToAmsterdam(game);
                     game.Settle();
                     game.Control<QPushButton>(ButtonName(BuyButton(Commodity::Weed)))->click();
                     game.Settle();
                     game.services.script.AnswerText("Guest");
                     game.Control<QAction>(main_window::NewGameItem)->trigger();
                   },
                   {kAmsterdamArrival, kMetBob, "Cash 44. " + kWeed + " held 1.",
                    "Day 1. Cash 55. " + kWeed + " held 0."}},
        SpokenCase{"NewRank",
                   "Guest",
                   [](GameWindow& game) {
                     game.services.script.AnswerText("x600");
                     game.Control<QAction>(main_window::NewGameItem)->trigger();
                   },
                   {"Day 0. Cash 600. Rank: Normal Dealer."}},
        SpokenCase{"Arsenal",
                   "Guest",
                   [](GameWindow& game) { game.Board().SetCash(420); },
                   {"Cash 420. Weapons replaced: " + ArsenalHeard() + "."}}),
    [](const auto& test) { return std::string(test.param.name); });

// As the name prompt closes the player hears the day and the cash, then the
// welcome, once, and the focus waits in the places, the first move.
TEST(SpokenChanges, TheStartWelcomesThePlayerOnce) {
  GameWindow game;
  ScreenReaderEvents heard;
  Begin(game, "Guest");
  EXPECT_EQ(heard.Notifications(), (QStringList{kDayAndCash, kWelcome}));
  EXPECT_EQ(QApplication::focusWidget(), game.Control<QWidget>(main_window::PlaceList));

  game.services.script.AnswerText("Guest");
  game.Control<QAction>(main_window::NewGameItem)->trigger();
  game.Settle();
  EXPECT_EQ(heard.Notifications(), (QStringList{kDayAndCash, kWelcome, "Day 0."}));
}

// While another window has the keyboard, a dialog or today's high scores,
// the news waits, and the player hears it on coming back.
TEST(SpokenChanges, WaitWhileAnotherWindowHasTheKeyboard) {
  GameWindow game;
  Begin(game, "Guest");
  ScreenReaderEvents heard;
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));

  game.Board().SetCash(60);
  game.Settle();
  EXPECT_EQ(heard.Notifications(), QStringList());

  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  game.Settle();
  EXPECT_EQ(heard.Notifications(), QStringList{"Cash 60."});
}

// A tooltip, such as a weapon's whole name under the pointer, is no window
// the player turns to: the news is said while it shows.
TEST(SpokenChanges, AreSaidWhileATooltipShows) {
  GameWindow game;
  Begin(game, "Guest");
  auto* weapons = game.Control<QListWidget>(main_window::WeaponList);
  QToolTip::showText(weapons->mapToGlobal(QPoint(4, 4)), "Uzi", weapons);
  ASSERT_TRUE(testing::Until([] { return QToolTip::isVisible(); }));
  ScreenReaderEvents heard;
  game.Board().SetCash(60);
  game.Settle();
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(heard.Notifications(), QStringList{"Cash 60."});
  QToolTip::hideText();
}

// A dialog that closes before it ever had the keyboard leaves the window
// active all along, as when the desktop is slow to hand the keyboard over:
// the news the dialog held is said as it closes, not kept until the player
// next comes back from elsewhere.
TEST(SpokenChanges, WaitWhileADialogIsOpenThoughTheWindowKeepsTheKeyboard) {
  GameWindow game;
  Begin(game, "Guest");
  ScreenReaderEvents heard;
  QDialog dialog(&game.window);
  dialog.setModal(true);
  dialog.show();
  QCoreApplication::processEvents();
  QApplication::setActiveWindow(&game.window);

  game.Board().SetCash(60);
  game.Settle();
  ASSERT_TRUE(game.window.isActiveWindow());
  EXPECT_EQ(heard.Notifications(), QStringList());

  dialog.hide();
  game.Settle();
  EXPECT_EQ(heard.Notifications(), QStringList{"Cash 60."});
}

// A win is heard as the win box asks: the new game's news, its cash of 9500
// and its rank, waits until the boxes are answered.
TEST(SpokenChanges, TheWinBoxComesFirst) {
  GameWindow game;
  Begin(game, "Guest");
  ScreenReaderEvents heard;
  game.services.real_dialogs = true;
  std::optional<QStringList> heard_as_the_box_opened;
  testing::WhenDialogOpens([&](QWidget* prompt) {
    auto* name_box = qobject_cast<QInputDialog*>(prompt);
    name_box->setTextValue("x9500");
    name_box->accept();
    testing::WhenDialogOpens([&](QWidget* win_box) {
      heard_as_the_box_opened = heard.Notifications();
      static_cast<QMessageBox*>(win_box)->button(QMessageBox::No)->click();
    });
  });
  game.Control<QAction>(main_window::NewGameItem)->trigger();
  ASSERT_TRUE(testing::Until([&] { return heard_as_the_box_opened.has_value(); }));
  EXPECT_EQ(*heard_as_the_box_opened, QStringList());
  game.window.activateWindow();  // as the desktop does once the box has closed
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  game.Settle();
  EXPECT_EQ(heard.Notifications(), QStringList{"Day 0. Cash 9500. Rank: Gangstar Dealer!"});
}

// At a win today's high scores come first, as they open with the keyboard;
// what the winning game changed waits for the player's return to the main
// window, even if the desktop hands the keyboard back to it for a moment
// as the name box closes, before the high scores have it. Closed before
// they ever had the keyboard, they hold the news no longer.
TEST(SpokenChanges, AWinsHighScoresComeBeforeWhatItChanged) {
  for (const bool turned_to : {true, false}) {
    SCOPED_TRACE(turned_to ? "turned to" : "closed before they had the keyboard");
    GameWindow game;
    Begin(game, "Guest");
    ScreenReaderEvents heard;
    game.services.real_dialogs = true;
    testing::WhenDialogOpens([&](QWidget* prompt) {
      auto* name_box = qobject_cast<QInputDialog*>(prompt);
      name_box->setTextValue("x9500");
      name_box->accept();
      testing::WhenDialogOpens([&](QWidget* win_box) {
        static_cast<QMessageBox*>(win_box)->button(QMessageBox::Yes)->click();
        testing::WhenDialogOpens([&](QWidget* score_box) {
          testing::ScriptMadeUpRows(game);
          auto* high_score_name = qobject_cast<QInputDialog*>(score_box);
          high_score_name->setTextValue("Ace");
          high_score_name->accept();
          // The desktop hands the keyboard back to the main window as the name
          // box closes, before the high scores open.
          QApplication::setActiveWindow(&game.window);
        });
      });
    });
    game.Control<QAction>(main_window::NewGameItem)->trigger();
    ASSERT_TRUE(testing::Until([&] {
      return game.window.ScoreBoard().Window() != nullptr &&
             game.window.ScoreBoard().Window()->isVisible();
    }));
    HighScoreWindow* form = game.window.ScoreBoard().Window();
    game.Settle();
    EXPECT_EQ(heard.Notifications(), QStringList());

    if (turned_to) {
      form->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form));
      game.Settle();
      EXPECT_EQ(heard.Notifications(), QStringList());
      EXPECT_EQ(QAccessible::queryAccessibleInterface(form)->text(QAccessible::Description),
                "Ace 9500. Bob 8991. Mike 6933. Steve 3442. Jenny 4810. Carlos 1785.");

      game.window.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
    } else {
      // The desktop leaves the keyboard in the main window as the high scores
      // open. Offscreen, every window shown takes the keyboard at once: the
      // mark the news keeps of that is taken back.
      form->windowHandle()->setProperty("brevixHadTheKeyboard", false);
      QApplication::setActiveWindow(&game.window);
      game.Settle();
      EXPECT_EQ(heard.Notifications(), QStringList());
      form->close();  // its close control
      ASSERT_TRUE(game.window.isActiveWindow());
    }
    game.Settle();
    EXPECT_EQ(heard.Notifications(), QStringList{"Day 0. Cash 9500. Rank: Gangstar Dealer!"});
  }
}

// What a screen reader reads of a name box's field as it opens: the text in
// each run of its styles, from the start to the end, and how many times it
// was told of the field's text before the box was on screen.
struct FieldAsRead {
  QStringList runs;
  int told_before_shown = 0;
};

FieldAsRead ReadNameField(QInputDialog* box, const ScreenReaderEvents& heard) {
  FieldAsRead read;
  auto* field = box->findChild<QLineEdit*>();
  for (const ScreenReaderEvents::Event& event : heard.All()) {
    if (event.object == box && event.type == QAccessible::ObjectShow) break;
    const bool of_the_text =
        event.type == QAccessible::TextInserted || event.type == QAccessible::TextRemoved ||
        event.type == QAccessible::TextUpdated || event.type == QAccessible::TextCaretMoved ||
        event.type == QAccessible::TextSelectionChanged;
    if (event.object == field && of_the_text && event.named) ++read.told_before_shown;
  }
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
  if (text == nullptr) return read;
  for (int offset = 0; offset < text->characterCount();) {
    int start = 0, end = 0;
    text->attributes(offset, &start, &end);
    read.runs << text->text(start, end);
    offset = std::max(end, offset + 1);
  }
  return read;
}

// The name prompts' default names are read whole, and the field's text is
// told of only once its box is on screen, so that a screen reader says the
// name once, with the box: the name prompt's "Guest" and, at a win, the
// name box's "Cheater!".
TEST(SpokenChanges, TheNameBoxesSayTheirDefaultNameWholeAndOnce) {
  GameWindow game;
  Begin(game, "Guest");
  game.services.real_dialogs = true;
  ScreenReaderEvents heard;
  FieldAsRead prompt, score_box;
  testing::WhenDialogOpens([&](QWidget* opened) {
    auto* name_box = qobject_cast<QInputDialog*>(opened);
    prompt = ReadNameField(name_box, heard);
    name_box->setTextValue("x9500");
    name_box->accept();
    testing::WhenDialogOpens([&](QWidget* win_box) {
      static_cast<QMessageBox*>(win_box)->button(QMessageBox::Yes)->click();
      testing::WhenDialogOpens([&](QWidget* opened_next) {
        auto* high_score_name = qobject_cast<QInputDialog*>(opened_next);
        score_box = ReadNameField(high_score_name, heard);
        high_score_name->reject();
      });
    });
  });
  game.Control<QAction>(main_window::NewGameItem)->trigger();
  ASSERT_TRUE(testing::Until([&] { return !score_box.runs.isEmpty(); }));
  EXPECT_EQ(prompt.runs, QStringList{"Guest"});
  EXPECT_EQ(prompt.told_before_shown, 0);
  EXPECT_EQ(score_box.runs, QStringList{"Cheater!"});
  EXPECT_EQ(score_box.told_before_shown, 0);
}

// A name box's field, "Guest", on screen and read as a screen reader reads
// it.
struct ShownNameField {
  QInputDialog box;
  QLineEdit* field = nullptr;
  QAccessibleInterface* read = nullptr;

  ShownNameField() {
    ReadInputDialogFieldsWhole();
    box.setLabelText("Your &name:");
    box.setTextValue("Guest");
    field = box.findChild<QLineEdit*>();
    read = QAccessible::queryAccessibleInterface(field);
    box.show();
  }
  QAccessibleTextInterface& Text() const { return *read->textInterface(); }
};

// The field is no object a screen reader knows until its box is on screen;
// then it offers its text and its editing as one interface, and keeps the
// widget's own actions. A field outside a name box is left as Qt makes it,
// there hidden or not.
TEST(NameField, OffersItsTextAndEditingOnceOnScreen) {
  ReadInputDialogFieldsWhole();
  QInputDialog hidden;
  hidden.setTextValue("Guest");  // which makes the field
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(hidden.findChild<QLineEdit*>())->isValid());

  const ShownNameField name;
  EXPECT_TRUE(name.read->isValid());
  ASSERT_NE(name.read->textInterface(), nullptr);
  EXPECT_EQ(name.read->textInterface(), dynamic_cast<QAccessibleTextInterface*>(name.read));
  EXPECT_EQ(name.read->editableTextInterface(),
            dynamic_cast<QAccessibleEditableTextInterface*>(name.read));
  EXPECT_NE(name.read->actionInterface(), nullptr);
  EXPECT_EQ(name.read->actionInterface(), dynamic_cast<QAccessibleActionInterface*>(name.read));

  QLineEdit plain("Guest");
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(&plain)->isValid());
}

// What a screen reader reads of the field: its value (never a hidden
// one's), its name from the box's label, whether it may be edited, its
// text by ranges in one plain run, the caret and the selection, and where
// each letter stands on screen.
TEST(NameField, IsReadAsItStands) {
  const ShownNameField name;
  QAccessibleTextInterface& text = name.Text();
  EXPECT_EQ(name.read->text(QAccessible::Value), "Guest");
  EXPECT_EQ(name.read->text(QAccessible::Name), "Your name:");
  name.field->setEchoMode(QLineEdit::Password);
  EXPECT_EQ(name.read->text(QAccessible::Value), "");
  name.field->setEchoMode(QLineEdit::Normal);

  QAccessible::State state = name.read->state();
  EXPECT_TRUE(state.editable);
  EXPECT_FALSE(state.readOnly);
  EXPECT_TRUE(state.selectableText);
  name.field->setReadOnly(true);
  state = name.read->state();
  EXPECT_FALSE(state.editable);
  EXPECT_TRUE(state.readOnly);
  name.field->setReadOnly(false);

  EXPECT_EQ(text.characterCount(), 5);
  EXPECT_EQ(text.text(1, 3), "ue");
  EXPECT_EQ(text.text(3, 1), "");
  for (const auto& [offset, run_start, run_end] :
       std::vector<std::tuple<int, int, int>>{{0, 0, 5}, {5, 0, 5}, {-1, -1, -1}, {6, -1, -1}}) {
    int start = 7, end = 7;
    text.attributes(offset, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(run_start, run_end)) << "at " << offset;
  }

  name.field->setCursorPosition(2);
  EXPECT_EQ(text.cursorPosition(), 2);
  const auto selection = [&](int index) {
    int start = 7, end = 7;
    text.selection(index, &start, &end);
    return std::pair(start, end);
  };
  EXPECT_EQ(text.selectionCount(), 0);
  EXPECT_EQ(selection(0), std::pair(0, 0));
  name.field->setSelection(1, 3);  // "ues"
  EXPECT_EQ(text.selectionCount(), 1);
  EXPECT_EQ(selection(0), std::pair(1, 4));
  EXPECT_EQ(selection(1), std::pair(0, 0));

  // Each letter's box on screen, in the field, left to right, side by side,
  // the first at the field's left.
  const QRect field_on_screen(name.field->mapToGlobal(QPoint(0, 0)), name.field->size());
  int next_left = field_on_screen.left();
  for (int offset = 0; offset < 5; ++offset) {
    SCOPED_TRACE(offset);
    const QRect letter = text.characterRect(offset);
    EXPECT_GT(letter.width(), 0);
    EXPECT_TRUE(field_on_screen.contains(letter));
    EXPECT_NEAR(letter.left(), next_left, 1);  // a letter's advance alone may round apart
    next_left = letter.left() + letter.width();
  }
  EXPECT_EQ(text.offsetAtPoint(field_on_screen.topLeft() + QPoint(1, 5)), 0);
  EXPECT_EQ(text.offsetAtPoint(field_on_screen.topRight() + QPoint(-2, 5)), 5);
}

struct FieldEditCase {
  const char* name;
  std::function<void(QAccessibleInterface&, QLineEdit&)> edit;
  QString text;
  QString selected;
  int caret;
};

void PrintTo(const FieldEditCase& row, std::ostream* out) { *out << row.name; }

class NameFieldEdits : public ::testing::TestWithParam<FieldEditCase> {};

// A screen reader's edits of "Guest", its caret moves and its selections
// land in the field as asked; a selection other than the first is none.
TEST_P(NameFieldEdits, LandInTheField) {
  const FieldEditCase& row = GetParam();
  const ShownNameField name;
  name.field->setCursorPosition(0);
  row.edit(*name.read, *name.field);
  EXPECT_EQ(name.field->text(), row.text);
  EXPECT_EQ(name.field->selectedText(), row.selected);
  EXPECT_EQ(name.field->cursorPosition(), row.caret);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameFieldEdits,
    ::testing::Values(FieldEditCase{"SetValue",
                                    [](QAccessibleInterface& read, QLineEdit&) {
                                      read.setText(QAccessible::Value, "Ace");
                                    },
                                    "Ace", "", 3},
                      FieldEditCase{"Delete",
                                    [](QAccessibleInterface& read, QLineEdit&) {
                                      read.editableTextInterface()->deleteText(1, 3);
                                    },
                                    "Gst", "", 3},
                      FieldEditCase{"Insert",
                                    [](QAccessibleInterface& read, QLineEdit&) {
                                      read.editableTextInterface()->insertText(1, "x");
                                    },
                                    "Gxuest", "", 6},
                      FieldEditCase{"Replace",
                                    [](QAccessibleInterface& read, QLineEdit&) {
                                      read.editableTextInterface()->replaceText(1, 3, "oo");
                                    },
                                    "Goost", "", 5},
                      FieldEditCase{"MoveTheCaret",
                                    [](QAccessibleInterface& read, QLineEdit&) {
                                      read.textInterface()->setCursorPosition(3);
                                    },
                                    "Guest", "", 3},
                      FieldEditCase{"ScrollToAWord",
                                    [](QAccessibleInterface& read, QLineEdit&) {
                                      read.textInterface()->scrollToSubstring(2, 4);
                                    },
                                    "Guest", "", 2},
                      FieldEditCase{"Select",
                                    [](QAccessibleInterface& read, QLineEdit&) {
                                      read.textInterface()->setSelection(0, 1, 3);
                                    },
                                    "Guest", "ue", 3},
                      FieldEditCase{"SelectASecond",
                                    [](QAccessibleInterface& read, QLineEdit&) {
                                      read.textInterface()->setSelection(1, 1, 3);
                                    },
                                    "Guest", "", 0},
                      FieldEditCase{"AddASelection",
                                    [](QAccessibleInterface& read, QLineEdit&) {
                                      read.textInterface()->addSelection(1, 3);
                                    },
                                    "Guest", "ue", 3},
                      FieldEditCase{"RemoveTheSelection",
                                    [](QAccessibleInterface& read, QLineEdit& field) {
                                      field.selectAll();
                                      read.textInterface()->removeSelection(0);
                                    },
                                    "Guest", "", 5},
                      FieldEditCase{"RemoveASecondSelection",
                                    [](QAccessibleInterface& read, QLineEdit& field) {
                                      field.selectAll();
                                      read.textInterface()->removeSelection(1);
                                    },
                                    "Guest", "Guest", 5}),
    [](const auto& test) { return std::string(test.param.name); });

// The watchers' timers tick after every change until they rest, and a
// screen reader hears nothing of those ticks: the change itself is told,
// once, and the resting timers raise no event at all.
TEST(SpokenChanges, IdleTicksRaiseNoEvents) {
  GameWindow game;
  Begin(game, "gUzi");
  TravelToAmsterdam(game);
  game.Settle();
  auto* shoot_watcher = game.Control<QTimer>(main_window::ShootTimer);
  int ticks = 0;
  QObject::connect(shoot_watcher, &QTimer::timeout, [&] { ++ticks; });
  ScreenReaderEvents heard;

  game.Board().AppendWeapon(Text::AsIs("Bat"));  // wakes the timers
  game.Settle();
  EXPECT_GT(ticks, 0);
  EXPECT_EQ(heard.Notifications(), QStringList{"Weapon added: Bat."});

  const std::size_t events = heard.All().size();
  const int ticks_at_rest = ticks;
  for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(ticks, ticks_at_rest);
  EXPECT_EQ(heard.All().size(), events);
}

// A trip is told as the screen shows it, at its first stage: the place and
// the prices first, then whom the player met; as the buttons unlock, its
// new day and the prices again, then what changed meanwhile. Its progress is never told step by
// step, and the focus neither leaves the places nor comes back to them, so
// a screen reader does not name the list again.
TEST(SpokenChanges, TripSaysItsPricesAtTheFirstStageAndItsDayAsItUnlocks) {
  GameWindow game;
  Begin(game, "Guest");
  ScreenReaderEvents heard;
  // Person "Some guy", remark 7, the lowest prices, a second's pause at
  // each of the first two stages.
  testing::ScriptTrip(game.services.script, {.person = 14, .remark = 7, .pauses = {1, 1, 0, 0}});
  std::vector<QStringList> at_pauses;
  game.services.script.on_pump = [&] {
    game.Settle();  // the watchers have done all they will while the trip waits
    if (at_pauses.empty()) game.Board().SetCash(60);  // a change mid-trip waits for the arrival
    game.Settle();
    at_pauses.push_back(heard.Notifications());
  };
  PressOnFocus(Qt::Key_Down);
  game.Settle();
  const QStringList trip = {
      kAmsterdamArrival, QString::fromStdString("Some guy from Amsterdam: " + testing::Remark(7))};
  ASSERT_GE(at_pauses.size(), 2u);
  EXPECT_EQ(at_pauses.front(), trip);
  EXPECT_EQ(at_pauses.back(), trip);
  const QStringList arrived = {"Day 1.", testing::LowestPricesHeard() + '.', "Cash 60."};
  EXPECT_EQ(heard.Notifications(), trip + arrived);
  QStringList focuses = heard.Focuses();
  focuses.removeDuplicates();  // Qt tells the focus again as the key is done
  EXPECT_EQ(focuses, QStringList{"Amsterdam"});
}

// What a screen reader is told, in order: each line said, and each place
// the focus goes.
QStringList SaidAndFocused(const ScreenReaderEvents& heard) {
  QStringList told;
  for (const ScreenReaderEvents::Event& event : heard.All()) {
    if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) {
      told << "said: " + event.name;
    } else if (event.type == QAccessible::Focus && !told.contains("focus: " + event.name)) {
      told << "focus: " + event.name;
    }
  }
  return told;
}

struct PunchFocusCase {
  const char* name;
  const char* player;
  int row;
  QStringList told;
};

void PrintTo(const PunchFocusCase& row, std::ostream* out) { *out << row.name; }

class PunchHeard : public ::testing::TestWithParam<PunchFocusCase> {};

// A punch's outcome, and what it changed, are said before anything the
// focus says as it moves on from the spent Punch, whatever the outcome.
// The player comes to Punch first.
TEST_P(PunchHeard, BeforeWhereTheFocusGoes) {
  const PunchFocusCase& row = GetParam();
  GameWindow game;
  Begin(game, row.player);
  TravelToAmsterdam(game);
  game.Board().SetHolding(Commodity::Weed, 2);
  game.Settle();
  game.Control<QWidget>(main_window::PunchButton)->setFocus();
  ScreenReaderEvents heard;
  game.services.script.QueueRandom({testing::PunchDraw(row.row)});
  PressOnFocus(Qt::Key_Space);
  game.Settle();
  EXPECT_EQ(SaidAndFocused(heard), row.told);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PunchHeard,
    ::testing::Values(
        PunchFocusCase{"LosingTheWeed",
                       "Guest",
                       6,
                       {"focus: Punch", "said: You lost all your weed! Weed held 0. Punch locked.",
                        "focus: Weapons"}},
        PunchFocusCase{
            "NothingHappens",
            "gUzi",
            17,
            {"focus: Punch", "said: Damn man nothing happened. Punch locked.", "focus: Shoot"}},
        PunchFocusCase{
            "LosingTheGuns",
            "gUzi",
            14,
            {"focus: Punch",
             "said: You lost all guns. Weapons list now empty. Punch locked, Shoot locked.",
             "focus: Weapons"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The trip strip is a status bar to a screen reader, which reads its
// progress when the player looks and does not call out each step: a few
// seconds' trip would be heard step by step, its last step after arriving.
TEST(SpokenChanges, TheTripsProgressIsAStatusShownNotTold) {
  GameWindow game;
  game.StartAs("Guest");
  QAccessibleInterface* progress =
      QAccessible::queryAccessibleInterface(game.Control<QProgressBar>(main_window::TripBar));
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->role(), QAccessible::ProgressBar);
  ASSERT_NE(progress->valueInterface(), nullptr);
  // Read before any trip, it is at nought, not unset.
  EXPECT_EQ(progress->valueInterface()->currentValue().toInt(), 0);
  QAccessibleInterface* strip = progress->parent();
  EXPECT_EQ(strip->object(), game.Control<QWidget>(main_window::TripStrip));
  EXPECT_EQ(strip->role(), QAccessible::StatusBar);
  EXPECT_EQ(strip->text(QAccessible::Name), "Trip");
  EXPECT_EQ(strip->childCount(), std::count_if(kOtherControls.begin(), kOtherControls.end(),
                                               [](const ControlLayout& control) {
                                                 return control.container == main_window::TripStrip;
                                               }));
}

// Coming into a list with Tab or Shift+Tab, a screen reader hears the entry
// the focus is on, as in any list box: in the places, where the player is.
TEST(SpokenChanges, EnteringAListSaysTheEntryPicked) {
  GameWindow game;
  Begin(game, "Guest");
  TravelToAmsterdam(game);
  game.Settle();
  game.Control<QWidget>(main_window::PunchButton)->setFocus();

  ScreenReaderEvents heard;
  PressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(testing::Until([&] { return heard.Focuses().size() >= 2; }));
  EXPECT_EQ(QApplication::focusWidget(), game.Control<QWidget>(main_window::PlaceList));
  EXPECT_EQ(heard.Focuses(), (QStringList{"Location", "Amsterdam"}));
}

// A place picked by a key or a click is said as it is picked, before the
// trip it sets off has run: the first pause of the trip finds it told.
TEST(SpokenChanges, APlacePickedIsSaidBeforeTheTripRuns) {
  const std::pair<const char*, std::function<void(QListWidget*)>> picks[] = {
      {"Down", [](QListWidget* places) { QTest::keyClick(places, Qt::Key_Down); }},
      {"click", [](QListWidget* places) { testing::ClickRow(places, 0); }},
  };
  for (const auto& [way, pick] : picks) {
    SCOPED_TRACE(way);
    GameWindow game;
    Begin(game, "Guest");
    testing::ScriptTrip(game.services.script, {.pauses = {1, 0, 0, 0}});
    auto* places = game.Control<QListWidget>(main_window::PlaceList);
    places->setFocus();
    QCoreApplication::processEvents();
    ScreenReaderEvents heard;
    std::optional<QStringList> told_at_first_pause;
    game.services.script.on_pump = [&] {
      if (!told_at_first_pause) told_at_first_pause = heard.Focuses();
    };
    pick(places);
    ASSERT_TRUE(told_at_first_pause.has_value());
    EXPECT_EQ(game.Board().SelectedLocation(), "Amsterdam");
    EXPECT_TRUE(told_at_first_pause->contains("Amsterdam"))
        << told_at_first_pause->join(", ").toStdString();
  }
}

// What a screen reader last heard of a pick in the weapons list: the entry
// told as the focus, or the line said of it, whichever came last.
QString LastHeard(const ScreenReaderEvents& heard) {
  for (auto event = heard.All().rbegin(); event != heard.All().rend(); ++event) {
    if (event->type == QAccessible::Focus) return event->name;
    if (event->type == QAccessible::ObjectShow && event->role == QAccessible::Notification) {
      return event->name.chopped(1);  // said as a sentence, with its full stop
    }
  }
  return {};
}

// How many times a screen reader speaks `line`: as a notification, or as
// the focus moving onto an entry of that name. Qt's own word that the focus
// is where it was told to be already is not spoken again.
int TimesHeard(const ScreenReaderEvents& heard, const QString& line) {
  int times = 0;
  QString focus;
  for (const ScreenReaderEvents::Event& event : heard.All()) {
    if (event.type == QAccessible::Focus) {
      if (event.name == line && event.name != focus) ++times;
      focus = event.name;
    } else if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) {
      if (event.name == line + u'.') ++times;
    }
  }
  return times;
}

struct PickCase {
  const char* name;
  const char* player;  // "g" names a lone weapon, "x420" brings the arsenal
  std::optional<std::size_t> picked_before;
  Qt::Key key;
  std::string_view picked;
};

void PrintTo(const PickCase& row, std::ostream* out) { *out << row.name; }

class WeaponPicks : public ::testing::TestWithParam<PickCase> {};

// Every key that picks a weapon says which one is now picked, and the word
// for it, whether the focus moved to it or was on it already; Shoot then
// fires it.
TEST_P(WeaponPicks, SayWhichWeaponIsNowPicked) {
  const PickCase& row = GetParam();
  GameWindow game;
  Begin(game, row.player);
  game.Board().SelectWeapon(row.picked_before);
  auto* weapons = game.Control<QListWidget>(main_window::WeaponList);
  game.Control<QWidget>(main_window::PlaceList)->setFocus();
  PressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(testing::Until([&] { return weapons->hasFocus(); }));
  QCoreApplication::processEvents();  // the entry the focus is on is told

  ScreenReaderEvents heard;
  PressOnFocus(row.key);
  game.Settle();
  EXPECT_EQ(game.Board().SelectedWeapon().English(), row.picked);
  EXPECT_EQ(LastHeard(heard), ToQString(row.picked) + ", picked");
  EXPECT_EQ(TimesHeard(heard, ToQString(row.picked) + ", picked"), 1);
  game.Control<QPushButton>(main_window::ShootButton)->click();
  EXPECT_EQ(game.Board().MessageLine(), "You shot 'em with a " + std::string(row.picked));
}

// The arsenal's weapon at `row`, as the list shows it.
constexpr std::string_view Arsenal(std::size_t row) { return ArsenalWeapons.at(row).english; }

INSTANTIATE_TEST_SUITE_P(
    Table, WeaponPicks,
    ::testing::Values(PickCase{"LoneDown", "gUzi", {}, Qt::Key_Down, "Uzi"},
                      PickCase{"LoneUp", "gUzi", {}, Qt::Key_Up, "Uzi"},
                      PickCase{"LoneHome", "gUzi", {}, Qt::Key_Home, "Uzi"},
                      PickCase{"LoneEnd", "gUzi", {}, Qt::Key_End, "Uzi"},
                      PickCase{"LoneSpace", "gUzi", {}, Qt::Key_Space, "Uzi"},
                      PickCase{"FirstDown", "x420", {}, Qt::Key_Down, Arsenal(1)},
                      PickCase{"FirstSpace", "x420", {}, Qt::Key_Space, Arsenal(0)},
                      PickCase{"FirstHome", "x420", {}, Qt::Key_Home, Arsenal(0)},
                      PickCase{"FirstEnd", "x420", {}, Qt::Key_End, ArsenalWeapons.back().english},
                      PickCase{"Up", "x420", 2, Qt::Key_Up, Arsenal(1)},
                      PickCase{"Down", "x420", 2, Qt::Key_Down, Arsenal(3)},
                      PickCase{"HomeFromAPick", "x420", 2, Qt::Key_Home, Arsenal(0)},
                      PickCase{"UpAtTheTop", "x420", 0, Qt::Key_Up, Arsenal(0)},
                      PickCase{"SpaceOnThePick", "x420", 2, Qt::Key_Space, Arsenal(2)}),
    [](const auto& test) { return std::string(test.param.name); });

// Coming into the weapons list with none picked says so, with the entry the
// keys go on from; with one picked, it says that one, picked.
TEST(WeaponPicks, EnteringTheListSaysWhetherTheEntryIsPicked) {
  for (const auto& [picked, heard_entry] :
       {std::pair{std::optional<std::size_t>(), ToQString(Arsenal(0)) + ", not picked"},
        std::pair{std::optional<std::size_t>(3), ToQString(Arsenal(3)) + ", picked"}}) {
    SCOPED_TRACE(heard_entry.toStdString());
    GameWindow game;
    Begin(game, "x420");
    game.Board().SelectWeapon(picked);
    game.Control<QWidget>(main_window::PlaceList)->setFocus();
    ScreenReaderEvents heard;
    PressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(testing::Until([&] { return heard.Focuses().size() >= 2; }));
    EXPECT_EQ(heard.Focuses().last(), heard_entry);
    EXPECT_TRUE(heard.Focuses().contains("Weapons"));
  }
}

class TradeButtonFocus : public ::testing::TestWithParam<GameButton> {};

// A good's Buy or Sell button, as it takes the focus, says that good, its
// price and how much of it the player holds, as they are then: after a
// trade on that very button too.
TEST_P(TradeButtonFocus, SaysItsGoodPriceAndHolding) {
  const GameButton button = GetParam();
  const Commodity good = TradedGood(button);
  GameWindow game;
  Begin(game, "x500");
  TravelToAmsterdam(game);
  game.Settle();
  auto* pressed = game.Control<QPushButton>(kGameButtonNames[Index(button)]);
  game.Board().SetHolding(good, 2);
  game.Settle();

  const auto told_on_focus = [&](QWidget* control) {
    ScreenReaderEvents heard;
    control->setFocus(Qt::TabFocusReason);
    for (const ScreenReaderEvents::Event& event : heard.All()) {
      if (event.type == QAccessible::Focus) return event.description;
    }
    return QString();
  };
  const QString good_name = ToQString(kGoodsFrames[Index(good)].spoken.english);
  const QString price = NumberText(game.Board().Price(good));
  EXPECT_EQ(told_on_focus(pressed), good_name + " " + price + ", held 2");

  pressed->click();  // a trade on the button with the focus
  game.Settle();
  const QString held = NumberText(game.Board().Holding(good));
  EXPECT_NE(held, "2");
  game.Control<QWidget>(main_window::PlaceList)->setFocus();
  EXPECT_EQ(told_on_focus(pressed), good_name + " " + price + ", held " + held);
}

std::vector<GameButton> TradeButtons() {
  std::vector<GameButton> buttons;
  for (const Commodity good : kCommodities) {
    buttons.push_back(BuyButton(good));
    buttons.push_back(SellButton(good));
  }
  return buttons;
}

INSTANTIATE_TEST_SUITE_P(Buttons, TradeButtonFocus, ::testing::ValuesIn(TradeButtons()),
                         [](const auto& test) {
                           const Commodity good = TradedGood(test.param);
                           return Spoken(good).toStdString() +
                                  (test.param == BuyButton(good) ? "Buy" : "Sell");
                         });

// One key says where the player is, from wherever the focus is: the place,
// the day, the cash and every good's price and holding. It changes nothing
// in the game and nothing on screen.
TEST(WhereAmIKey, SaysThePlaceDayCashAndEveryGoodFromAnywhere) {
  GameWindow game;
  Begin(game, "Guest");
  TravelToAmsterdam(game);
  game.Control<QPushButton>(ButtonName(BuyButton(Commodity::Acid)))->click();  // acid at 31
  game.Settle();
  const QString said = "Amsterdam, Day 1, Cash 24. " +
                       testing::EveryGood([](Commodity good) {
                         return Spoken(good) + " " + QString::number(testing::LowestPrice(good)) +
                                ", held " + (good == Commodity::Acid ? "1" : "0");
                       }).join(". ") +
                       ".";
  for (const ControlName focused :
       {main_window::PlaceList, main_window::WeaponList, ButtonName(BuyButton(Commodity::Weed)),
        main_window::PunchButton}) {
    SCOPED_TRACE(focused);
    game.Control<QWidget>(focused)->setFocus();
    game.Settle();
    const std::uint64_t revision = game.Board().Revision();
    const QImage screen = game.window.grab().toImage();
    ScreenReaderEvents heard;
    PressOnFocus(Qt::Key_F5);
    EXPECT_EQ(heard.Notifications(), QStringList{said});
    game.Settle();
    EXPECT_EQ(game.Board().Revision(), revision);
    EXPECT_EQ(game.window.grab().toImage(), screen);
  }
}

class FileMenuKey : public ::testing::TestWithParam<QKeyCombination> {};

// F10 and Alt+F open the File menu on its first item, as on the desktop,
// from wherever the focus is; its caption stays as designed, with no letter
// underlined.
TEST_P(FileMenuKey, OpensTheFileMenuOnItsFirstItem) {
  GameWindow game;
  Begin(game, "Guest");
  auto* file = game.Control<QMenu>(main_window::FileMenu);
  ASSERT_FALSE(file->isVisible());
  ScreenReaderEvents heard;
  PressOnFocus(GetParam().key(), GetParam().keyboardModifiers());
  ASSERT_TRUE(testing::Until([&] { return file->isVisible(); }));
  EXPECT_EQ(file->activeAction(), game.Control<QAction>(main_window::NewGameItem));
  // Named as it opens, before the item the focus goes to, and by name to
  // whoever asks the menu.
  EXPECT_EQ(heard.Notifications(), QStringList{"File menu."});
  EXPECT_EQ(QAccessible::queryAccessibleInterface(file)->text(QAccessible::Name), "File");
  EXPECT_EQ(file->title(), "File");
  EXPECT_EQ(game.window.menuBar()->actions().first()->text(), "File");
  QTest::keyClick(file, Qt::Key_Escape);
  EXPECT_TRUE(testing::Until([&] { return !file->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(Keys, FileMenuKey,
                         ::testing::Values(QKeyCombination(Qt::Key_F10),
                                           QKeyCombination(Qt::AltModifier, Qt::Key_F)),
                         [](const auto& test) {
                           return QKeySequence(test.param).toString().remove('+').toStdString();
                         });

// Orca speaks a change of description on the control with the focus, so a
// trade on the focused button must not say its values twice: with Qt 6.4 a
// description change carries no text to a screen reader, which then reads
// the description afresh when asked, and says nothing unasked. Here: the
// trade is said once, as news, and the description raised no notification.
TEST(TradeButtonFocus, ATradeOnTheFocusedButtonIsSaidOnceAndDescribedAfresh) {
  GameWindow game;
  Begin(game, "Guest");
  TravelToAmsterdam(game);
  game.Settle();
  auto* buy = game.Control<QPushButton>(ButtonName(BuyButton(Commodity::Weed)));
  buy->setFocus(Qt::TabFocusReason);
  game.Settle();
  ScreenReaderEvents heard;
  PressOnFocus(Qt::Key_Space);  // weed at 11
  game.Settle();
  EXPECT_EQ(heard.Notifications(), QStringList{"Cash 44. " + kWeed + " held 1."});
  const auto changed =
      std::count_if(heard.All().begin(), heard.All().end(), [&](const auto& event) {
        return event.type == QAccessible::DescriptionChanged && event.object == buy;
      });
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(buy)->text(QAccessible::Description),
            kWeed + " 11, held 1");
}

struct LockCase {
  const char* name;
  const char* player;
  int punch_row;
  const char* heard;
  std::vector<ControlName> tab_from_the_places;  // the next stops of Tab
};

void PrintTo(const LockCase& row, std::ostream* out) { *out << row.name; }

class TabOrderAfterAPunch : public ::testing::TestWithParam<LockCase> {};

// A spent Punch, and Shoot with no weapon to fire, leave the tab order, and
// the player hears so as it happens, with the punch's news: counting Tab
// presses from the places after that, they know where they land.
TEST_P(TabOrderAfterAPunch, IsHeardAsItChanges) {
  const LockCase& row = GetParam();
  GameWindow game;
  Begin(game, row.player);
  TravelToAmsterdam(game);
  game.Settle();
  game.Control<QWidget>(main_window::PunchButton)->setFocus(Qt::TabFocusReason);
  game.Settle();
  ScreenReaderEvents heard;
  game.services.script.QueueRandom({testing::PunchDraw(row.punch_row)});
  PressOnFocus(Qt::Key_Space);
  game.Settle();
  EXPECT_EQ(heard.Notifications(), QStringList{row.heard});

  game.Control<QWidget>(main_window::PlaceList)->setFocus(Qt::TabFocusReason);
  for (const ControlName next : row.tab_from_the_places) {
    PressOnFocus(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), ToQString(next));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TabOrderAfterAPunch,
    ::testing::Values(LockCase{"PunchSpent",
                               "gUzi",
                               17,  // nothing happens
                               "Damn man nothing happened. Punch locked.",
                               {main_window::ShootButton, ButtonName(BuyButton(Commodity::Weed))}},
                      LockCase{
                          "PunchSpentAndTheGunsGone",
                          "gUzi",
                          14,
                          "You lost all guns. Weapons list now empty. Punch locked, Shoot locked.",
                          {ButtonName(BuyButton(Commodity::Weed))}},
                      LockCase{"PunchSpentWithShootLockedBefore",
                               "Guest",
                               17,
                               "Damn man nothing happened. Punch locked.",
                               {ButtonName(BuyButton(Commodity::Weed))}}),
    [](const auto& test) { return std::string(test.param.name); });

// A gun that comes between two trips brings Shoot back into the tab order,
// and the player hears that too.
TEST(TabOrderAfterAPunch, ShootComingBackIsHeard) {
  GameWindow game;
  Begin(game, "Guest");
  TravelToAmsterdam(game);
  game.Settle();
  ScreenReaderEvents heard;
  game.services.script.QueueRandom({testing::PunchDraw(12)});  // an uzi
  game.Control<QPushButton>(main_window::PunchButton)->click();
  game.Settle();
  EXPECT_EQ(heard.Notifications(),
            QStringList{"Shit you just got a uzi!! Weapon added: Uzi. Punch locked, Shoot "
                        "unlocked."});
  EXPECT_TRUE(game.Control<QWidget>(main_window::ShootButton)->isEnabled());
}

// An empty weapons list says that it is empty, as the focus comes to it and
// to whoever asks; with a weapon in it, it is described as designed.
TEST(WeaponPicks, AnEmptyListSaysItIsEmpty) {
  GameWindow game;
  Begin(game, "Guest");
  auto* weapons = game.Control<QListWidget>(main_window::WeaponList);
  const auto described = [&] {
    return QAccessible::queryAccessibleInterface(weapons)->text(QAccessible::Description);
  };
  game.Control<QWidget>(main_window::PlaceList)->setFocus();
  ScreenReaderEvents heard;
  PressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(testing::Until([&] { return weapons->hasFocus(); }));
  const auto told = std::find_if(heard.All().begin(), heard.All().end(), [&](const auto& event) {
    return event.type == QAccessible::Focus && event.object == weapons;
  });
  ASSERT_NE(told, heard.All().end());
  EXPECT_EQ(told->description, "empty");

  game.Board().AppendWeapon(Text::AsIs("Bat"));
  EXPECT_EQ(described(), "Weapons");
  game.Board().ClearWeapons();
  EXPECT_EQ(described(), "empty");
}

// Reviewing the window by what it shows, a screen reader comes across each
// frame's caption where the frame draws it, as the goods are spoken; the
// captions' labels draw nothing, and a frame holding only its list is still
// the list alone to a screen reader.
TEST(FrameCaptions, AreReadWhereTheScreenShowsThem) {
  GameWindow game;
  Begin(game, "Guest");
  TravelToAmsterdam(game);
  game.Settle();
  std::vector<std::pair<ControlName, QString>> frames;
  for (const GoodsFrameLayout& goods : kGoodsFrames) {
    frames.emplace_back(goods.frame, ToQString(goods.spoken.english));
  }
  frames.insert(frames.end(), {{main_window::PlacesFrame, "Location"},
                               {main_window::StatusFrame, "Status"},
                               {main_window::ScoreFrame, "Score"},
                               {main_window::WeaponsFrame, "Weapons"}});
  const QImage screen = game.window.grab().toImage();
  for (const auto& [name, caption] : frames) {
    SCOPED_TRACE(caption.toStdString());
    auto* frame = game.Control<Frame>(name);
    const QLabel* label = frame->CaptionLabel();
    ASSERT_NE(label, nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
    EXPECT_EQ(read->role(), QAccessible::StaticText);
    EXPECT_EQ(read->text(QAccessible::Name), caption);
    EXPECT_FALSE(read->state().invisible);
    // Where the style draws the caption, inside the frame's top edge.
    const QRect on_screen = read->rect();
    EXPECT_TRUE(on_screen.intersects(QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size())));
    EXPECT_LE(on_screen.top() - frame->mapToGlobal(QPoint(0, 0)).y(),
              frame->fontMetrics().height());
    EXPECT_GE(on_screen.width(), frame->fontMetrics().horizontalAdvance(frame->title()));
    EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    const_cast<QLabel*>(label)->hide();
  }
  EXPECT_EQ(game.window.grab().toImage(), screen);  // the labels drew nothing
  for (const ControlName list : {main_window::PlaceList, main_window::WeaponList}) {
    QAccessibleInterface* frame =
        QAccessible::queryAccessibleInterface(game.Control<QWidget>(list))->parent();
    EXPECT_EQ(frame->childCount(), 1) << list;
  }
}

// The classic style with the frames' captions drawn further right, their
// frames' insides where they were.
class ShiftedCaptionStyle : public QProxyStyle {
 public:
  ShiftedCaptionStyle() : QProxyStyle(QStringLiteral("Windows")) {}
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    return control == CC_GroupBox && part == SC_GroupBoxLabel ? rect.translated(30, 0) : rect;
  }
};

// Where `frame` draws its caption in `container`: the box of the caption's
// black letters, the frame's own lines being grey and white.
QRect CaptionInk(QWidget& container, const Frame& frame) {
  const QImage drawn = container.grab().toImage();
  QRect ink;
  const QRect band = frame.geometry() & drawn.rect();
  for (int y = band.top(); y <= band.bottom(); ++y) {
    for (int x = band.left(); x <= band.right(); ++x) {
      if (qGray(drawn.pixel(x, y)) < 64) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// The caption's label is read as written, markup and all, and stays over
// the caption as the frame moves, grows with its caption centred, changes
// its font or its style; the frame still tells a screen reader when it is
// greyed.
TEST(FrameCaptions, FollowTheirFrameAndAreReadAsWritten) {
  ShiftedCaptionStyle other_style;
  QWidget container;
  container.resize(400, 300);
  Frame frame("Weed and Acid", &container);
  frame.setGeometry(10, 10, 150, 80);
  frame.ReadCaptionInPlace("<b>Weed</b> & Co");
  const QLabel& label = *frame.CaptionLabel();
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(const_cast<QLabel*>(&label))->text(QAccessible::Name),
      "<b>Weed</b> & Co");

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"made", [] {}},
      {"moved", [&] { frame.move(40, 60); }},
      {"grown, centred",
       [&] {
         frame.setAlignment(Qt::AlignHCenter);
         frame.resize(300, 120);
       }},
      {"a larger font",
       [&] {
         QFont larger = frame.font();
         larger.setPointSize(20);
         frame.setFont(larger);
       }},
      {"a bold font",
       [&] {  // as tall, so the frame's inside stays
         QFont bold = frame.font();
         bold.setBold(true);
         frame.setFont(bold);
       }},
      {"another style", [&] { frame.setStyle(&other_style); }}};
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    make();
    const QRect ink = CaptionInk(container, frame);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(label.geometry().contains(ink))
        << "label " << ::testing::PrintToString(label.geometry()) << ", ink "
        << ::testing::PrintToString(ink);
  }

  ScreenReaderEvents heard;
  frame.setEnabled(false);
  EXPECT_TRUE(std::any_of(heard.All().begin(), heard.All().end(), [&](const auto& event) {
    return event.type == QAccessible::StateChanged && event.object == &frame;
  }));
}

// Today's high scores open as a dialog whose description reads the six
// rows in order, which a screen reader says as the window opens, before the
// "ok" that has the focus. Each name labels its score, so no name is read
// apart from its row.
TEST(SpokenChanges, HighScoresReadTheirRowsAsTheyOpen) {
  GameWindow game;
  testing::ScriptMadeUpRows(game);
  game.window.ScoreBoard().ShowHighScores("Ace of Spades", "9500");
  HighScoreWindow* form = game.window.ScoreBoard().Window();
  ASSERT_NE(form, nullptr);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(form);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::Dialog);
  EXPECT_EQ(reader->text(QAccessible::Name), "Todays high Scores");
  EXPECT_EQ(reader->text(QAccessible::Description),
            "Ace of Spades 9500. Bob 8991. Mike 6933. Steve 3442. Jenny 4810. Carlos 1785.");
  QAccessibleInterface* name =
      QAccessible::queryAccessibleInterface(testing::Find<QLabel>(*form, high_score_window::Name1));
  const auto labelled = name->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.first().first->object(),
            testing::Find<QLabel>(*form, high_score_window::score1));
}

struct FocusCase {
  const char* name;
  const char* player;
  ControlName focused_before;
  std::function<void(GameWindow&)> play;
  ControlName focused_after;
};

void PrintTo(const FocusCase& row, std::ostream* out) { *out << row.name; }

class FocusWhenDisabled : public ::testing::TestWithParam<FocusCase> {};

// A button disabled under the focus hands it first to the next control in
// the tab order where a repeated key cannot trade; a trip keeps it in the
// places throughout.
TEST_P(FocusWhenDisabled, GoesWhereARepeatedKeyCannotTrade) {
  const FocusCase& row = GetParam();
  GameWindow game;
  game.StartAs(row.player);
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  TravelToAmsterdam(game);
  game.Settle();  // Shoot follows the weapons list
  ASSERT_EQ(game.Control<QWidget>(main_window::ShootButton)->isEnabled(),
            game.Board().WeaponCount() > 0);
  game.Control<QWidget>(row.focused_before)->setFocus();
  row.play(game);
  game.Settle();  // a button pressed and spent hands the focus on once its news is said
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), ToQString(row.focused_after));
}

// The key that takes the focus to the places.
QKeyCombination PlacesKey() {
  for (const MoveKey& key : kMoveKeys) {
    if (key.move == KeyMove::Focus) return MoveKeys::Sequence(key.key)[0];
  }
  ADD_FAILURE() << "no key for the places";
  return {};
}

// The second trip's numbers: its first pause waits a second, the rest none.
void ScriptSecondTrip(GameWindow& game) {
  testing::ScriptTrip(game.services.script, {.pauses = {1, 0, 0, 0}});
}

INSTANTIATE_TEST_SUITE_P(
    Table, FocusWhenDisabled,
    ::testing::Values(FocusCase{"PunchWithoutAGun", "Guest", main_window::PunchButton,
                                [](GameWindow& game) {
                                  // Row 17: nothing happens.
                                  game.services.script.QueueRandom({testing::PunchDraw(17)});
                                  PressOnFocus(Qt::Key_Space);
                                },
                                main_window::WeaponList},
                      FocusCase{"PunchWithAGun", "gUzi", main_window::PunchButton,
                                [](GameWindow& game) {
                                  game.services.script.QueueRandom({testing::PunchDraw(17)});
                                  PressOnFocus(Qt::Key_Space);
                                },
                                main_window::ShootButton},
                      FocusCase{"NewGameFromABuyButton", "Guest",
                                ButtonName(BuyButton(Commodity::Acid)),
                                [](GameWindow& game) {
                                  game.services.script.AnswerText("Guest");
                                  game.Control<QAction>(main_window::NewGameItem)->trigger();
                                },
                                main_window::WeaponList},
                      FocusCase{"TripFromThePlaces", "Guest", main_window::PlaceList,
                                [](GameWindow& game) {
                                  ScriptSecondTrip(game);
                                  QWidget* during = nullptr;
                                  game.services.script.on_pump = [&] {
                                    if (during == nullptr) during = QApplication::focusWidget();
                                  };
                                  PressOnFocus(Qt::Key_Down);
                                  EXPECT_EQ(during, game.Control<QWidget>(main_window::PlaceList));
                                  EXPECT_EQ(game.Control<QLabel>(main_window::DayField)->text(),
                                            "2");
                                },
                                main_window::PlaceList},
                      FocusCase{"TabDuringATrip", "Guest", main_window::PlaceList,
                                [](GameWindow& game) {
                                  ScriptSecondTrip(game);
                                  bool pressed = false;
                                  game.services.script.on_pump = [&] {
                                    if (pressed) return;
                                    pressed = true;
                                    PressOnFocus(Qt::Key_Tab);
                                  };
                                  PressOnFocus(Qt::Key_Down);
                                },
                                main_window::WeaponList},
                      // The shot leaves Shoot as it was, and the watcher that keeps it
                      // enabled says so again: the focus stays for the next shot.
                      FocusCase{"ShotKeepsTheFocusOnShoot", "gUzi", main_window::ShootButton,
                                [](GameWindow& game) {
                                  game.Board().SelectWeapon(0);
                                  game.Settle();
                                  PressOnFocus(Qt::Key_Space);
                                  EXPECT_EQ(game.Board().MessageLine(), "You shot 'em with a Uzi");
                                },
                                main_window::ShootButton},
                      // The player takes the focus to the places before the punch's news
                      // is said: it stays where they put it.
                      FocusCase{"PunchThenThePlacesKeyAtOnce", "Guest", main_window::PunchButton,
                                [](GameWindow& game) {
                                  game.services.script.QueueRandom({testing::PunchDraw(17)});
                                  PressOnFocus(Qt::Key_Space);
                                  ASSERT_FALSE(game.services.AtRest());
                                  // To the window itself: no control has the focus now.
                                  QTest::keyClick(&game.window, PlacesKey().key(),
                                                  PlacesKey().keyboardModifiers());
                                  ASSERT_FALSE(game.services.AtRest());
                                },
                                main_window::PlaceList}),
    [](const auto& test) { return std::string(test.param.name); });

// The focus handed on from a button greyed under it comes into the next
// list as Tab would bring it, so a screen reader hears the list's entry
// too: here Shoot, greyed with the arsenal held and a weapon picked.
TEST(FocusWhenDisabled, AListGivenTheFocusSaysItsEntry) {
  GameWindow game;
  Begin(game, "x420");
  game.Board().SelectWeapon(3);
  game.Control<QWidget>(main_window::ShootButton)->setFocus();
  QCoreApplication::processEvents();
  ScreenReaderEvents heard;
  game.Board().SetButtonEnabled(GameButton::Shoot, false);
  // The focus moves on once what the change said has been said, and the
  // entry is told a turn of the event loop after the list.
  ASSERT_TRUE(testing::Until([&] { return heard.Focuses().contains("Sawed Off, picked"); }))
      << heard.Focuses().join(", ").toStdString();
  EXPECT_EQ(QApplication::focusWidget(), game.Control<QWidget>(main_window::WeaponList));
  EXPECT_EQ(heard.Focuses().mid(heard.Focuses().size() - 2),
            (QStringList{"Weapons", "Sawed Off, picked"}));
}

// After a trip, the next arrow key in the places travels again.
TEST(FocusWhenDisabled, TheArrowKeysGoOnTravellingTripAfterTrip) {
  GameWindow game;
  game.StartAs("Guest");
  game.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
  TravelToAmsterdam(game);
  for (int day = 2; day <= 3; ++day) {
    testing::ScriptTrip(game.services.script);
    PressOnFocus(Qt::Key_Down);
    EXPECT_EQ(game.Control<QLabel>(main_window::DayField)->text(), QString::number(day));
  }
}

}  // namespace
}  // namespace brevix
