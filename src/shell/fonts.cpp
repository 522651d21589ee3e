/*
 * Supplies the default font and the fonts that control looks ask for, and registers substitutes
 * for families the system may lack.
 */
#include "shell/fonts.h"

#include <QStringList>

namespace brevix {
namespace {

constexpr auto kSansSerif = "MS Sans Serif";
constexpr auto kComic = "Comic Sans MS";
constexpr double kDefaultPointSize = 8.25;

}  // namespace

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(kSansSerif, {"Liberation Sans", "Arimo", "Arial"});
  QFont::insertSubstitutions(kComic, {"Comic Neue", "Comic Relief"});
}

QFont DefaultFont() {
  QFont font(kSansSerif);
  font.setPointSizeF(kDefaultPointSize);
  return font;
}

// Starts from the default, so a look with no face of its own and a point size of 0 gets 8.25-point
// MS Sans Serif.
QFont FontFor(const ControlLook& look) {
  QFont font = DefaultFont();
  if (look.face == FontFace::SansSerif) font.setFamily(kSansSerif);
  if (look.face == FontFace::Comic) font.setFamily(kComic);
  if (look.point_size > 0) font.setPointSizeF(look.point_size);
  font.setBold(look.bold);
  return font;
}

}  // namespace brevix
