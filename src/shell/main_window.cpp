#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLayout>
#include <QMenuBar>
#include <QProgressBar>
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
  ShowWholeBoard();
  ConnectEventWiring(*this, game_);
  // What a change sets off, the watchers' work included, is all done once
  // the timers rest: then the player hears it, in one go.
  services_.OnRest([this] { SayNews(); });

  // A fixed single border: the window takes the size of its contents and
  // keeps it. The client area, below the menu bar, opens at its designed spot.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  const TwipsRect& client_twips = kMainWindowLayout.client_on_screen;
  const QPoint client_on_screen(Pixels(client_twips.left), Pixels(client_twips.top));
  setGeometry(QRect(client_on_screen - centralWidget()->pos(), size()));
}

MainWindow::~MainWindow() { board_.SetView(nullptr); }

void MainWindow::Start() {
  emit Load();
  show();
  // The player's first move is to choose a place: the focus waits in the
  // places, on none of them, so that the first arrow key picks the first.
  location_list_->setCurrentIndex(QModelIndex());
  location_list_->setFocus(Qt::OtherFocusReason);
  narrator_.Begin();
  services_.StartTicking();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close control ends the game just as File > Exit does: at once, with
  // nothing left running on a closed window.
  event->accept();
  services_.EndProgram();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) SayHeldNews();
}

// The player is back from a dialog, or from today's high scores: what
// waited for them is said once the timers rest again.
void MainWindow::SayHeldNews() {
  if (news_held_) services_.BoardChanged(board_.Revision());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A trade button says its good's price and holding as it takes the focus,
  // as they are then: the FocusIn event comes first, and only then is a
  // screen reader told of the focus.
  if (event->type() == QEvent::FocusIn) {
    const auto found = std::ranges::find(buttons_, watched);
    if (found != buttons_.end()) DescribeTradeButton(GameButton(found - buttons_.begin()));
  }
  if (event->type() == QEvent::Hide && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isModal()) {
    watched->removeEventFilter(this);
    SayHeldNews();
  }
  return QMainWindow::eventFilter(watched, event);
}

// The one place that enables and disables the buttons. A button gives up the
// keyboard focus before it goes grey, rather than leave Qt to hand it to the
// next control in the tab order: after Punch that would be Buy of Weed, where
// a second Space spends.
void MainWindow::SetButtonEnabled(QPushButton& button, bool enabled) {
  if (!enabled && focusWidget() == &button) MoveFocusOff(button);
  button.setEnabled(enabled);
}

