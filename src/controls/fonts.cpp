#include "controls/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace brevix {
namespace {

// Each face as designed, then the nearest free fonts of the same metrics.
constexpr std::array kSansSerifFaces = {"MS Sans Serif", "Liberation Sans", "Arimo", "Arial"};
constexpr std::array kComicFaces = {"Comic Sans MS", "Comic Neue", "Comic Relief"};
constexpr double kDefaultPointSize = 8.25;

template <std::size_t N>
QString FirstInstalled(const QStringList& installed, const std::array<const char*, N>& faces) {
  for (const char* face : faces) {
    if (installed.contains(QLatin1String(face), Qt::CaseInsensitive)) return face;
  }
  return faces.front();
}

struct ChosenFaces {
  QString sans_serif;
  QString comic;
};

// Chosen once, on first use. Asking for the face the machine really has
// spares Qt a failed search, and the fallback list it then builds, for every
// font the game uses.
const ChosenFaces& Chosen() {
  static const ChosenFaces faces = [] {
    const QStringList installed = QFontDatabase::families();
    return ChosenFaces{FirstInstalled(installed, kSansSerifFaces),
                       FirstInstalled(installed, kComicFaces)};
  }();
  return faces;
}

}  // namespace

QFont DefaultFont() {
  QFont font(Chosen().sans_serif);
  font.setPointSizeF(kDefaultPointSize);
  return font;
}

QFont FontFor(const ControlLook& look) {
  QFont font = DefaultFont();
  if (look.face == FontFace::Comic) font.setFamily(Chosen().comic);
  if (look.point_size > 0) font.setPointSizeF(look.point_size);
  font.setBold(look.bold);
  return font;
}

}  // namespace brevix
