// Both windows' layout as the player sees it, offscreen: every control in
// its designed place and size, the windows' fixed size, border and icon, and
// every caption and value fitting its box. These run twice, at scale 1 and at
// QT_SCALE_FACTOR=2 as on a high-density screen, where the logical layout
// must stay the same and the windows draw at full resolution.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSizeGrip>
#include <QStatusBar>

#include "design/high_score_layout.h"
#include "highscore_window/high_score_window.h"
#include "window/window_test_support.h"

namespace brevix {
namespace {

using testing::GameWindow;
using testing::ScriptMadeUpRows;

// Each cast gives null unless the control is of that class, so the first match decides which
// property counts as its text. A list or a progress bar matches none and yields a null QString,
// which compares equal to the "" in its table row; for those two kinds the text check therefore
// says nothing about what they hold.
QString TextOf(QWidget* control) {
  if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->title();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
  return {};
}

// A row is one expected control. `pixels` is relative to `container`, not to the window: Label5 at
// x 32 in Frame1, itself at x 4, starts 36 pixels from the client area's left edge.
struct ControlRow {
  ControlName name;
  // A Qt class name as QObject::inherits takes it, so a control of a derived class passes too.
  const char* kind;
  ControlName container;
  // Left, top, width and height in logical pixels, which is why the same numbers hold at scale 1
  // and at scale 2.
  QRect pixels;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ControlRow. Without it a failing case would print the row as raw bytes.
void PrintTo(const ControlRow& row, std::ostream* out) { *out << row.name; }

// The fixture holds no state: each row of the table runs as a test of its own, with a fresh
// GameWindow, so one misplaced control fails under its own name and leaves the other rows to run.
class MainWindowControls : public ::testing::TestWithParam<ControlRow> {};

// Every control stands in its container where the designer put it (twips
// over 15, from the container's inside corner) with its initial text.
TEST_P(MainWindowControls, StandsAtItsDesignedPlaceWithItsInitialText) {
  const ControlRow& row = GetParam();
  // StartAs is not called here, so the texts compared are those the window holds before a game
  // begins.
  GameWindow game;

  auto* control = game.Control<QWidget>(row.name);
  // An ASSERT rather than an EXPECT, as the lines below dereference the pointer; the same goes for
  // the parent.
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->inherits(row.kind)) << control->metaObject()->className();
  ASSERT_NE(control->parentWidget(), nullptr);
  // The parent is known by its object name, so a control in the right spot on the screen but hung
  // on the wrong frame still fails.
  EXPECT_EQ(control->parentWidget()->objectName(), ToQString(row.container));
  EXPECT_EQ(control->geometry(), row.pixels);
  EXPECT_EQ(TextOf(control), QString::fromUtf8(row.text));
}

// Compared character for character with Label19's text, spelling included, so a corrected word on
// either side alone breaks that row. The two literals join into one string, and the space before
// the first closing quote keeps "or" and "atempt" apart.
constexpr const char* kOpeningMessage =
    "Choose a place to goto on the left then choose to buy or sell any of your shit or "
    "atempt to harm them.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, MainWindowControls,
    ::testing::Values(
        ControlRow{main_window::Frame1, "QGroupBox", main_window::ClientArea, {4, 4, 89, 85}, "Weed"},
        ControlRow{main_window::Frame2, "QGroupBox", main_window::ClientArea, {96, 4, 89, 85}, "Acid"},
        ControlRow{main_window::Frame3, "QGroupBox", main_window::ClientArea, {188, 4, 89, 85}, "Cocain"},
        ControlRow{main_window::Frame4, "QGroupBox", main_window::ClientArea, {280, 4, 89, 85}, "Herion"},
        ControlRow{main_window::Frame7, "QGroupBox", main_window::ClientArea, {4, 92, 109, 117}, "Location"},
        ControlRow{main_window::Frame8, "QGroupBox", main_window::ClientArea, {116, 92, 141, 117}, "Status"},
        ControlRow{main_window::Frame5, "QGroupBox", main_window::ClientArea, {260, 92, 105, 45}, "Score"},
        ControlRow{main_window::Frame6, "QGroupBox", main_window::ClientArea, {260, 140, 105, 69}, "Weapons"},
        ControlRow{main_window::Frame9, "QGroupBox", main_window::ClientArea, {4, 208, 365, 37}, ""},
        ControlRow{main_window::Label1, "QLabel", main_window::Frame1, {4, 20, 33, 17}, "Price:"},
        ControlRow{main_window::Label5, "QLabel", main_window::Frame1, {32, 16, 49, 25}, "0"},
        ControlRow{main_window::Label9, "QLabel", main_window::Frame1, {4, 44, 41, 17}, "Supply:"},
        ControlRow{main_window::Label13, "QLabel", main_window::Frame1, {40, 40, 37, 21}, "0"},
        ControlRow{main_window::Command1, "QPushButton", main_window::Frame1, {4, 64, 37, 17}, "Buy"},
        ControlRow{main_window::Command2, "QPushButton", main_window::Frame1, {52, 64, 33, 17}, "Sell"},
        ControlRow{main_window::Label2, "QLabel", main_window::Frame2, {4, 20, 33, 17}, "Price:"},
        ControlRow{main_window::Label6, "QLabel", main_window::Frame2, {36, 16, 49, 25}, "0"},
        ControlRow{main_window::Label10, "QLabel", main_window::Frame2, {4, 44, 41, 17}, "Supply:"},
        ControlRow{main_window::Label14, "QLabel", main_window::Frame2, {44, 40, 37, 21}, "0"},
        ControlRow{main_window::Command3, "QPushButton", main_window::Frame2, {4, 64, 37, 17}, "Buy"},
        ControlRow{main_window::Command4, "QPushButton", main_window::Frame2, {52, 64, 33, 17}, "Sell"},
        ControlRow{main_window::Label3, "QLabel", main_window::Frame3, {4, 20, 33, 17}, "Price:"},
        ControlRow{main_window::Label7, "QLabel", main_window::Frame3, {36, 16, 49, 25}, "0"},
        ControlRow{main_window::Label11, "QLabel", main_window::Frame3, {4, 44, 41, 17}, "Supply:"},
        ControlRow{main_window::Label15, "QLabel", main_window::Frame3, {44, 40, 37, 21}, "0"},
        ControlRow{main_window::Command5, "QPushButton", main_window::Frame3, {4, 64, 37, 17}, "Buy"},
        ControlRow{main_window::Command6, "QPushButton", main_window::Frame3, {52, 64, 33, 17}, "Sell"},
        ControlRow{main_window::Label4, "QLabel", main_window::Frame4, {4, 20, 33, 17}, "Price:"},
        ControlRow{main_window::Label8, "QLabel", main_window::Frame4, {32, 16, 53, 25}, "0"},
        ControlRow{main_window::Label12, "QLabel", main_window::Frame4, {4, 44, 41, 17}, "Supply:"},
        ControlRow{main_window::Label16, "QLabel", main_window::Frame4, {40, 40, 45, 21}, "0"},
        ControlRow{main_window::Command7, "QPushButton", main_window::Frame4, {4, 64, 37, 17}, "Buy"},
        ControlRow{main_window::Command8, "QPushButton", main_window::Frame4, {52, 64, 33, 17}, "Sell"},
        ControlRow{main_window::List2, "QListWidget", main_window::Frame7, {4, 16, 101, 95}, ""},
        ControlRow{main_window::Label19, "QLabel", main_window::Frame8, {8, 16, 125, 73}, kOpeningMessage},
        ControlRow{main_window::Command9, "QPushButton", main_window::Frame8, {4, 92, 65, 21}, "Punch"},
        ControlRow{main_window::Command10, "QPushButton", main_window::Frame8, {72, 92, 65, 21}, "Shoot"},
        ControlRow{main_window::Label17, "QLabel", main_window::Frame5, {8, 12, 13, 21}, "$"},
        ControlRow{main_window::Label18, "QLabel", main_window::Frame5, {20, 16, 81, 25}, "55"},
        ControlRow{main_window::List1, "QListWidget", main_window::Frame6, {4, 20, 97, 43}, ""},
        ControlRow{main_window::Label20, "QLabel", main_window::Frame9, {4, 12, 109, 17}, "Begin"},
        ControlRow{main_window::ProgressBar1, "QProgressBar", main_window::Frame9, {108, 12, 185, 17}, ""},
        ControlRow{main_window::Label21, "QLabel", main_window::Frame9, {300, 12, 29, 21}, "Day"},
        ControlRow{main_window::Label22, "QLabel", main_window::Frame9, {328, 12, 33, 21}, "0"}),
    [](const auto& test) { return std::string(test.param.name.Text()); });
// clang-format on

// The client area is 5580 x 4020 twips below the menu bar, the status bar
// docked along its bottom; the window cannot be resized, minimised or
// maximised, and opens with its client area at 1485, 2490.
TEST(MainWindow, HasItsFixedSizeBorderIconAndPlace) {
  GameWindow game;
  QMainWindow& window = game.window;
  game.StartAs("Guest");

  EXPECT_EQ(window.objectName(), "Brevix");
  EXPECT_EQ(window.windowTitle(), "Brevix version 2 by pim - zorvak");
  QWidget* client = window.centralWidget();
  // 5580 / 15 = 372 wide. 4020 / 15 = 268 high, of which the status bar takes 21, leaving 247 for
  // the central widget.
  EXPECT_EQ(client->size(), QSize(372, 247));
  QStatusBar* bar = window.statusBar();
  EXPECT_EQ(bar->objectName(), "StatusBar1");
  // QRect::bottom() is the last row inside the rectangle, top + height - 1, so the + 1 gives the
  // first row below the client area. Both geometries are in the window's own coordinates.
  EXPECT_EQ(bar->geometry(), QRect(0, client->geometry().bottom() + 1, 372, 21));
  // 268 is the client area's 247 and the bar's 21. The menu bar's height depends on font and
  // style, so it is read from the window rather than written as a number.
  EXPECT_EQ(window.height(), window.menuBar()->height() + 268);
  EXPECT_EQ(window.width(), 372);

  // Equal minimum and maximum sizes are what makes a Qt window impossible to resize.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  // 1485 / 15 = 99 and 2490 / 15 = 166. The point measured is the central widget's corner, below
  // the menu bar, not the corner of the window's frame.
  EXPECT_EQ(client->mapToGlobal(QPoint(0, 0)), QPoint(99, 166));

  const QIcon icon = window.windowIcon();
  // Asked for first because QIcon::pixmap can also make its picture from another size, which would
  // hide a missing 32 x 32 one.
  ASSERT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  const QImage picture = icon.pixmap(32, 32).toImage();
  // An image without an alpha channel reads as opaque everywhere. The corner must be fully clear
  // and a pixel near the middle fully solid, so a lost mask and an empty picture both fail.
  EXPECT_TRUE(picture.hasAlphaChannel());
  EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);  // a corner lies outside the mask
  EXPECT_EQ(qAlpha(picture.pixel(16, 16)), 255);
}

