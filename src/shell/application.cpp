#include "shell/application.h"

#include <QApplication>

#include "core/runtime_services.h"
#include "shell/fonts.h"
#include "shell/qt_text.h"

namespace brevix {

void PrepareApplication() {
  QApplication::setApplicationName(ToQString(kApplicationTitle));
  QApplication::setApplicationDisplayName(QString());
  InstallFontSubstitutes();
  QApplication::setFont(DefaultFont());
}

}  // namespace brevix
