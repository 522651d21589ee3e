#include "window/window_test_support.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace brevix::testing {

int ScriptedQtServices::ShowMessage(std::string_view prompt, MessageStyle style,
                                    std::string_view title) {
  try {
    return script.ShowMessage(prompt, style, title);
  } catch (const std::logic_error& unscripted) {
    ADD_FAILURE() << unscripted.what();
    return kAnswerNo;
  }
}

std::string ScriptedQtServices::AskText(std::string_view prompt, std::string_view title,
                                        std::string_view default_text) {
  try {
    return script.AskText(prompt, title, default_text);
  } catch (const std::logic_error& unscripted) {
    ADD_FAILURE() << unscripted.what();
    return {};
  }
}

double ScriptedQtServices::NextRandom() {
  try {
    return script.NextRandom();
  } catch (const std::logic_error& unscripted) {
    ADD_FAILURE() << unscripted.what();
    return 0;
  }
}

void GameWindow::StartAs(const std::string& name) {
  services.script.AnswerText(name);
  window.Start();
}

void WhenDialogOpens(std::function<void(QWidget* dialog)> act) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(dialog);
  });
  poll->start();
}

}  // namespace brevix::testing
