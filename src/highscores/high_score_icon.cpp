/*
 * Builds the high-score icon from two pictures kept in the source as XPM text, so no image file
 * has to be found at run time. In each array the first string gives width, height, number of
 * colours and characters per pixel; the colours follow, then the rows. QPixmap relies on that
 * first string to know how many more to read, so it must change together with them: "32 32 6 1"
 * stands for 6 colours and 32 rows, 39 strings in all.
 */
#include "highscores/high_score_icon.h"

#include <QPixmap>

namespace brevix {
namespace {

// clang-format off
// A gold cup on a wooden stand, in six colours and a mask.
const char* const kTrophy32Xpm[] = {
    "32 32 6 1",
    "  c None",
    "h c #FFF2A0",
    "o c #E8B820",
    "d c #A07010",
    "k c #5A3A1A",
    "w c #F0F0F0",
    "                                ",
    "                                ",
    "                                ",
    "      dddddddddddddddddddd      ",
    "      dddddddddddddddddddd      ",
    "   dd hhhhhhoooooooddddddd dd   ",
    "  d   hhhhhhoooooooddddddd   d  ",
    " d     hhhhhooooooodddddd     d ",
    " d     hhhhhooooooodddddd     d ",
    " d      hhhhoooooooddddd      d ",
    "  d     hhhhoooooooddddd     d  ",
    "   dd    hhhhoooooodddd    dd   ",
    "         hhhhoooooddddd         ",
    "          hhhooooodddd          ",
    "           hhhooooddd           ",
    "            hhoooodd            ",
    "             hooodd             ",
    "              oodd              ",
    "              oodd              ",
    "              oodd              ",
    "              oodd              ",
    "              oodd              ",
    "          dddddddddddd          ",
    "          oooooooooooo          ",
    "          oooooooooooo          ",
    "        kkkkkkkkkkkkkkkk        ",
    "        kkkkkwwwwwwkkkkk        ",
    "        kkkkkwwwwwwkkkkk        ",
    "        kkkkkkkkkkkkkkkk        ",
    "                                ",
    "                                ",
    "                                "
};

// The same cup drawn again for 16 x 16.
const char* const kTrophy16Xpm[] = {
    "16 16 6 1",
    "  c None",
    "h c #FFF2A0",
    "o c #E8B820",
    "d c #A07010",
    "k c #5A3A1A",
    "w c #F0F0F0",
    "                ",
    "   dddddddddd   ",
    "  dhhhoooodddd  ",
    "   hhhooooddd   ",
    "d   hhoooodd   d",
    " dd hhoooddd dd ",
    "     hhoodd     ",
    "      hood      ",
    "      hood      ",
    "       od       ",
    "       od       ",
    "     dddddd     ",
    "     oooooo     ",
    "    kkwwwwkk    ",
    "    kkkkkkkk    ",
    "                "
};
// clang-format on

}  // namespace

// Call it once the QApplication exists, since a QPixmap needs one. The pictures are parsed again
// on each call.
QIcon HighScoreIcon() {
  QIcon icon;
  // With both sizes in the icon, Qt can use the small drawing at 16 x 16 instead of shrinking the
  // large one.
  icon.addPixmap(QPixmap(kTrophy32Xpm));
  icon.addPixmap(QPixmap(kTrophy16Xpm));
  return icon;
}

}  // namespace brevix
