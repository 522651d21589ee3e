#pragma once

#include <QAccessible>
#include <QListWidget>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "controls/qt_text.h"
#include "design/control_name.h"
#include "design/main_window_layout.h"
#include "languages/languages.h"
#include "shell/main_window.h"
#include "shell/qt_runtime_services.h"
#include "support/scripted_services.h"

namespace brevix {

inline std::ostream& operator<<(std::ostream& out, ControlName name) { return out << name.Text(); }

}  // namespace brevix

namespace brevix::testing {

// The window's services for a test: the random source, the clocks and the
// dialogs come from the script, so a test decides every number and answer,
// while the real Qt services run the timers and the event loop. A pause's
// seconds pass the moment it waits, so a trip takes no real time; each pump
// runs Qt's events, then the script's `on_pump`. The game's timers tick at
// every turn of the event loop rather than every millisecond. With
// `real_dialogs` set the dialogs are Qt's own. A dialog or random number the
// script lacks fails the test.
class ScriptedWindowServices : public WindowServices {
 public:
  ScriptedServices script;
  bool real_dialogs = false;

  int ShowMessage(const GameWords& prompt, MessageStyle style, const GameWords& title) override;
  std::string AskText(const GameWords& prompt, const GameWords& title,
                      const Text& default_text) override;
  void Reseed(double seed) override { script.Reseed(seed); }
  double NextRandom() override;
  double SecondsSinceMidnight() override { return script.SecondsSinceMidnight(); }
  double SteadySeconds() override { return script.SteadySeconds(); }
  void PumpEvents() override;
  void PumpEventsFor(double seconds) override;
  void SwitchTimer(GameTimer timer, bool on) override { qt_.SwitchTimer(timer, on); }
  [[noreturn]] void EndProgram() override { qt_.EndProgram(); }

  TimerGate& Timers() override { return qt_.Timers(); }

  // Whether every timer rests or is off.
  bool AtRest() { return qt_.Timers().AtRest(); }

 private:
  QtRuntimeServices qt_{0};
};

// The control of type T named `name` among the children of `parent`, or none.
template <typename T>
T* Find(const QObject& parent, ControlName name) {
  return parent.findChild<T*>(ToQString(name));
}

// Clicks row `row` of `list` in its middle, as the player's mouse does,
// with `modifiers` held.
void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {});

// A key as the platform hands it to Qt from the keyboard: Qt's key and
// modifiers, and the window system's own key code, key symbol and
// modifier state, and the text it types.
struct DeliveredKey {
  int key;
  Qt::KeyboardModifiers modifiers;
  quint32 key_code;
  quint32 key_symbol;
  quint32 native_modifiers;
  QString text;
};

// Presses and releases `key` in `window`, which has the keyboard, by the
// way the platform hands Qt a real key: the window's shortcuts see it first,
// then the control with the focus.
void PressAsDelivered(QWidget& window, const DeliveredKey& key);

// The game speaks `language` while this lives, as for a player whose
// environment asks for it: the game's words and Qt's own.
class InLanguage {
 public:
  explicit InLanguage(const char* language);

 private:
  Languages languages_;
};

// A main window on scripted services, created but not yet started.
struct GameWindow {
  ScriptedWindowServices services;
  MainWindow window{services};

  GameBoard& Board() { return window.Board(); }
  // Answers the name prompt with `name` and starts the game.
  void StartAs(const std::string& name);
  // Turns the event loop until the game's timers rest: whatever the last
  // change set off, the watchers' work and what a screen reader hears of it,
  // has happened. Fails the test if they never rest.
  void Settle();
  template <typename T>
  T* Control(ControlName name) {
    return Find<T>(window, name);
  }
};

// The high-score window's made-up rows: names 0 to 4 ("Bob" to "Carlos") and
// a v of 1.
void ScriptMadeUpRows(GameWindow& game);

// Every accessibility event the game raises while this lives, as a screen
// reader would be told of it. Qt hands the events on only while a screen
// reader is listening; this switches that on meanwhile.
class ScreenReaderEvents {
 public:
  struct Event {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QString description;
    QObject* object;  // the control, or the list an entry is of
    bool named;       // whether a screen reader is told which control it is from: an
                      // event from an interface Qt holds invalid comes from no object
  };

  ScreenReaderEvents();
  ~ScreenReaderEvents();
  ScreenReaderEvents(const ScreenReaderEvents&) = delete;
  ScreenReaderEvents& operator=(const ScreenReaderEvents&) = delete;

  const std::vector<Event>& All() const { return events_; }
  // What a screen reader speaks unasked: each notification shown, by name.
  QStringList Notifications() const;
  // Where a screen reader is told the focus goes: each control or entry, by name.
  QStringList Focuses() const;

 private:
  static void Record(QAccessibleEvent* event);
  std::vector<Event> events_;
};

// Turns the event loop, deferred deletions included, until `done` holds or
// the turns run out; returns whether it holds. No real time need pass.
bool Until(const std::function<bool()>& done);

// Runs `act` once `ready` holds, looking each time the event loop turns.
void When(std::function<bool()> ready, std::function<void()> act);

// Runs `act` on the next modal dialog once it is open and waiting.
void WhenDialogOpens(std::function<void(QWidget* dialog)> act);

}  // namespace brevix::testing
