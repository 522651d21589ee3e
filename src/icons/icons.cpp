/*
 * Makes the main window's icon from an XPM drawing held in the source. The drawing is parsed into
 * a QImage, and the icon is built from that same image, so the two show the same pixels.
 */
#include "icons/icons.h"

#include <QImage>
#include <QPixmap>

namespace brevix {
namespace {

// A green coin stamped with a dollar sign: two colours and a transparent mask.
// clang-format off
const char* const kCoinXpm[] = {
    "32 32 3 1",
    "  c None",
    "g c #006400",
    "w c #F2EFA0",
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
// clang-format on

}  // namespace

// A QImage, unlike a QPixmap, can be made without a GUI application. The blanks around the coin
// have the colour None and come out transparent.
QImage MainWindowIconImage() { return QImage(kCoinXpm); }

// The step through QPixmap means the QApplication must exist first. The icon holds just the 32 x
// 32 picture, which Qt scales down where a smaller one is wanted.
QIcon MainWindowIcon() { return QIcon(QPixmap::fromImage(MainWindowIconImage())); }

}  // namespace brevix