// Two panels side by side from the left edge: the rank, then the name.
TEST(MainWindow, StatusBarShowsRankThenNameInTheirPanels) {
  GameWindow game;
  auto* rank = game.Control<QLabel>(main_window::RankPanel);
  auto* name = game.Control<QLabel>(main_window::NamePanel);
  ASSERT_TRUE(rank && name);
  // Before a game starts the name panel holds a placeholder, which StartAs replaces with the
  // player's name; the rank reads the same before and after.
  EXPECT_EQ(rank->text(), "Beginner Dealer");
  EXPECT_EQ(name->text(), "Name");

  game.StartAs("Guest");

  EXPECT_EQ(rank->parentWidget()->objectName(), "StatusBar1");
  // Measured from the status bar's corner. The name starts at 167, just where the rank ends, and
  // 167 + 185 = 352 leaves 20 of the bar's 372 pixels free at the right.
  EXPECT_EQ(rank->geometry(), QRect(0, 0, 167, 21));
  EXPECT_EQ(name->geometry(), QRect(167, 0, 185, 21));
  EXPECT_EQ(rank->text(), "Beginner Dealer");
  EXPECT_EQ(name->text(), "Guest");
  // Each a sunken panel; the bar of a window of fixed size has no grip.
  for (const QLabel* panel : {rank, name}) {
    EXPECT_EQ(panel->frameShape(), QFrame::Panel);
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);
  }
  // A grip may exist as long as it is hidden; with none at all the loop has nothing to check and
  // passes.
  for (const QSizeGrip* grip : game.window.findChildren<QSizeGrip*>()) {
    EXPECT_FALSE(grip->isVisible());
  }
}

