#include "shell/command_line.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace brevix {
namespace {

constexpr std::string_view kUsage =
    "Usage: brevix [--help | --version]\n"
    "A street trading game: buy low, sell high. Started without options, it asks\n"
    "for your name and opens the game's window.\n"
    "\n"
    "      --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "The game takes no other options, and reads and writes no files.\n";

constexpr std::string_view kVersion =
    "brevix " BREVIX_VERSION
    "\n"
    "Copyright (C) 2026 The Brevix developers\n"
    "License GPL-3.0-or-later: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

constexpr std::string_view kHelpHint = "Try 'brevix --help' for more information.\n";

bool IsSet(const Environment& environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr && *value != '\0';
}

// One platform of QT_QPA_PLATFORM's list, which may carry options after a
// colon ("vnc:size=800x600").
bool PlatformHasDisplay(std::string_view platform, const Environment& environment) {
  const std::string_view name = platform.substr(0, platform.find(':'));
  if (name == "xcb") return IsSet(environment, "DISPLAY");
  if (name.starts_with("wayland")) return IsSet(environment, "WAYLAND_DISPLAY");
  return !name.empty();
}

// An argument as it can be shown on one line: control characters become '?'.
std::string Printable(std::string_view argument) {
  std::string shown(argument);
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = '?';
  }
  return shown;
}

QtMessageHandler handler_before_exit = nullptr;

// Qt reports a platform it cannot open as a fatal message and then aborts.
void ExitOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fwrite(kNoDisplayLine.data(), 1, kNoDisplayLine.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(kExitNoDisplay);
  }
  handler_before_exit(type, context, text);
}

}  // namespace

bool HasDisplay(const Environment& environment) {
  const char* chosen = environment("QT_QPA_PLATFORM");
  const std::string_view platforms = chosen != nullptr && *chosen != '\0' ? chosen : "xcb;wayland";
  // Qt tries the platforms of the list in turn and takes the first that opens.
  std::string_view::size_type start = 0;
  while (start <= platforms.size()) {
    const std::string_view::size_type end = platforms.find(';', start);
    const std::string_view platform = platforms.substr(start, end - start);
    if (PlatformHasDisplay(platform, environment)) return true;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

std::optional<int> AnswerCommandLine(const std::vector<std::string_view>& arguments,
                                     const Environment& environment, std::ostream& out,
                                     std::ostream& err) {
  // Every argument is checked before anything is printed, so that nothing
  // the player typed is silently ignored; of --help and --version, the first
  // one given is answered.
  std::string_view answer;
  for (const std::string_view argument : arguments) {
    if (argument == "--help" || argument == "--version") {
      if (answer.empty()) answer = argument == "--help" ? kUsage : kVersion;
      continue;
    }
    if (argument.starts_with("-")) {
      err << "brevix: unrecognized option '" << Printable(argument) << "'\n" << kHelpHint;
    } else {
      err << "brevix: unexpected argument '" << Printable(argument) << "'\n" << kHelpHint;
    }
    return kExitUsage;
  }
  if (!answer.empty()) {
    if (out << answer << std::flush) return EXIT_SUCCESS;
    err << "brevix: write error\n";
    return EXIT_FAILURE;
  }
  if (!HasDisplay(environment)) {
    err << kNoDisplayLine << '\n';
    return kExitNoDisplay;
  }
  return std::nullopt;
}

DisplayFailureExit::DisplayFailureExit() {
  handler_before_exit = qInstallMessageHandler(ExitOnFatalMessage);
}

DisplayFailureExit::~DisplayFailureExit() { qInstallMessageHandler(handler_before_exit); }

}  // namespace brevix
