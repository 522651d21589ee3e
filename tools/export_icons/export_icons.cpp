// Writes the game's icon as PNG files for the desktop's icon theme, at its
// own 32 x 32 and at whole multiples of it. Scaling by whole multiples with
// no smoothing keeps the pixel art crisp.
//
//   brevix_export_icons NAME FOLDER SIZE...   writes FOLDER/SIZExSIZE/NAME.png

#include <QDir>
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
  const QImage icon = brevix::MainWindowIconImage();
  for (int arg = 3; arg < argc; ++arg) {
    const int size = std::atoi(argv[arg]);
    if (size <= 0 || size % icon.width() != 0) {
      std::fprintf(stderr, "%s: %s is no whole multiple of %d\n", argv[0], argv[arg], icon.width());
      return 2;
    }
    const QString folder = QString("%1/%2x%2").arg(argv[2]).arg(size);
    QDir().mkpath(folder);
    const QImage scaled = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString("%1/%2.png").arg(folder, argv[1]))) return 1;
  }
  return 0;
}