// Tab goes through the trade buttons good by good, the weapons, the places,
// then Punch and Shoot, as designed: a table that swapped two would send the
// keyboard somewhere else, and the window tests, which follow the table,
// would not see it.
TEST(MainWindow, TabOrderIsTheDesignersOrder) {
  const std::vector<ControlName> designed = {
      main_window::Command1, main_window::Command2, main_window::Command3, main_window::Command4,
      main_window::Command5, main_window::Command6, main_window::Command7, main_window::Command8,
      main_window::List1,    main_window::List2,    main_window::Command9, main_window::Command10};
  // Copied into a vector so that one comparison covers length and order: a missing, extra or
  // swapped entry fails, and GoogleTest prints both lists.
  EXPECT_EQ(std::vector<ControlName>(kTabOrder.begin(), kTabOrder.end()), designed);
}

// Like ControlRow but without a class name: the test reads the text through casts to label, button
// and frame, so a control of another class gives an empty text and fails any row that expects
// words.
struct FormRow {
  ControlName name;
  ControlName container;
  QRect pixels;
  const char* text;
};

// Needed beside the overload for ControlRow, as the two structs are unrelated types.
void PrintTo(const FormRow& row, std::ostream* out) { *out << row.name; }

// Every row opens the high-score window anew in its own game, so no row depends on what another
// one left behind.
class HighScoreWindowControls : public ::testing::TestWithParam<FormRow> {};

