// Writes the game's icon for the desktop's icon theme: a PNG file at each
// size asked for, drawn as pixel art is at that size, and the scalable
// picture, an SVG file.
//
//   brevix_export_icons NAME FOLDER SIZE...
//     writes FOLDER/SIZExSIZE/NAME.png for each SIZE, and FOLDER/scalable/NAME.svg

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "icons/icons.h"

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s NAME FOLDER SIZE...\n", argv[0]);
    return 2;
  }
  const QString name = argv[1];
  const QString folder = argv[2];
  for (int arg = 3; arg < argc; ++arg) {
    const int size = std::atoi(argv[arg]);
    const QImage icon = brevix::MainWindowIconImage(size);
    if (icon.isNull()) {
      std::fprintf(stderr, "%s: the icon is drawn at no size that makes %s\n", argv[0], argv[arg]);
      return 2;
    }
    const QString size_folder = QString("%1/%2x%2").arg(folder).arg(size);
    QDir().mkpath(size_folder);
    if (!icon.save(QString("%1/%2.png").arg(size_folder, name))) return 1;
  }
  QDir().mkpath(folder + "/scalable");
  QFile svg(QString("%1/scalable/%2.svg").arg(folder, name));
  if (!svg.open(QIODevice::WriteOnly) || svg.write(brevix::MainWindowIconSvg()) < 0) return 1;
  return svg.flush() ? 0 : 1;
}
