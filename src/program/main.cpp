#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "command_line/command_line.h"
#include "command_line/qt_start_up.h"
#include "languages/languages.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/qt_runtime_services.h"

int main(int argc, char* argv[]) {
  // The player's language, for the command line's answers as for the windows.
  brevix::Languages languages;
  const brevix::TerminalTranslation localize = [&languages](const brevix::GameWords& words) {
    return languages.InPlayersLanguage(words);
  };
  if (const std::optional<int> status =
          brevix::AnswerOwnOptions({argv + 1, argv + argc}, std::cout, std::cerr, localize)) {
    return *status;
  }
  brevix::PreferClassicStyle();
  brevix::QtStartUp start_up(std::getenv, localize);
  QApplication app(argc, argv);  // takes Qt's own options off the command line
  if (const std::optional<int> status =
          start_up.Answer({argv + 1, argv + argc}, std::cout, std::cerr)) {
    return *status;
  }
  // Qt could not load the style asked for and has warned of it; the game
  // keeps its own look rather than Qt's default.
  if (start_up.StyleRefused()) brevix::UseClassicStyle();
  brevix::PrepareApplication();
  languages.Install();

  brevix::QtRuntimeServices services;
  brevix::MainWindow window(services);
  window.Start();
  return QApplication::exec();
}
