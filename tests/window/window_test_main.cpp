#include <gtest/gtest.h>

#include <QApplication>

#include "shell/application.h"

namespace {

// The offscreen platform cannot size windows to their hints and says so for
// every fixed-size window; that is all it says, and none of it matters here.
QtMessageHandler standard_handler = nullptr;

void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("does not support propagateSizeHints")) return;
  standard_handler(type, context, text);
}

}  // namespace

// The windows run on Qt's offscreen platform, with the game's own fonts and
// settings. Death tests re-run this program, so they start from here too.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  standard_handler = qInstallMessageHandler(QuietOffscreenNotes);
  brevix::PreferClassicStyle();
  QApplication app(argc, argv);
  brevix::PrepareApplication();
  return RUN_ALL_TESTS();
}