// Each control where the designer put it, and every label written before
// the window is first shown: the design texts never show.
TEST_P(HighScoreWindowControls, StandAtTheirPlacesWithTheRowsWritten) {
  const FormRow& row = GetParam();
  GameWindow game;
  // Called before ShowHighScores, here and in the other tests that open the board, so the rows are
  // in place when the window is filled.
  ScriptMadeUpRows(game);
  // The first row of the table expects this name and score; the other five names and scores do not
  // come from these arguments.
  game.window.ScoreBoard().ShowHighScores("Ringo", "9500");
  // Fetched after ShowHighScores and checked for null before use.
  HighScoreWindow* form = game.window.ScoreBoard().Window();
  ASSERT_NE(form, nullptr);

  auto* control = testing::Find<QWidget>(*form, row.name);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->parentWidget()->objectName(), ToQString(row.container));
  EXPECT_EQ(control->geometry(), row.pixels);
  QString text;
  if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
  if (auto* button = qobject_cast<QPushButton*>(control)) text = button->text();
  if (auto* frame = qobject_cast<QGroupBox*>(control)) text = frame->title();
  // QString against a C string compares the characters, not the pointers. Frame3 has no title, so
  // its row expects "".
  EXPECT_EQ(text, row.text);
}

// The rows are 16 pixels apart, from 20 to 100, in both frames. The scores are expected in the
// order given, not sorted: 4810 stands below 3442. The control's name becomes part of the test's
// name, so it must be unique in the table and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, HighScoreWindowControls,
    ::testing::Values(
        FormRow{high_score_window::Frame1, high_score_window::Form1, {4, 4, 141, 121}, "Name"},
        FormRow{high_score_window::Frame2, high_score_window::Form1, {148, 4, 133, 121}, "Score"},
        FormRow{high_score_window::Frame3, high_score_window::Form1, {4, 128, 277, 45}, ""},
        FormRow{high_score_window::Command1, high_score_window::Frame3, {100, 12, 85, 29}, "ok"},
        FormRow{high_score_window::Name1, high_score_window::Frame1, {4, 20, 125, 17}, "Ringo"},
        FormRow{high_score_window::Name2, high_score_window::Frame1, {4, 36, 133, 17}, "Bob"},
        FormRow{high_score_window::Name3, high_score_window::Frame1, {4, 52, 133, 13}, "Mike"},
        FormRow{high_score_window::Name4, high_score_window::Frame1, {4, 68, 133, 25}, "Steve"},
        FormRow{high_score_window::Name5, high_score_window::Frame1, {4, 84, 133, 17}, "Jenny"},
        FormRow{high_score_window::Name6, high_score_window::Frame1, {4, 100, 133, 17}, "Carlos"},
        FormRow{high_score_window::score1, high_score_window::Frame2, {4, 20, 125, 17}, "9500"},
        FormRow{high_score_window::score2, high_score_window::Frame2, {4, 36, 125, 17}, "8991"},
        FormRow{high_score_window::score3, high_score_window::Frame2, {4, 52, 121, 13}, "6933"},
        FormRow{high_score_window::score4, high_score_window::Frame2, {4, 68, 125, 17}, "3442"},
        FormRow{high_score_window::score5, high_score_window::Frame2, {4, 84, 117, 17}, "4810"},
        FormRow{high_score_window::score6, high_score_window::Frame2, {4, 100, 125, 17}, "1785"}),
    [](const auto& test) { return std::string(test.param.name.Text()); });

