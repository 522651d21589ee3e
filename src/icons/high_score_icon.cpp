/*
 * Turns two character drawings of a trophy into one icon that holds a picture for each size. Each
 * character stands for one pixel and is looked up in the colour table both drawings share, so a
 * colour changed there changes at both sizes, and a new character needs its own entry. The
 * drawings are compiled in, so no image file has to be found at run time.
 */
#include "icons/high_score_icon.h"

#include <QPixmap>
#include <array>

#include "icons/xpm.h"

namespace brevix {
namespace {

// A gold cup on a wooden stand, in six colours and a mask, drawn at both
// sizes in the same colours.
constexpr std::array<const char*, 6> kTrophyColours = {
    "  c None", "h c #FFF2A0", "o c #E8B820", "b c #A07010", "k c #5A3A1A", "w c #F0F0F0",
};

// clang-format off
constexpr std::array<const char*, 32> kTrophy32 = {
    "                                ",
    "                                ",
    "                                ",
    "      bbbbbbbbbbbbbbbbbbbb      ",
    "      bbbbbbbbbbbbbbbbbbbb      ",
    "   bb hhhhhhooooooobbbbbbb bb   ",
    "  b   hhhhhhooooooobbbbbbb   b  ",
    " b     hhhhhooooooobbbbbb     b ",
    " b     hhhhhooooooobbbbbb     b ",
    " b      hhhhooooooobbbbb      b ",
    "  b     hhhhooooooobbbbb     b  ",
    "   bb    hhhhoooooobbbb    bb   ",
    "         hhhhooooobbbbb         ",
    "          hhhooooobbbb          ",
    "           hhhoooobbb           ",
    "            hhoooobb            ",
    "             hooobb             ",
    "              oobb              ",
    "              oobb              ",
    "              oobb              ",
    "              oobb              ",
    "              oobb              ",
    "          bbbbbbbbbbbb          ",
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
constexpr std::array<const char*, 16> kTrophy16 = {
    "                ",
    "   bbbbbbbbbb   ",
    "  bhhhoooobbbb  ",
    "   hhhoooobbb   ",
    "b   hhoooobb   b",
    " bb hhooobbb bb ",
    "     hhoobb     ",
    "      hoob      ",
    "      hoob      ",
    "       ob       ",
    "       ob       ",
    "     bbbbbb     ",
    "     oooooo     ",
    "    kkwwwwkk    ",
    "    kkkkkkkk    ",
    "                "
};
// clang-format on

}  // namespace

// Builds the icon afresh on each call and keeps nothing between calls. QPixmap needs a running
// QGuiApplication, so this must not be called from a static initialiser.
QIcon HighScoreIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(XpmImage(kTrophyColours, kTrophy32)));
  // Adds to the first picture rather than replacing it: QIcon chooses by the size asked for, so a
  // request for 16 x 16 gets this drawing, not the larger one scaled down.
  icon.addPixmap(QPixmap::fromImage(XpmImage(kTrophyColours, kTrophy16)));
  return icon;
}

}  // namespace brevix
