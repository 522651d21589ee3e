#include "shell/narrator.h"

#include <QStringList>
#include <algorithm>
#include <string>

#include "controls/qt_text.h"
#include "shell/main_window_layout.h"

namespace brevix {
namespace {

QString GoodName(int good) { return Translated(kGoodsFrames[good].spoken); }

// A weapon as it is said; the "g" code can add one with no name at all.
QString WeaponName(const Text& name) {
  return name.English().empty() ? Translated(Words("Speech", "no name")) : Translated(name);
}

QString WeaponNames(std::vector<Text>::const_iterator first,
                    std::vector<Text>::const_iterator last) {
  QStringList names;
  for (; first != last; ++first) names << WeaponName(*first);
  return names.join(QStringLiteral(", "));
}

}  // namespace

void Narrator::Begin() {
  begun_ = true;
  told_ = OnTheBoard();
  message_written_ = false;
  weapons_cleared_ = false;
}

bool Narrator::Written(BoardField field) {
  if (field == BoardField::WeaponsCleared) weapons_cleared_ = true;
  if (field != BoardField::MessageLine) return false;
  message_written_ = true;
  return true;
}

std::vector<SpokenLine> Narrator::TakeNews() {
  if (!begun_ || !board_.LocationListEnabled()) return {};
  const Values now = OnTheBoard();
  std::vector<SpokenLine> news;
  if (message_written_) news.push_back({Topic::Message, Translated(board_.MessageText())});
  if (now.day != told_.day) {
    news.push_back({Topic::Day, Translated(Words("Speech", "Day %1"), {NumberText(now.day)})});
  }
  if (now.prices != told_.prices) news.push_back({Topic::Prices, PricesLine()});
  if (now.cash != told_.cash) {
    news.push_back(
        {Topic::Cash, Translated(Words("Speech", "Cash %1"), {ToQString(board_.CashText())})});
  }
  if (now.holdings != told_.holdings) news.push_back({Topic::Holdings, HoldingsLine()});
  if (const QString weapons = WeaponsLine(); !weapons.isEmpty()) {
    news.push_back({Topic::Weapons, weapons});
  }
  if (now.rank != told_.rank) {
    news.push_back({Topic::Rank, Translated(Words("Speech", "Rank: %1"), {Translated(now.rank)})});
  }
  told_ = now;
  message_written_ = false;
  weapons_cleared_ = false;
  return news;
}

Narrator::Values Narrator::OnTheBoard() const {
  Values values{.cash = board_.Cash(),
                .day = board_.DayCount(),
                .weapons = board_.Weapons(),
                .rank = board_.RankText()};
  for (const Commodity good : kCommodities) {
    values.prices[Index(good)] = board_.Price(good);
    values.holdings[Index(good)] = board_.Holding(good);
  }
  return values;
}

QString Narrator::PricesLine() const {
  QStringList prices;
  for (const Commodity good : kCommodities) {
    prices << Translated(Words("Speech", "%1 %2"),
                         {GoodName(Index(good)), NumberText(board_.Price(good))});
  }
  return prices.join(QStringLiteral(", "));
}

QString Narrator::HoldingsLine() const {
  QStringList changed;
  for (const Commodity good : kCommodities) {
    const double held = board_.Holding(good);
    if (held == told_.holdings[Index(good)]) continue;
    changed << Translated(Words("Speech", "%1 held %2"), {GoodName(Index(good)), NumberText(held)});
  }
  return changed.join(QStringLiteral(", "));
}

// What came since the player was last told: weapons added at the end, or a
// list emptied and perhaps filled anew, as the arsenal does.
QString Narrator::WeaponsLine() const {
  const std::vector<Text>& now = board_.Weapons();
  const std::vector<Text>& told = told_.weapons;
  if (now.empty()) {
    return told.empty() ? QString() : Translated(Words("Speech", "Weapons list now empty"));
  }
  const bool added = !weapons_cleared_ && now.size() > told.size() &&
                     std::equal(told.begin(), told.end(), now.begin());
  if (added) {
    const auto first_new = now.begin() + static_cast<std::ptrdiff_t>(told.size());
    const bool one = now.end() - first_new == 1;
    return Translated(
        one ? Words("Speech", "Weapon added: %1") : Words("Speech", "Weapons added: %1"),
        {WeaponNames(first_new, now.end())});
  }
  if (!weapons_cleared_ && now == told) return {};
  return Translated(Words("Speech", "Weapons replaced: %1"), {WeaponNames(now.begin(), now.end())});
}

}  // namespace brevix