// A modal or resizable high-score window would halt the game behind it or lose its design.
TEST(HighScoreWindow, IsASmallFixedModelessWindowWithItsOwnIcon) {
  GameWindow game;
  game.StartAs("Guest");
  ScriptMadeUpRows(game);
  game.window.ScoreBoard().ShowHighScores("Ringo", "9500");
  HighScoreWindow* form = game.window.ScoreBoard().Window();
  ASSERT_NE(form, nullptr);

  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), "Todays high Scores");
  // The frames set this size: Frame2 ends at 148 + 133 = 281, with 4 more pixels to the edge, and
  // Frame3 ends at 128 + 45 = 173.
  EXPECT_EQ(form->size(), QSize(285, 173));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(form->mapToGlobal(QPoint(0, 0)), QPoint(336, 140));
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  // This asks the whole application, so a modal widget of any kind left open would fail here too.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const QList<QSize> sizes = form->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));

  QStringList focusable;
  for (QWidget* child : form->findChildren<QWidget*>()) {
    // TabFocus is one bit, which StrongFocus and WheelFocus also contain, so the mask catches
    // every policy that lets Tab stop at a control.
    if (child->focusPolicy() & Qt::TabFocus) focusable << child->objectName();
  }
  // The whole list is compared, so a second control that takes Tab fails as surely as a missing
  // button. findChildren searches all levels, which is how it reaches Command1 inside Frame3.
  EXPECT_EQ(focusable, QStringList{"Command1"});
}