void MainWindow::MoveFocusOff(const QWidget& control) {
  for (QWidget* next = control.nextInFocusChain(); next != &control;
       next = next->nextInFocusChain()) {
    if (TakesFocusSafely(*next)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  // Nowhere safe: Qt clears the focus as it disables the control.
}

// A control Tab would stop at, and where a repeated key cannot trade.
bool MainWindow::TakesFocusSafely(const QWidget& control) const {
  return !IsTradeButton(control) && control.window() == this && control.isEnabled() &&
         control.isVisibleTo(this) && (control.focusPolicy() & Qt::TabFocus);
}

bool MainWindow::IsTradeButton(const QWidget& control) const {
  const auto found = std::ranges::find(buttons_, &control);
  return found != buttons_.end() && Trades(GameButton(found - buttons_.begin()));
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
    Child<QGroupBox>(*client, goods.frame).setAccessibleName(name);
    price_fields_[good] = &Child<BoardLabel>(*client, goods.price_field);
    price_fields_[good]->setAccessibleDescription(
        Translated(Words("MainWindow", "%1 price"), {name}));
    holding_fields_[good] = &Child<BoardLabel>(*client, goods.holding_field);
    holding_fields_[good]->setAccessibleDescription(
        Translated(Words("MainWindow", "%1 held"), {name}));
  }
  for (int button = 0; button < kGameButtonCount; ++button) {
    buttons_[button] = &Child<QPushButton>(*client, kGameButtonNames[button]);
  }
  cash_field_ = &Child<BoardLabel>(*client, main_window::Label18);
  day_field_ = &Child<BoardLabel>(*client, main_window::Label22);
  message_line_ = &Child<BoardLabel>(*client, main_window::Label19);
  stage_line_ = &Child<BoardLabel>(*client, main_window::Label20);
  trip_progress_ = &Child<QProgressBar>(*client, main_window::ProgressBar1);
  weapon_list_ = &Child<ListBox>(*client, main_window::List1);
  location_list_ = &Child<ListBox>(*client, main_window::List2);
  weapon_list_->setAccessibleName(Translated(Words("MainWindow", "Weapons")));
  weapon_list_->SetScrollBarExtent(kWeaponListScrollBarPixels);
  weapon_list_->FitEntriesToWidth(kWeaponListRowPixels);
  // Shoot fires the weapon picked, not the one the focus is on: a screen
  // reader says which is which.
  weapon_list_->SayWhetherPicked({.picked = Words("Speech", "%1, picked"),
                                  .not_picked = Words("Speech", "%1, not picked"),
                                  .unnamed = Words("Speech", "no name")});
  location_list_->setAccessibleName(Translated(Words("MainWindow", "Location")));
  // The trip strip tells how the trip goes, as a status bar would; a screen
  // reader then reads its progress when asked, rather than step by step
  // while the trip runs and, for the last steps, after it has arrived.
  Child<Frame>(*client, main_window::Frame9)
      .SetAccessibleRole(QAccessible::StatusBar, Translated(Words("MainWindow", "Trip")));
  for (QPushButton* button : buttons_) button->installEventFilter(this);

  // The lists report what the player picks into the board; what a pick then
  // sets off is up to the event wiring.
  connect(weapon_list_, &ListBox::Picked, this, [this](int row) {
    board_.SelectWeapon(row < 0 ? std::nullopt : std::optional<std::size_t>(row));
  });
  connect(location_list_, &ListBox::Picked, this, [this](int row) {
    board_.SelectLocation(row < 0 ? std::nullopt : std::optional<std::size_t>(row));
  });
  connect(weapon_list_, &ListBox::PickedUnheard, this,
          [this](int row) { announcer_->Say({weapon_list_->Spoken(row)}); });
}

void MainWindow::BuildMenu() {
  QMenu* file = menuBar()->addMenu(Translated(kFileMenuCaption));
  file_menu_ = file;
  file->setObjectName(ToQString(main_window::mnuitemfile));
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
  bar->setObjectName(ToQString(main_window::StatusBar1));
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
  rank_panel_ = &Child<QLabel>(*bar, main_window::RankPanel);
  name_panel_ = &Child<QLabel>(*bar, main_window::NamePanel);
}

void MainWindow::BuildTimers() {
  for (int slot = 0; slot < kGameTimerCount; ++slot) {
    timers_[slot] = new QTimer(this);
    timers_[slot]->setObjectName(ToQString(kGameTimerNames[slot]));
    services_.SwitchTimer(GameTimer(slot), true);
  }
}

// Keys of the window that no control shows. None changes the game.
void MainWindow::BuildKeys() {
  // Where the player is, heard again at any time.
  auto* where = new QAction(this);
  where->setObjectName(ToQString(main_window::WhereAmI));
  where->setShortcut(kWhereAmIKey);
  addAction(where);
  connect(where, &QAction::triggered, this,
          [this] { announcer_->Say(narrator_.WhereThePlayerIs()); });

  // The File menu by keyboard, as on the desktop: F10, or Alt and the
  // menu's first letter. Its caption shows no underlined letter, as
  // designed, so Qt gives it no Alt key of its own.
  auto* open_menu = new QAction(this);
  open_menu->setObjectName(ToQString(main_window::OpenFileMenu));
  const QString caption = Translated(kFileMenuCaption);
  open_menu->setShortcuts(
      {QKeySequence(Qt::Key_F10), QKeySequence(QStringLiteral("Alt+") + caption.left(1))});
  addAction(open_menu);
  connect(open_menu, &QAction::triggered, this, &MainWindow::OpenFileMenu);
}

void MainWindow::OpenFileMenu() {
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
  services_.BindTimer(GameTimer(slot), timers_[slot], std::move(on_tick));
  return true;
}

void MainWindow::SetTabOrder() {
  for (std::size_t i = 0; i + 1 < kTabOrder.size(); ++i) {
    setTabOrder(&Child<QWidget>(*this, kTabOrder[i]), &Child<QWidget>(*this, kTabOrder[i + 1]));
  }
}

void MainWindow::ShowWholeBoard() {
  for (const BoardField field :
       {BoardField::Cash, BoardField::DayCount, BoardField::MessageLine, BoardField::StageLine,
        BoardField::TripProgress, BoardField::RankPanel, BoardField::NamePanel,
        BoardField::LocationListEnabled}) {
    FieldWritten(field, 0);
  }
  for (int good = 0; good < kCommodityCount; ++good) {
    FieldWritten(BoardField::Price, good);
    FieldWritten(BoardField::Holding, good);
  }
  for (int button = 0; button < kGameButtonCount; ++button) {
    FieldWritten(BoardField::ButtonEnabled, button);
  }
}

void MainWindow::FieldWritten(BoardField field, int index) {
  // A change wakes the watchers, and so does a line to say that changed
  // nothing, such as the same shot twice: what a screen reader hears of it
  // is said once they rest.
  const bool news = narrator_.WriteIsNews(field);
  if (board_.Revision() != shown_revision_ || news) {
    shown_revision_ = board_.Revision();
    services_.BoardChanged(shown_revision_);
  }
  const auto good = Commodity(index);
  const auto button = GameButton(index);
  // clang-format off
  switch (field) {
    case BoardField::Cash: cash_field_->Write(ToQString(board_.CashText())); break;
    case BoardField::DayCount: day_field_->Write(NumberText(board_.DayCount())); break;
    case BoardField::Price: price_fields_[index]->Write(NumberText(board_.Price(good))); break;
    case BoardField::Holding: holding_fields_[index]->Write(NumberText(board_.Holding(good))); break;
    case BoardField::WeaponAdded: weapon_list_->ShowInserted(index, Translated(board_.Weapons()[index])); break;
    case BoardField::WeaponsCleared: weapon_list_->ShowCleared(); break;
    case BoardField::WeaponSelection: weapon_list_->ShowSelection(board_.SelectedWeaponIndex()); break;
    case BoardField::LocationAdded: location_list_->ShowInserted(index, ToQString(board_.Locations()[index])); break;
    case BoardField::LocationSelection: location_list_->ShowSelection(board_.SelectedLocationIndex()); break;
    case BoardField::LocationListEnabled: location_list_->SetLocked(!board_.LocationListEnabled()); break;
    case BoardField::MessageLine: message_line_->Write(Translated(board_.MessageText())); break;
    case BoardField::StageLine: stage_line_->Write(Translated(board_.StageText())); break;
    case BoardField::TripProgress:
      trip_progress_->setRange(TripProgressBar::kMinimum, board_.TripProgress().maximum);
      trip_progress_->setValue(board_.TripProgress().value);
      break;
    case BoardField::RankPanel: rank_panel_->setText(Translated(board_.RankText())); break;
    case BoardField::NamePanel: name_panel_->setText(Translated(board_.NameText())); break;
    case BoardField::ButtonEnabled: SetButtonEnabled(*buttons_[index], board_.ButtonEnabled(button)); break;
  }
  // clang-format on
}

void MainWindow::SayNews() {
  // News waits while a dialog, today's high scores or another program has
  // the keyboard: the player hears it on coming back. A dialog may not have
  // the keyboard yet as it opens, and would then be heard after the news.
  QWidget* dialog = QApplication::activeModalWidget();
  news_held_ = !isActiveWindow() || dialog != nullptr;
  if (news_held_) {
    // A dialog that closes before it ever had the keyboard leaves this
    // window active all along: its closing is the player's return.
    if (dialog != nullptr) dialog->installEventFilter(this);
    return;
  }
  for (const QStringList& utterance : Narrator::Utterances(narrator_.TakeNews())) {
    announcer_->Say(utterance);
  }
}

// A trade button is described only as it takes the focus, which a screen
// reader then reads: described at every change, the buttons would flood it
// with events, the start's most of all, and it would drop what it was to
// say. A trade on the button with the focus is told as news instead.
void MainWindow::DescribeTradeButton(GameButton button) {
  if (!Trades(button)) return;
  buttons_[Index(button)]->setAccessibleDescription(narrator_.GoodLine(TradedGood(button)));
}

}  // namespace brevix
