#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <QWidget>

#include "shell/main_window.h"
#include "shell/qt_runtime_services.h"
#include "support/scripted_services.h"

// Readable failure messages for Qt's strings.
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << '"' << text.toStdString() << '"';
}

namespace brevix::testing {

// The real Qt services with the dialogs and the random source scripted, so a
// test drives the real window and its event loop but decides every answer.
// A dialog or random number the script lacks fails the test.
class ScriptedQtServices : public QtRuntimeServices {
 public:
  ScriptedServices script;

  int ShowMessage(std::string_view prompt, MessageStyle style, std::string_view title) override;
  std::string AskText(std::string_view prompt, std::string_view title,
                      std::string_view default_text) override;
  void Reseed(double seed) override { script.Reseed(seed); }
  double NextRandom() override;
};

// A main window on scripted services, created but not yet started.
struct GameWindow {
  ScriptedQtServices services;
  MainWindow window{services};

  GameBoard& Board() { return window.Board(); }
  // Answers the name prompt with `name` and starts the game.
  void StartAs(const std::string& name);
  template <typename T>
  T* Control(const char* name) { return window.findChild<T*>(name); }
};

// Runs `act` on the next modal dialog once it is open and waiting.
void WhenDialogOpens(std::function<void(QWidget* dialog)> act);

}  // namespace brevix::testing
