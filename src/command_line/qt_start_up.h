#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/command_line.h"

namespace brevix {

// Starting Qt from the command line: Qt takes its own options off it, and
// when Qt cannot start the game says why in one line of its own, with none
// of Qt's before it.

// The line for a start with no display at all.
inline constexpr GameWords kNoDisplayLine =
    Words("CommandLine", "brevix: no display to open: set DISPLAY or WAYLAND_DISPLAY");

// The platform Qt falls back on when it can open no display: it draws
// nothing, but lets Qt start and take its options off the command line, so
// that the game can answer what is left before it says there is no display.
inline constexpr std::string_view kStandInPlatform = "minimal";

// An environment variable's value, or null when it is not set.
using Environment = std::function<const char*(const char* name)>;

// The platforms for Qt to try, in turn: the ones QT_QPA_PLATFORM names, or
// else the ones Qt picks by itself (Wayland first in a Wayland session,
// then X), and last the stand-in. A -platform option overrides the lot.
std::string PlatformsToTry(const Environment& environment);

// One thing Qt said while starting, with where it said it from. Qt leaves
// out what it does not know (its category, file or function) as null, and
// prints it so; nothing here stands for Qt's null.
struct QtMessage {
  QtMsgType type;
  std::optional<std::string> category;
  std::string text;
  std::optional<std::string> file = {};
  int line = 0;
  std::optional<std::string> function = {};
};

// The one line saying why Qt opened no platform, read from what Qt said
// while it tried them in turn: the first that failed names a display that
// is not set or would not open, or a platform plugin that would not load.
// Nothing when what Qt said tells of no such failure.
std::optional<std::string> CannotStartLine(const std::vector<QtMessage>& said,
                                           const TerminalTranslation& localize = InEnglish);

// Whether Qt said, while it started, that it could not load the style that
// -style or QT_STYLE_OVERRIDE asked for, and so took its own default.
bool RefusedStyle(const std::vector<QtMessage>& said);

// Qt's own words for a failure, as one line.
std::string QtFailureLine(std::string_view text);

// Lives around the construction of the QApplication, and only one at a
// time. Points Qt at PlatformsToTry, and holds back everything Qt says
// meanwhile. When Qt cannot start, the game prints the one line and exits
// with kExitCannotStart, instead of Qt's lines, its abort and a core file.
class QtStartUp {
 public:
  // What the game prints comes through `localize`, which must outlive this.
  explicit QtStartUp(const Environment& environment,
                     const TerminalTranslation& localize = InEnglish);
  ~QtStartUp();
  QtStartUp(const QtStartUp&) = delete;
  QtStartUp& operator=(const QtStartUp&) = delete;

  // Once the QApplication exists: answers what Qt left of the command line
  // (see AnswerCommandLine), else says why there is no display when Qt came
  // up on the stand-in only. Returns the exit status; or nothing, having
  // let through what Qt said while starting, when the game should start.
  std::optional<int> Answer(const std::vector<std::string_view>& arguments, std::ostream& out,
                            std::ostream& err);

  // Once answered: whether Qt could not load the style asked for.
  bool StyleRefused() const { return style_refused_; }

 private:
  bool style_refused_ = false;
};

}  // namespace brevix
