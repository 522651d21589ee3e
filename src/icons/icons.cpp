#include "icons/icons.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <array>
#include <map>

#include "icons/xpm.h"

namespace brevix {
namespace {

// A green coin stamped with a dollar sign: two colours and a transparent
// mask, the same at every size.
constexpr std::array<const char*, 3> kCoinColours = {"  c None", "g c #006400", "w c #F2EFA0"};

// clang-format off
constexpr std::array<const char*, 32> kCoin32 = {
    "              gggg              ",
    "          gggggggggggg          ",
    "        ggggggwwwwgggggg        ",
    "       ggggwwwggggwwwgggg       ",
    "     ggggwwggggggggggwwgggg     ",
    "    gggwwggggggggggggggwwggg    ",
    "    ggwwggggggggggggggggwwgg    ",
    "   ggwwggggggggggggggggggwwgg   ",
    "  gggwgggggggggwwgggggggggwggg  ",
    "  ggwgggggggwwwwwwwwgggggggwgg  ",
    " gggwggggggwwwwwwwwwwggggggwggg ",
    " ggwggggggwwwggwwggwwwggggggwgg ",
    " ggwggggggwwwggwwgggggggggggwgg ",
    " ggwggggggwwwwgwwgggggggggggwgg ",
    "ggwggggggggwwwwwwggggggggggggwgg",
    "ggwgggggggggwwwwwwwggggggggggwgg",
    "ggwgggggggggggwwwwwwgggggggggwgg",
    "ggwggggggggggggwwwwwwggggggggwgg",
    " ggwgggggggggggwwgwwwwggggggwgg ",
    " ggwgggggggggggwwggwwwggggggwgg ",
    " ggwggggggwwwggwwggwwwggggggwgg ",
    " gggwggggggwwwwwwwwwwggggggwggg ",
    "  ggwgggggggwwwwwwwwgggggggwgg  ",
    "  gggwgggggggggwwgggggggggwggg  ",
    "   ggwwggggggggggggggggggwwgg   ",
    "    ggwwggggggggggggggggwwgg    ",
    "    gggwwggggggggggggggwwggg    ",
    "     ggggwwggggggggggwwgggg     ",
    "       ggggwwwggggwwwgggg       ",
    "        ggggggwwwwgggggg        ",
    "          gggggggggggg          ",
    "              gggg              "
};

// The same coin drawn again for 16 x 16 and 22 x 22: the ring and the
// dollar sign one or two pixels wide, where the 32 x 32 coin scaled down
// would blur them into the green.
constexpr std::array<const char*, 22> kCoin22 = {
    "        gggggg        ",
    "     gggggggggggg     ",
    "    ggggwwwwwwgggg    ",
    "   gggwwggggggwwggg   ",
    "  gggwggggggggggwggg  ",
    " gggwgggggwwgggggwggg ",
    " ggwggggwwwwwwggggwgg ",
    " ggwgggwwgwwgwwgggwgg ",
    "ggwggggwwgwwgggggggwgg",
    "ggwgggggwwwwgggggggwgg",
    "ggwggggggwwwgggggggwgg",
    "ggwgggggggwwwggggggwgg",
    "ggwgggggggwwwwgggggwgg",
    "ggwgggggggwwgwwggggwgg",
    " ggwgggwwgwwgwwgggwgg ",
    " ggwggggwwwwwwggggwgg ",
    " gggwgggggwwgggggwggg ",
    "  gggwggggggggggwggg  ",
    "   gggwwggggggwwggg   ",
    "    ggggwwwwwwgggg    ",
    "     gggggggggggg     ",
    "        gggggg        "
};

constexpr std::array<const char*, 16> kCoin16 = {
    "     gggggg     ",
    "   gggggggggg   ",
    "  gggwwwwwwggg  ",
    " ggwwggggggwwgg ",
    " ggwgggwwgggwgg ",
    "ggwgggwwwwwggwgg",
    "ggwggwgwwggggwgg",
    "ggwgggwwwggggwgg",
    "ggwggggwwwgggwgg",
    "ggwggggwwgwggwgg",
    "ggwggwwwwwgggwgg",
    " ggwgggwwgggwgg ",
    " ggwwggggggwwgg ",
    "  gggwwwwwwggg  ",
    "   gggggggggg   ",
    "     gggggg     "
};
// clang-format on

// The drawings, largest first.
const std::array<QImage, 3>& Drawings() {
  static const std::array<QImage, 3> drawings = {
      XpmImage(kCoinColours, kCoin32),
      XpmImage(kCoinColours, kCoin22),
      XpmImage(kCoinColours, kCoin16),
  };
  return drawings;
}

// The empty border that frames a drawing, in its own pixels, where that
// makes the size asked for: desktop icon themes draw their 24 x 24 icons
// as 22 x 22 pictures with a border of one.
constexpr std::array<int, 2> kBorders = {0, 1};

}  // namespace

QImage MainWindowIconImage(int size) {
  for (const QImage& drawing : Drawings()) {
    for (const int border : kBorders) {
      const int framed = drawing.width() + 2 * border;
      if (size <= 0 || size % framed != 0) continue;
      // Each pixel of the drawing becomes a square of them, unsmoothed.
      const int step = size / framed;
      QImage icon(size, size, QImage::Format_ARGB32);
      icon.fill(Qt::transparent);
      QPainter painter(&icon);
      painter.drawImage(
          border * step, border * step,
          drawing.scaled(drawing.size() * step, Qt::IgnoreAspectRatio, Qt::FastTransformation));
      return icon;
    }
  }
  return {};
}

QByteArray MainWindowIconSvg() {
  // One path for each colour, made of the runs of that colour along each
  // row, so that the picture is the drawing's pixels at any size.
  const QImage coin = Drawings().front().convertToFormat(QImage::Format_ARGB32);
  std::map<QRgb, QString> runs;
  for (int y = 0; y < coin.height(); ++y) {
    for (int x = 0; x < coin.width();) {
      const QRgb colour = coin.pixel(x, y);
      int end = x + 1;
      while (end < coin.width() && coin.pixel(end, y) == colour) ++end;
      if (qAlpha(colour) != 0) {
        runs[colour] += QString("M%1 %2h%3v1h-%3z").arg(x).arg(y).arg(end - x);
      }
      x = end;
    }
  }
  QString svg = QString(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                    "viewBox=\"0 0 %1 %1\" shape-rendering=\"crispEdges\">\n")
                    .arg(coin.width());
  for (const auto& [colour, path] : runs) {
    svg += QString("<path fill=\"%1\" d=\"%2\"/>\n").arg(QColor(colour).name(), path);
  }
  svg += "</svg>\n";
  return svg.toUtf8();
}

QIcon MainWindowIcon() {
  QIcon icon;
  for (const QImage& drawing : Drawings()) icon.addPixmap(QPixmap::fromImage(drawing));
  return icon;
}

}  // namespace brevix
