#pragma once

// The goods and the arsenal as a screen reader hears them in English, put
// together from the game's own tables rather than copied from them: a good
// added, or a weapon added or renamed, is heard here as the game says it.

#include <QString>
#include <QStringList>

#include "controls/qt_text.h"
#include "core/commodity.h"
#include "core/watchers.h"
#include "design/main_window_layout.h"
#include "travel/trip.h"

namespace brevix::testing {

// A good as a screen reader calls it.
inline QString Spoken(Commodity good) { return ToQString(kGoodWords[Index(good)].spoken.english); }

// The price every good has after a trip scripted at the lowest prices.
inline int LowestPrice(Commodity good) { return PriceRanges[Index(good)].base + 1; }

// `line(good)` for every good, in window order.
template <typename Line>
QStringList EveryGood(Line line) {
  QStringList lines;
  for (const Commodity good : kCommodities) lines << line(good);
  return lines;
}

// An arrival's prices as they are said, "Weed 11 Acid 31 ...": every good
// at the lowest price a trip draws.
inline QString LowestPricesHeard() {
  return EveryGood(
             [](Commodity good) { return Spoken(good) + " " + QString::number(LowestPrice(good)); })
      .join(' ');
}

// The arsenal's weapons as a line names them: "Bazooka, Gernade Launcher, ...".
inline QString ArsenalHeard() {
  QStringList names;
  for (const GameWords& weapon : ArsenalWeapons) names << ToQString(weapon.english);
  return names.join(", ");
}

}  // namespace brevix::testing
