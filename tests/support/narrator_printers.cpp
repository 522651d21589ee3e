/*
 * Turns narrator topics and spoken lines into readable text on a stream; the line printer hands
 * its topic to the topic printer, which searches one table.
 */
#include "support/narrator_printers.h"

#include <iterator>
#include <string_view>
#include <utility>

namespace brevix {

namespace {

// A value none of these name, no topic at all, prints as its number.
constexpr std::pair<Topic, std::string_view> kTopicNames[] = {
    {Topic::Arrival, "Arrival"}, {Topic::Message, "Message"},   {Topic::Day, "Day"},
    {Topic::Cash, "Cash"},       {Topic::Holdings, "Holdings"}, {Topic::Weapons, "Weapons"},
    {Topic::Rank, "Rank"},       {Topic::Locks, "Locks"},       {Topic::Welcome, "Welcome"},
    {Topic::Unlock, "Unlock"},   {Topic::Prices, "Prices"},
};
// The array's length comes from its entries, so raising kTopicCount stops the build until a name
// is added.
static_assert(std::size(kTopicNames) == kTopicCount, "the printers need a name for every topic");

}  // namespace

void PrintTo(Topic topic, std::ostream* out) {
  for (const auto& [named, name] : kTopicNames) {
    if (named == topic) {
      *out << "Topic::" << name;
      // Leaving here keeps the numeric form for values the table lacks.
      return;
    }
  }
  *out << "Topic(" << static_cast<int>(topic) << ')';
}

// Quotes inside the text are written unescaped.
void PrintTo(const SpokenLine& line, std::ostream* out) {
  *out << '{';
  PrintTo(line.topic, out);
  *out << ", \"" << line.text.toStdString() << "\"}";
}

}  // namespace brevix
