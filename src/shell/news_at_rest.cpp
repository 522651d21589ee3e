#include "shell/news_at_rest.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "controls/announcer.h"
#include "shell/focus_policy.h"
#include "shell/narrator.h"
#include "shell/timer_gate.h"

namespace brevix {
namespace {

// Set on another window of the game once it has had the keyboard.
constexpr char kHadTheKeyboard[] = "brevixHadTheKeyboard";

// Another window of the game that has opened and not yet had the keyboard,
// such as today's high scores as the win's name box closes: the desktop
// may give the keyboard back to the main window first, for a moment.
QWidget* WindowOpening(const QWidget& main_window) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = window->windowType();
    if (window != &main_window && (type == Qt::Window || type == Qt::Dialog) &&
        window->isVisible() && !window->isModal() && !window->isActiveWindow() &&
        window->windowHandle() != nullptr &&
        !window->windowHandle()->property(kHadTheKeyboard).toBool()) {
      return window;
    }
  }
  return nullptr;
}

}  // namespace

NewsAtRest::NewsAtRest(const QWidget& window, Narrator& narrator, Announcer& announcer,
                       TimerGate& timers, FocusPolicy& focus)
    : window_(window), narrator_(narrator), announcer_(announcer), timers_(timers), focus_(focus) {
  timers_.OnRest([this] { SayNews(); });
  // The news's own: which of the game's windows has had the keyboard.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* now) {
    if (now != nullptr) now->setProperty(kHadTheKeyboard, true);
  });
}

NewsAtRest::~NewsAtRest() { timers_.OnRest(nullptr); }

void NewsAtRest::FieldWritten(BoardField field, int /*index*/) {
  // A line that changed nothing, such as the same shot twice, is news too,
  // and so is a new game that changes nothing else, which still says its
  // day: each wakes the timers as a change would, so that it is said once
  // they rest.
  if (field == BoardField::MessageLine || field == BoardField::NamePanel) timers_.Wake();
}

void NewsAtRest::SayWhereThePlayerIs() { announcer_.Say(narrator_.WhereThePlayerIs()); }

void NewsAtRest::SayAtOnce(const QStringList& sentences) { announcer_.Say(sentences); }

void NewsAtRest::SayNews() {
  // A dialog that has just opened may not have the keyboard yet; it holds
  // the news all the same, or the news would be said first and the dialog
  // heard after it; so does another window as it opens.
  QWidget* dialog = QApplication::activeModalWidget();
  QWidget* opening = dialog != nullptr ? nullptr : WindowOpening(window_);
  held_ = !window_.isActiveWindow() || dialog != nullptr || opening != nullptr;
  if (held_) {
    // A dialog that closes before it ever had the keyboard leaves the window
    // active all along: its closing is the player's return. Its hiding
    // raises no signal, so an event filter hears of it.
    if (dialog != nullptr) dialog->installEventFilter(this);
    if (opening != nullptr) opening->installEventFilter(this);
  } else {
    for (const QStringList& utterance : Narrator::Utterances(narrator_.TakeNews())) {
      announcer_.Say(utterance);
    }
  }
  focus_.NewsSaid();
}

// The player is back from a dialog, or from today's high scores: what
// waited for them is said once the timers, woken here, rest again.
void NewsAtRest::WakeForHeldNews() {
  if (held_) timers_.Wake();
}

bool NewsAtRest::eventFilter(QObject* watched, QEvent* event) {
  // A dialog closes, or a window that opened closes before it had the keyboard.
  if (event->type() == QEvent::Hide && watched->isWidgetType()) {
    watched->removeEventFilter(this);
    WakeForHeldNews();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brevix
