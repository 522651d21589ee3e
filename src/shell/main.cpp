#include <QApplication>

#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/qt_runtime_services.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  brevix::PrepareApplication();

  brevix::QtRuntimeServices services;
  brevix::MainWindow window(services);
  window.Start();
  return QApplication::exec();
}
