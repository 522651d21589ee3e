#include "shell/news_at_rest.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "controls/announcer.h"
#include "shell/narrator.h"
#include "shell/timer_gate.h"

namespace brevix {

NewsAtRest::NewsAtRest(const QWidget& window, Narrator& narrator, Announcer& announcer,
                       TimerGate& timers)
    : window_(window), narrator_(narrator), announcer_(announcer), timers_(timers) {
  timers_.OnRest([this] { SayNews(); });
}

NewsAtRest::~NewsAtRest() { timers_.OnRest(nullptr); }

void NewsAtRest::FieldWritten(BoardField field, int /*index*/) {
  // A line that changed nothing, such as the same shot twice, is news too:
  // it wakes the timers as a change would, so that it is said once they rest.
  if (field == BoardField::MessageLine) timers_.Wake();
}

void NewsAtRest::SayWhereThePlayerIs() { announcer_.Say(narrator_.WhereThePlayerIs()); }

void NewsAtRest::SayAtOnce(const QStringList& sentences) { announcer_.Say(sentences); }

void NewsAtRest::SayNews() {
  // A dialog that has just opened may not have the keyboard yet; it holds
  // the news all the same, or the news would be said first and the dialog
  // heard after it.
  QWidget* dialog = QApplication::activeModalWidget();
  held_ = !window_.isActiveWindow() || dialog != nullptr;
  if (held_) {
    // A dialog that closes before it ever had the keyboard leaves the window
    // active all along: its closing is the player's return. Its hiding
    // raises no signal, so an event filter hears of it.
    if (dialog != nullptr) dialog->installEventFilter(this);
    return;
  }
  for (const QStringList& utterance : Narrator::Utterances(narrator_.TakeNews())) {
    announcer_.Say(utterance);
  }
}

// The player is back from a dialog, or from today's high scores: what
// waited for them is said once the timers, woken here, rest again.
void NewsAtRest::WakeForHeldNews() {
  if (held_) timers_.Wake();
}

bool NewsAtRest::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isModal()) {
    watched->removeEventFilter(this);
    WakeForHeldNews();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brevix
