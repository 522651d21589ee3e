#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace brevix {

// The game takes no options that change play. It answers --help and
// --version as every program on the system does, refuses anything else, and
// says so plainly when there is no display to open its windows on.

inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitUsage = 2;

// The line printed when the game has no display to open.
inline constexpr std::string_view kNoDisplayLine =
    "brevix: no display to open: set DISPLAY or WAYLAND_DISPLAY";

// An environment variable's value, or null when it is not set.
using Environment = std::function<const char*(const char* name)>;

// Whether the platform Qt is about to pick has a display to connect to:
// xcb needs DISPLAY, the Wayland platforms need WAYLAND_DISPLAY, and the
// ones that draw into memory or straight onto the hardware (offscreen,
// minimal, vnc, eglfs, linuxfb) need neither. With QT_QPA_PLATFORM unset Qt
// picks xcb or Wayland, so one of the two variables must be set. A variable
// set to the empty string counts as unset.
bool HasDisplay(const Environment& environment);

// Answers the command line (the arguments after the program's name) before
// any window exists. Returns the exit status when the game should stop
// there, having printed the help, the version, or a one-line error with the
// hint to --help; returns nothing when the game should start.
std::optional<int> AnswerCommandLine(const std::vector<std::string_view>& arguments,
                                     const Environment& environment, std::ostream& out,
                                     std::ostream& err);

// While one of these lives, Qt failing to open the display it was given
// (DISPLAY naming no running server, say) ends the game with kNoDisplayLine
// and kExitNoDisplay instead of Qt's abort and its core file. Keep one alive
// only around the construction of the QApplication.
class DisplayFailureExit {
 public:
  DisplayFailureExit();
  ~DisplayFailureExit();
  DisplayFailureExit(const DisplayFailureExit&) = delete;
  DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;
};

}  // namespace brevix
