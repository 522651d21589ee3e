#include "shell/narrator.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "controls/qt_text.h"
#include "design/main_window_layout.h"

namespace brevix {
namespace {

QString GoodName(Commodity good) { return Translated(kGoodsFrames[Index(good)].spoken); }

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

// The news of each topic as it is found, said in Topic order whatever order
// it was found in.
class NewsByTopic {
 public:
  void Add(Topic topic, QString line) { lines_[static_cast<int>(topic)] = std::move(line); }

  std::vector<SpokenLine> InTopicOrder() const {
    std::vector<SpokenLine> news;
    int topic = 0;
    for (const std::optional<QString>& line : lines_) {
      if (line) news.push_back({Topic(topic), *line});
      ++topic;
    }
    return news;
  }

 private:
  std::array<std::optional<QString>, kTopicCount> lines_;
};

}  // namespace

void Narrator::Begin() {
  begun_ = true;
  told_ = OnTheBoard();
  // What the player acts on first; the welcome's long line after it.
  welcome_ = {{Topic::Day, DayLine()},
              {Topic::Cash, CashLine()},
              {Topic::Welcome, Translated(board_.MessageText())}};
  message_written_ = false;
  weapons_cleared_ = false;
  new_game_ = false;
}

void Narrator::FieldWritten(BoardField field, int /*index*/) {
  if (field == BoardField::MessageLine) message_written_ = true;
  if (field == BoardField::WeaponsCleared) weapons_cleared_ = true;
  if (field == BoardField::NamePanel) new_game_ = true;
}

std::vector<SpokenLine> Narrator::TakeNews() {
  if (!begun_) return {};
  std::vector<SpokenLine> news = std::exchange(welcome_, {});
  NewsByTopic found;
  const auto said = [&] {
    for (SpokenLine& line : found.InTopicOrder()) news.push_back(std::move(line));
    return news;
  };
  const auto message = [&] {
    if (std::exchange(message_written_, false)) {
      found.Add(Topic::Message, Translated(board_.MessageText()));
    }
  };
  // The trip locks the places until it arrives. The screen shows its prices
  // and the meeting from its first stage on, and so they are said then; the
  // rest waits for the arrival, the new day first, and the prices again.
  if (!board_.LocationListEnabled()) {
    if (!std::exchange(trip_told_, true)) found.Add(Topic::Arrival, ArrivalLine());
    message();
    return said();
  }
  const Values now = OnTheBoard();
  if (now.day != told_.day) {
    // A trip with no pause to say it in is told whole as it arrives.
    if (!trip_told_) found.Add(Topic::Arrival, ArrivalLine());
    found.Add(Topic::Unlock, DayLine());
    // Said again to trade by, unless the arrival has just said them.
    if (trip_told_) found.Add(Topic::Prices, PricesLine());
  } else if (new_game_) {
    found.Add(Topic::Day, DayLine());
  }
  trip_told_ = false;
  new_game_ = false;
  message();
  if (now.cash != told_.cash) found.Add(Topic::Cash, CashLine());
  if (now.holdings != told_.holdings) found.Add(Topic::Holdings, HoldingsLine());
  if (const QString weapons = WeaponsLine(); !weapons.isEmpty()) {
    found.Add(Topic::Weapons, weapons);
  }
  if (now.rank != told_.rank) {
    found.Add(Topic::Rank, Translated(Words("Speech", "Rank: %1"), {Translated(now.rank)}));
  }
  if (const QString locks = LocksLine(now); !locks.isEmpty()) found.Add(Topic::Locks, locks);
  told_ = now;
  weapons_cleared_ = false;
  return said();
}

std::vector<QStringList> Narrator::Utterances(const std::vector<SpokenLine>& news) {
  std::vector<QStringList> said;
  QStringList together;
  const auto say_together = [&] {
    if (!together.isEmpty()) said.push_back(std::exchange(together, {}));
  };
  for (const SpokenLine& line : news) {
    if (line.topic == Topic::Arrival || line.topic == Topic::Prices ||
        line.topic == Topic::Welcome) {
      say_together();
      said.push_back({line.text});
    } else {
      together << line.text;
    }
  }
  say_together();
  return said;
}

QStringList Narrator::WhereThePlayerIs() const {
  const QString place = ToQString(board_.SelectedLocation());
  const QString day = NumberText(board_.DayCount());
  const QString cash = ToQString(board_.CashText());
  QStringList sentences = {
      place.isEmpty() ? Translated(Words("Speech", "Day %1, Cash %2"), {day, cash})
                      : Translated(Words("Speech", "%1, Day %2, Cash %3"), {place, day, cash})};
  for (const Commodity good : kCommodities) sentences << GoodLine(good);
  return sentences;
}

QString Narrator::CashLine() const {
  return Translated(Words("Speech", "Cash %1"), {ToQString(board_.CashText())});
}

QString Narrator::GoodLine(Commodity good) const {
  return Translated(
      Words("Speech", "%1 %2, held %3"),
      {GoodName(good), NumberText(board_.Price(good)), NumberText(board_.Holding(good))});
}

Narrator::Values Narrator::OnTheBoard() const {
  Values values{.cash = board_.Cash(),
                .day = board_.DayCount(),
                .weapons = board_.Weapons(),
                .rank = board_.RankText(),
                .trades = board_.ButtonEnabled(BuyButton(Commodity::Weed)),
                .punch = board_.ButtonEnabled(GameButton::Punch),
                .shoot = board_.ButtonEnabled(GameButton::Shoot)};
  for (const Commodity good : kCommodities) values.holdings[Index(good)] = board_.Holding(good);
  return values;
}

// Kept to the words alone, with no stops between them, which a speech
// synthesizer would pause at: the prices are said in the few seconds a
// sighted player takes to read them off the screen.
QString Narrator::ArrivalLine() const {
  const QString place = ToQString(board_.SelectedLocation());
  return place.isEmpty() ? PricesLine() : place + u' ' + PricesLine();
}

QString Narrator::PricesLine() const {
  QStringList words;
  for (const Commodity good : kCommodities) {
    words << Translated(Words("Speech", "%1 %2"), {GoodName(good), NumberText(board_.Price(good))});
  }
  return words.join(u' ');
}

QString Narrator::DayLine() const {
  return Translated(Words("Speech", "Day %1"), {NumberText(board_.DayCount())});
}

QString Narrator::HoldingsLine() const {
  QStringList changed;
  for (const Commodity good : kCommodities) {
    const double held = board_.Holding(good);
    // With holdings going from 5, 0, 0, 0 to 3, 0, 0, 2, only the first and last goods are named.
    if (held == told_.holdings[Index(good)]) continue;
    changed << Translated(Words("Speech", "%1 held %2"), {GoodName(good), NumberText(held)});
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
  // Told A, B and now A, B, C, only C is named. If the list was cleared and refilled in between,
  // the same A, B, C counts as a replacement and all three are named.
  const bool added = !weapons_cleared_ && now.size() > told.size() &&
                     std::equal(told.begin(), told.end(), now.begin());
  if (added) {
    const auto first_new = now.begin() + static_cast<std::ptrdiff_t>(told.size());
    const bool one = now.end() - first_new == 1;
    return Translated(
        one ? Words("Speech", "Weapon added: %1") : Words("Speech", "Weapons added: %1"),
        {WeaponNames(first_new, now.end())});
  }
  // Without the flag check, a list cleared and refilled with the same weapons would pass unsaid.
  if (!weapons_cleared_ && now == told) return {};
  return Translated(Words("Speech", "Weapons replaced: %1"), {WeaponNames(now.begin(), now.end())});
}

// A player who counts Tab presses to a control hears when Punch or Shoot
// leaves the tab order, or Shoot comes back to it, between two trips. A trip
// and a new game lock all the buttons at once, which the player hears as
// the trip or the new game itself.
QString Narrator::LocksLine(const Values& now) const {
  if (now.day != told_.day || !now.trades || !told_.trades) return {};
  QStringList changed;
  if (told_.punch && !now.punch) changed << Translated(Words("Speech", "Punch locked"));
  if (told_.shoot != now.shoot) {
    changed << Translated(now.shoot ? Words("Speech", "Shoot unlocked")
                                    : Words("Speech", "Shoot locked"));
  }
  return changed.join(QStringLiteral(", "));
}

}  // namespace brevix
