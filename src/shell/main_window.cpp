#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "controls/announcer.h"
#include "controls/board_label.h"
#include "controls/child.h"
#include "controls/control_factory.h"
#include "controls/frame.h"
#include "controls/list_box.h"
#include "controls/qt_text.h"
#include "design/main_window_layout.h"
#include "icons/icons.h"
#include "shell/move_keys.h"
#include "shell/wiring.h"

namespace brevix {
MainWindow::MainWindow(WindowServices& services) : services_(services) {
  setObjectName(ToQString(main_window::Brevix));
  setWindowTitle(Translated(kMainWindowLayout.caption));
  setWindowIcon(MainWindowIcon());
  setWindowFlags(kFixedSingleBorder);

  BuildClientArea();
  BuildMenu();
  BuildStatusBar();
  announcer_ = new Announcer(statusBar());
  BuildTimers();
  BuildKeys();
  SetTabOrder();

  // What plays the game, on the controls built above. The board is shown
  // whole before the event wiring connects anything, so that showing it
  // runs no operation.
  FocusPolicy::Buttons buttons{};
  for (int button = 0; button < kGameButtonCount; ++button) {
    buttons[button] = &Child<QPushButton>(*this, kGameButtonNames[button]);
  }
  focus_.emplace(*this, buttons, narrator_);
  news_.emplace(*this, narrator_, *announcer_, timers_, *focus_);
  display_.emplace(*this, board_, *focus_);
  // Each write of the board reaches, in this order: the narrator and the
  // news, so that it is news before anything its showing sets off; the
  // display, which shows it; the timers' gate, which wakes the timers to a
  // board already shown.
  board_.AddView(narrator_);
  board_.AddView(*news_);
  board_.AddView(*display_);
  timers_.WatchBoard(board_);
  display_->ShowWholeBoard();
  ConnectEventWiring(*this, game_);
  // A key for every move, each standing for its control; what a key its
  // control refuses says goes through the news, as the rest does.
  new MoveKeys(*this, board_, *news_);

  // A fixed single border: the window takes the size of its contents and
  // keeps it. The client area, below the menu bar, opens at its designed spot.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  const TwipsRect& client_twips = kMainWindowLayout.client_on_screen;
  const QPoint client_on_screen(Pixels(client_twips.left), Pixels(client_twips.top));
  setGeometry(QRect(client_on_screen - centralWidget()->pos(), size()));
}

MainWindow::~MainWindow() { board_.RemoveViews(); }

void MainWindow::Start() {
  emit Load();
  show();
  // The player's first move is to choose a place: the focus waits in the
  // places, on none of them, so that the first arrow key picks the first.
  location_list_->setCurrentIndex(QModelIndex());
  location_list_->setFocus(Qt::OtherFocusReason);
  narrator_.Begin();
  timers_.StartTicking();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close control ends the game just as File > Exit does: at once, with
  // nothing left running on a closed window.
  event->accept();
  services_.EndProgram();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && news_) {
    news_->WindowActivated();
  }
}

void MainWindow::BuildClientArea() {
  auto* client = new QWidget(this);
  client->setObjectName(ToQString(main_window::ClientArea));
  client->setFixedSize(Pixels(kMainWindowLayout.client_on_screen.width),
                       Pixels(kMainWindowLayout.client_on_screen.height - kStatusBarHeightTwips));
  setCentralWidget(client);

  BuildControls(*client, MainWindowControls());

  for (int good = 0; good < kCommodityCount; ++good) {
    const GoodsFrameLayout& goods = kGoodsFrames[good];
    const QString name = Translated(goods.spoken);
    Child<Frame>(*client, goods.frame).ReadCaptionInPlace(name);
    Child<BoardLabel>(*client, goods.price_field)
        .setAccessibleDescription(Translated(Words("MainWindow", "%1 price"), {name}));
    Child<BoardLabel>(*client, goods.holding_field)
        .setAccessibleDescription(Translated(Words("MainWindow", "%1 held"), {name}));
  }
  for (const ControlLayout& frame : kOtherFrames) {
    if (!frame.caption.english.empty()) {
      Child<Frame>(*client, frame.name).ReadCaptionInPlace(Translated(frame.caption));
    }
  }
  weapon_list_ = &Child<ListBox>(*client, main_window::WeaponList);
  location_list_ = &Child<ListBox>(*client, main_window::PlaceList);
  weapon_list_->setAccessibleName(Translated(Words("MainWindow", "Weapons")));
  weapon_list_->SetScrollBarExtent(kWeaponListScrollBarPixels);
  weapon_list_->FitEntriesToWidth(kWeaponListRowPixels);
  // Shoot fires the weapon picked, not the one the focus is on: a screen
  // reader says which is which.
  weapon_list_->NameEntriesByPick({.picked = Words("Speech", "%1, picked"),
                                   .not_picked = Words("Speech", "%1, not picked"),
                                   .unnamed = Words("Speech", "no name")});
  weapon_list_->DescribeWhenEmpty(Words("Speech", "empty"));
  location_list_->setAccessibleName(Translated(Words("MainWindow", "Location")));
  // The trip strip tells how the trip goes, as a status bar would; a screen
  // reader then reads its progress when asked, rather than step by step
  // while the trip runs and, for the last steps, after it has arrived.
  Child<Frame>(*client, main_window::TripStrip)
      .SetAccessibleRole(QAccessible::StatusBar, Translated(Words("MainWindow", "Trip")));
}

