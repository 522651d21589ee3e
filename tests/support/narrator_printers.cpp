#include "support/narrator_printers.h"

#include <string_view>
#include <utility>

namespace brevix {

namespace {

// A topic none of these name, one added to the narrator since, prints as its
// number.
constexpr std::pair<Topic, std::string_view> kTopicNames[] = {
    {Topic::Arrival, "Arrival"}, {Topic::Message, "Message"},   {Topic::Day, "Day"},
    {Topic::Cash, "Cash"},       {Topic::Holdings, "Holdings"}, {Topic::Weapons, "Weapons"},
    {Topic::Rank, "Rank"},       {Topic::Locks, "Locks"},       {Topic::Welcome, "Welcome"},
};

}  // namespace

void PrintTo(Topic topic, std::ostream* out) {
  for (const auto& [named, name] : kTopicNames) {
    if (named == topic) {
      *out << "Topic::" << name;
      return;
    }
  }
  *out << "Topic(" << static_cast<int>(topic) << ')';
}

void PrintTo(const SpokenLine& line, std::ostream* out) {
  *out << '{';
  PrintTo(line.topic, out);
  *out << ", \"" << line.text.toStdString() << "\"}";
}

}  // namespace brevix
