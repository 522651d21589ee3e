#include "shell/application.h"

#include <QApplication>

#include "controls/fonts.h"
#include "controls/qt_text.h"
#include "core/runtime_services.h"

namespace brevix {

void PrepareApplication() {
  // The classic look the game was designed in: frames with their caption set
  // into the top edge, flat bevelled buttons, a plain progress bar. It also
  // paints at a fraction of the cost of the gradients of Qt's own default.
  QApplication::setStyle(QStringLiteral("Windows"));
  QApplication::setApplicationName(ToQString(kApplicationTitle));
  // Ties the windows to the desktop entry, for the desktop's task list.
  QGuiApplication::setDesktopFileName("org.brevix.Brevix");
  QApplication::setApplicationDisplayName(QString());
  QApplication::setFont(DefaultFont());
}

}  // namespace brevix