void MainWindow::BuildMenu() {
  QMenu* file = menuBar()->addMenu(Translated(kFileMenuCaption));
  file_menu_ = file;
  file->setObjectName(ToQString(main_window::FileMenu));
  // A screen reader names the menu as it opens, as it does the menus of the
  // desktop's own programs; the menu shows no title of its own.
  file->setAccessibleName(Translated(kFileMenuCaption));
  for (const auto& [name, caption, ctrl_key, enabled] : kFileMenu) {
    QAction* item =
        caption.english.empty() ? file->addSeparator() : file->addAction(Translated(caption));
    item->setObjectName(ToQString(name));
    if (ctrl_key != 0) item->setShortcut(Qt::CTRL | Qt::Key(ctrl_key));
    item->setEnabled(enabled);
  }
}

void MainWindow::BuildStatusBar() {
  auto* bar = new QStatusBar(this);
  bar->setObjectName(ToQString(main_window::StatusBar));
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(Pixels(kStatusBarHeightTwips));
  setStatusBar(bar);

  // Placed by hand rather than added to the bar's own layout, which would
  // put margins and spacing between the panels.
  int left = 0;
  for (const auto& [name, width_twips, description] : kStatusPanels) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(ToQString(name));
    panel->setAccessibleDescription(Translated(description));
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(left, 0, Pixels(width_twips), bar->height());
    left += panel->width();
  }
}

void MainWindow::BuildTimers() {
  for (int slot = 0; slot < kGameTimerCount; ++slot) {
    qt_timers_[slot] = new QTimer(this);
    qt_timers_[slot]->setObjectName(ToQString(kGameTimerNames[slot]));
    timers_.Switch(GameTimer(slot), true);
  }
}

// Keys of the window that no control shows.
void MainWindow::BuildKeys() {
  // Where the player is, heard again at any time.
  auto* where = new QAction(this);
  where->setObjectName(ToQString(main_window::WhereAmI));
  where->setShortcut(kWhereAmIKey);
  addAction(where);

  // The File menu by keyboard, as on the desktop: F10, or Alt and the
  // menu's first letter. Its caption shows no underlined letter, as
  // designed, so Qt gives it no Alt key of its own.
  auto* open_menu = new QAction(this);
  open_menu->setObjectName(ToQString(main_window::OpenFileMenu));
  const QString caption = Translated(kFileMenuCaption);
  open_menu->setShortcuts(
      {QKeySequence(Qt::Key_F10), QKeySequence(QStringLiteral("Alt+") + caption.left(1))});
  addAction(open_menu);
}

void MainWindow::OpenFileMenu() {
  // A screen reader names no menu of Qt's as it opens, only the item the
  // focus goes to: the menu is named first.
  news_->SayAtOnce({Translated(Words("Speech", "%1 menu"), {Translated(kFileMenuCaption)})});
  menuBar()->setActiveAction(file_menu_->menuAction());
  // Opened by a key, the menu starts on its first item, as it does from Alt.
  const QList<QAction*> items = file_menu_->actions();
  const auto first = std::ranges::find_if(
      items, [](const QAction* item) { return item->isEnabled() && !item->isSeparator(); });
  if (first != items.end()) file_menu_->setActiveAction(*first);
}

bool MainWindow::BindTimer(ControlName name, std::function<void()> on_tick) {
  const auto found = std::ranges::find(kGameTimerNames, name);
  if (found == kGameTimerNames.end()) return false;
  const auto slot = found - kGameTimerNames.begin();
  timers_.Bind(GameTimer(slot), *qt_timers_[slot], std::move(on_tick));
  return true;
}

bool MainWindow::ConnectLoad(ControlName name, std::function<void()> run) {
  return objectName() == ToQString(name) &&
         static_cast<bool>(connect(this, &MainWindow::Load, this, std::move(run)));
}

void MainWindow::SetTabOrder() {
  for (std::size_t i = 0; i + 1 < kTabOrder.size(); ++i) {
    setTabOrder(&Child<QWidget>(*this, kTabOrder[i]), &Child<QWidget>(*this, kTabOrder[i + 1]));
  }
}

}  // namespace brevix
