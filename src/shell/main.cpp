#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "shell/application.h"
#include "shell/command_line.h"
#include "shell/main_window.h"
#include "shell/qt_runtime_services.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> status =
          brevix::AnswerCommandLine({argv + 1, argv + argc}, std::getenv, std::cout, std::cerr)) {
    return *status;
  }
  // Qt aborts when the display it was given does not open; the game says so and exits.
  std::optional<brevix::DisplayFailureExit> display_failure_exit(std::in_place);
  QApplication app(argc, argv);
  display_failure_exit.reset();
  brevix::PrepareApplication();

  brevix::QtRuntimeServices services;
  brevix::MainWindow window(services);
  window.Start();
  return QApplication::exec();
}
