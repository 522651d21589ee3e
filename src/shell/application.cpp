#include "shell/application.h"

#include <QApplication>

#include "controls/fonts.h"
#include "controls/qt_text.h"
#include "core/application_title.h"

namespace brevix {

namespace {

// Frames with their caption set into the top edge, flat bevelled buttons, a
// plain progress bar. It also paints at a fraction of the cost of the
// gradients of Qt's own default.
constexpr char kClassicStyle[] = "Windows";

}  // namespace

void PreferClassicStyle() {
  // A -style option overrides the variable.
  if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) qputenv("QT_STYLE_OVERRIDE", kClassicStyle);
}

void UseClassicStyle() { QApplication::setStyle(QString::fromLatin1(kClassicStyle)); }

void PrepareApplication() {
  QApplication::setApplicationName(ToQString(kApplicationTitle));
  // Ties the windows to the desktop entry, for the desktop's task list.
  QGuiApplication::setDesktopFileName("org.brevix.Brevix");
  QApplication::setApplicationDisplayName(QString());
  QApplication::setFont(DefaultFont());
}

}  // namespace brevix
