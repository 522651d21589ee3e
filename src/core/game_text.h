#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brevix {

// The game's own words, in English, under the context a translator finds
// them in. The shell shows and says them in the player's language; with no
// translation for it, they stay as written here.
struct GameWords {
  std::string_view context;
  std::string_view english;

  friend constexpr bool operator==(const GameWords&, const GameWords&) = default;
};

// Marks the game's own words. lupdate collects every Words(...) into the
// translations, taking it for QT_TRANSLATE_NOOP, so the rules can mark their
// texts without Qt. Both arguments must be string literals.
constexpr GameWords Words(std::string_view context, std::string_view english) {
  return {context, english};
}

// Words shown as written in every language, which no translator is asked
// for: a sign, a text never seen.
constexpr GameWords AsWritten(std::string_view english) { return {{}, english}; }

// Puts `parts` into `pattern` for its %1, %2, ... %9, in one pass, so a %1
// inside a part stays as it is.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& parts);

// What a field of the board shows: the game's own words, perhaps with other
// texts put in for their %1, %2, ...; or a text shown as it is, whatever the
// language: a name the player typed, a place, a person met.
class Text {
 public:
  Text() = default;
  // The game's words are a text as they stand, so they convert.
  Text(GameWords words, std::vector<Text> parts = {})
      : words_(words), parts_(std::move(parts)), is_words_(true) {}
  static Text AsIs(std::string text) {
    Text as_is;
    as_is.as_is_ = std::move(text);
    return as_is;
  }

  // Whether the text is the game's own words, with their parts, which the
  // shell translates; if not, it is shown as it is, in every language.
  bool IsWords() const { return is_words_; }
  const GameWords& Words() const { return words_; }
  const std::vector<Text>& Parts() const { return parts_; }
  // What a text shown as it is shows; empty for the game's words.
  const std::string& AsIsText() const { return as_is_; }

  // As the player sees it in English.
  std::string English() const;

  friend bool operator==(const Text&, const Text&) = default;

 private:
  GameWords words_{};
  std::vector<Text> parts_;
  std::string as_is_;
  bool is_words_ = false;
};

}  // namespace brevix
