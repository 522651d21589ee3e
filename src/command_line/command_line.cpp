/*
 * Turns the arguments of a command line into text on two streams and an exit status, or into no
 * status when there is nothing to answer. AnswerOwnOptions is a strict gate in front of
 * AnswerCommandLine: it passes on only a list made up wholly of the program's own options, while
 * AnswerCommandLine also refuses whatever else it finds. Wording goes through the caller's
 * localize function, except the version line. No state is kept between calls.
 */
#include "command_line/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "design/move_keys.h"

namespace brevix {
namespace {

// Ends in a newline, and AnswerCommandLine adds another, which leaves a blank line before the list
// of move keys.
constexpr GameWords kUsage =
    Words("CommandLine",
          "Usage: brevix [QT-OPTION]... [--help | --version]\n"
          "A street trading game: buy low, sell high. Started without options, it asks\n"
          "for your name and opens the game's window.\n"
          "\n"
          "      --help     print this help and exit\n"
          "      --version  print the version and exit\n"
          "\n"
          "Qt's own options, such as -style fusion or -platform offscreen, go to Qt.\n"
          "The game takes no other options, and reads and writes no files.\n"
          "\n"
          "In the game, F5 has a screen reader say where you are: the place, the day,\n"
          "your cash, and each good's price and how much of it you hold. F10 opens\n"
          "the File menu.\n");

constexpr GameWords kMoveKeysHeading =
    Words("CommandLine", "A key for each move, from anywhere in the game's window:");

// The characters a terminal shows of UTF-8 text: every byte but those that
// go on a character.
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // UTF-8 continuation bytes have the top bits 10. For "é", bytes C3 A9, C3 counts and A9 does
    // not, giving 1.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The move keys, one a line, as the game's window has them, each key as
// the player's keyboard prints it and its move in the player's words.
std::string MoveKeysHelp(const TerminalTranslation& localize) {
  const std::string shift = localize(kShiftKeyPattern);
  std::size_t widest = 0;
  // The widest name has to be known before the first line is padded. Both loops must build names
  // with the same shift text, or the unsigned subtraction below could wrap.
  for (const MoveKey& key : kMoveKeys) widest = std::max(widest, Columns(KeyName(key.key, shift)));
  std::string help = localize(kMoveKeysHeading) + '\n';
  for (const MoveKey& key : kMoveKeys) {
    const std::string name = KeyName(key.key, shift);
    // With a widest name of 7 columns, a name of 2 gets 7 - 2 + 2 = 7 spaces, so every move starts
    // after column 11.
    help += "  " + name + std::string(widest - Columns(name) + 2, ' ') + localize(key.says) + '\n';
  }
  return help;
}

constexpr std::string_view kVersionLine = "brevix " BREVIX_VERSION "\n";
constexpr GameWords kNotice =
    Words("CommandLine",
          "Copyright (C) 2026 The Brevix developers\n"
          "License GPL-3.0-or-later: you are free to change and redistribute it.\n"
          "There is NO WARRANTY, to the extent permitted by law.\n");

constexpr GameWords kHelpHint = Words("CommandLine", "Try 'brevix --help' for more information.");
constexpr GameWords kUnrecognized = Words("CommandLine", "brevix: unrecognized option '%1'");
constexpr GameWords kUnexpected = Words("CommandLine", "brevix: unexpected argument '%1'");
constexpr GameWords kWriteError = Words("CommandLine", "brevix: write error");

bool IsOwnOption(std::string_view argument) {
  return argument == "--help" || argument == "--version";
}

}  // namespace

std::string OnOneLine(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    // Without the cast, a signed char would make the bytes of non-ASCII letters negative, and they
    // would turn into '?' too.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = '?';
  }
  return shown;
}

std::optional<int> AnswerOwnOptions(const std::vector<std::string_view>& arguments,
                                    std::ostream& out, std::ostream& err,
                                    const TerminalTranslation& localize) {
  if (arguments.empty() || !std::all_of(arguments.begin(), arguments.end(), IsOwnOption)) {
    return std::nullopt;
  }
  return AnswerCommandLine(arguments, out, err, localize);
}

std::optional<int> AnswerCommandLine(const std::vector<std::string_view>& arguments,
                                     std::ostream& out, std::ostream& err,
                                     const TerminalTranslation& localize) {
  // Every argument is checked before anything is printed, so that nothing
  // the player typed is silently ignored; of --help and --version, the first
  // one given is answered.
  std::string answer;
  for (const std::string_view argument : arguments) {
    if (IsOwnOption(argument)) {
      // An empty answer means none is chosen yet, so "--version --help" gives the version.
      if (answer.empty()) {
        answer = argument == "--help" ? localize(kUsage) + '\n' + MoveKeysHelp(localize)
                                      : std::string(kVersionLine) + localize(kNotice);
      }
      continue;
    }
    // The first bad argument ends the loop and drops any answer already built: "--help foo" prints
    // only the refusal of foo.
    const GameWords& refusal = argument.starts_with("-") ? kUnrecognized : kUnexpected;
    err << FillIn(localize(refusal), {OnOneLine(argument)}) << '\n' << localize(kHelpHint) << '\n';
    return kExitUsage;
  }
  if (answer.empty()) return std::nullopt;
  // The flush brings out a failed write, as on a full disk, while the exit status can still report
  // it.
  if (out << answer << std::flush) return EXIT_SUCCESS;
  err << localize(kWriteError) << '\n';
  return EXIT_FAILURE;
}

}  // namespace brevix
