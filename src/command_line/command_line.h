#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_text.h"

namespace brevix {

// The game takes no options that change play. It answers --help and
// --version as every program on the system does, leaves Qt's own options
// (-platform, -style, -session and the rest) to Qt, and refuses anything
// else.

inline constexpr int kExitCannotStart = 1;
inline constexpr int kExitUsage = 2;

// The game's words as a terminal shows them: in the player's language once
// a translation is loaded, and in English as written by default.
using TerminalTranslation = std::function<std::string(const GameWords& words)>;
inline std::string InEnglish(const GameWords& words) { return std::string(words.english); }

// Answers --help and --version when they are all there is on the command
// line, before Qt starts, so that they need no display. Returns the exit
// status; or nothing when there is nothing to answer, or more on the
// command line that Qt may take.
std::optional<int> AnswerOwnOptions(const std::vector<std::string_view>& arguments,
                                    std::ostream& out, std::ostream& err,
                                    const TerminalTranslation& localize = InEnglish);

// Answers what Qt has left of the command line once it has taken its own
// options: the help, the version, or a one-line refusal with the hint to
// --help. Returns the exit status; or nothing when the game should start.
std::optional<int> AnswerCommandLine(const std::vector<std::string_view>& arguments,
                                     std::ostream& out, std::ostream& err,
                                     const TerminalTranslation& localize = InEnglish);

// Text as it can be shown on one line: control characters become '?'.
std::string OnOneLine(std::string_view text);

}  // namespace brevix
