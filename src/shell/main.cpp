/*
 * Answers the program's own options before the QApplication exists, then builds the application,
 * the services and the window in turn and runs the event loop; a status from either round of
 * options ends the program before that.
 */
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "shell/application.h"
#include "shell/command_line.h"
#include "shell/main_window.h"
#include "shell/qt_runtime_services.h"
#include "shell/qt_start_up.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> status =
          brevix::AnswerOwnOptions({argv + 1, argv + argc}, std::cout, std::cerr)) {
    return *status;
  }
  brevix::PreferClassicStyle();
  brevix::QtStartUp start_up(std::getenv);
  QApplication app(argc, argv);  // takes Qt's own options off the command line
  if (const std::optional<int> status =
          start_up.Answer({argv + 1, argv + argc}, std::cout, std::cerr)) {
    return *status;
  }
  brevix::PrepareApplication();

  // Declared before the window, which holds a reference to it and so must be destroyed first.
  brevix::QtRuntimeServices services;
  brevix::MainWindow window(services);
  window.Start();
  return QApplication::exec();
}