// Every caption, and every value a field can come to hold in play, fits its
// box on one line: nothing is cut off, at scale 1 or at QT_SCALE_FACTOR=2.
TEST(Layout, CaptionsAndValuesFitTheirBoxes) {
  GameWindow game;
  ScriptMadeUpRows(game);
  // Sets the name and score that the last loop of this test measures in the high-score window's
  // labels.
  game.window.ScoreBoard().ShowHighScores("Goldie Lox", "32767");
  // The width is that of the given text, the height that of a line in the box's font whatever the
  // text. `margin` is room the text cannot use: a button 37 wide with a margin of 4 leaves 33
  // pixels for its caption.
  const auto fits = [](QWidget* box, const QString& text, int margin) {
    const QFontMetrics metrics(box->font());
    return metrics.horizontalAdvance(text) + margin <= box->width() &&
           metrics.height() <= box->height();
  };
  // These texts are measured against the label's font and box without being set on it, so states
  // that take long play to reach are covered without playing.
  const std::pair<ControlName, QStringList> values[] = {
      {main_window::Label5, {"50", "0"}},
      {main_window::Label6, {"130"}},
      {main_window::Label7, {"170"}},
      {main_window::Label8, {"200"}},
      {main_window::Label13, {"999"}},
      {main_window::Label16, {"999"}},
      {main_window::Label18, {"-32768", "99999"}},
      {main_window::Label22, {"9999"}},
      {main_window::Label20,
       {"Packing....", "Going to airport", "Flying....", "Checking in..", "Begin Trade"}},
      {main_window::RankPanel,
       {"Beginner Dealer", "Cheating Dealer!", "Normal Dealer", "Pimp Dealer", "Gangstar Dealer!"}},
  };
  for (const auto& [name, texts] : values) {
    auto* label = game.Control<QLabel>(name);
    for (const QString& text : texts) EXPECT_TRUE(fits(label, text, 0)) << name << " " << text;
  }
  // Here the texts the labels hold now are measured. Label19 is left out because its message needs
  // several lines in a box 125 wide, while `fits` measures a single line.
  for (QLabel* label : game.window.findChildren<QLabel*>()) {
    if (label->objectName().startsWith("Label") &&
        label->objectName() != ToQString(main_window::Label19)) {
      EXPECT_TRUE(fits(label, label->text(), 0)) << label->objectName();
    }
  }
  // The 4 pixels are for the button's bevel: Sell, in a box 33 wide, has 29 for its caption.
  for (QPushButton* button : game.window.findChildren<QPushButton*>()) {
    EXPECT_TRUE(fits(button, button->text(), 4)) << button->objectName();
  }
  // The 12 pixels keep a title clear of the frame's corners. An untitled frame such as Frame9 has
  // a text width of 0 and still has to be one line high.
  for (QGroupBox* frame : game.window.findChildren<QGroupBox*>()) {
    EXPECT_TRUE(fits(frame, frame->title(), 12)) << frame->objectName();
  }
  // No filter by name here: these labels are called Name1 or score1, and each one holds a single
  // line.
  HighScoreWindow* form = game.window.ScoreBoard().Window();
  for (QLabel* label : form->findChildren<QLabel*>()) {
    EXPECT_TRUE(fits(label, label->text(), 0)) << label->objectName();
  }
}

// At double scale the windows draw at twice the pixels, not stretched.
TEST(Layout, DrawsAtTheScreensFullResolution) {
  GameWindow game;
  game.StartAs("Guest");
  const qreal scale = game.window.devicePixelRatioF();
  // An unset variable counts as 1, so one test serves both runs. It also shows that the factor
  // reached the window, without which the run at 2 would only repeat the run at 1.
  EXPECT_EQ(scale, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
  const QPixmap picture = game.window.grab();
  EXPECT_EQ(picture.devicePixelRatio(), scale);
  // QPixmap::size() counts device pixels and QWidget::size() logical ones: at scale 2 the 372 wide
  // window must give a picture 744 wide.
  EXPECT_EQ(picture.size(), game.window.size() * scale);
}

}  // namespace
}  // namespace brevix
