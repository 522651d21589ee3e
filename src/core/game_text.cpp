/*
 * Builds the English form of a text: nested parts are rendered first, then put into the pattern
 * that holds them.
 */
#include "core/game_text.h"

namespace brevix {

std::string FillIn(std::string_view pattern, const std::vector<std::string>& parts) {
  std::string filled;
  filled.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    // A mark is a single digit, so %12 is %1 followed by a 2.
    if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
      const auto part = static_cast<std::size_t>(pattern[at + 1] - '1');
      // With two parts, %3 finds none and stays as written.
      if (part < parts.size()) {
        filled += parts[part];
        ++at;
        continue;
      }
    }
    filled += c;
  }
  return filled;
}

std::string Text::English() const {
  if (!is_words_) return as_is_;
  std::vector<std::string> parts;
  parts.reserve(parts_.size());
  for (const Text& part : parts_) parts.push_back(part.English());
  return FillIn(words_.english, parts);
}

}  // namespace brevix
