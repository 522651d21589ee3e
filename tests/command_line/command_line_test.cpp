#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace brevix {
namespace {

using Variables = std::map<std::string, std::string>;

Environment Fake(const Variables& variables) {
  return [&variables](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
}

const Variables kOnX = {{"DISPLAY", ":0"}};

struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

Answer Answered(const std::vector<std::string_view>& arguments, const Variables& variables = kOnX) {
  std::ostringstream out;
  std::ostringstream err;
  Answer answer;
  answer.status = AnswerCommandLine(arguments, Fake(variables), out, err);
  answer.out = out.str();
  answer.err = err.str();
  return answer;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(CommandLine, NoArgumentsStartsTheGame) {
  const Answer answer = Answered({});
  EXPECT_EQ(answer.status, std::nullopt);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, HelpPrintsTheUsageAndExitsZero) {
  const Answer answer = Answered({"--help"});
  ASSERT_EQ(answer.status, 0);
  EXPECT_EQ(answer.err, "");
  const std::vector<std::string> lines = Lines(answer.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Usage: brevix [--help | --version]");
  EXPECT_NE(answer.out.find("--version"), std::string::npos);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
}

TEST(CommandLine, VersionPrintsTheGamesVersionAndExitsZero) {
  const Answer answer = Answered({"--version"});
  ASSERT_EQ(answer.status, 0);
  EXPECT_EQ(answer.err, "");
  const std::vector<std::string> lines = Lines(answer.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "brevix " BREVIX_VERSION);
}

// Neither option needs a display: they are answered before anything looks for one.
TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
  for (const std::string_view option : {"--help", "--version"}) {
    const Answer answer = Answered({option}, {});
    EXPECT_EQ(answer.status, 0) << option;
    EXPECT_EQ(answer.err, "") << option;
  }
}

TEST(CommandLine, OfTwoKnownOptionsTheFirstIsAnswered) {
  EXPECT_EQ(FirstLine(Answered({"--version", "--help"}).out), "brevix " BREVIX_VERSION);
  EXPECT_EQ(FirstLine(Answered({"--help", "--version"}).out), "Usage: brevix [--help | --version]");
}

// Anything else is refused with one line naming it, the hint to --help, and
// status 2, and nothing on standard output. Qt's own options are no
// exception: the game takes no option that changes how it runs.
TEST(CommandLine, EveryOtherArgumentIsRefusedWithStatusTwo) {
  const struct {
    std::vector<std::string_view> arguments;
    std::string first_line;
  } cases[] = {
      {{"--bogus"}, "brevix: unrecognized option '--bogus'"},
      {{"-h"}, "brevix: unrecognized option '-h'"},
      {{"-v"}, "brevix: unrecognized option '-v'"},
      {{"--help=all"}, "brevix: unrecognized option '--help=all'"},
      {{"--HELP"}, "brevix: unrecognized option '--HELP'"},
      {{"--"}, "brevix: unrecognized option '--'"},
      {{"-"}, "brevix: unrecognized option '-'"},
      {{"-platform", "offscreen"}, "brevix: unrecognized option '-platform'"},
      {{"Ringo"}, "brevix: unexpected argument 'Ringo'"},
      {{"x9001"}, "brevix: unexpected argument 'x9001'"},
      {{""}, "brevix: unexpected argument ''"},
      // Checked before anything is answered, wherever it stands.
      {{"--help", "--bogus"}, "brevix: unrecognized option '--bogus'"},
      {{"--version", "extra"}, "brevix: unexpected argument 'extra'"},
      // Still one line when the argument holds a line break or an escape.
      {{"--a\nb\x1b[2J"}, "brevix: unrecognized option '--a?b?[2J'"},
  };
  for (const auto& c : cases) {
    const Answer answer = Answered(c.arguments);
    SCOPED_TRACE(c.first_line);
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(Lines(answer.err), (std::vector<std::string>{
                                     c.first_line, "Try 'brevix --help' for more information."}));
  }
}

TEST(CommandLine, WithoutADisplayTheGameSaysSoAndExitsOne) {
  const Answer answer =
      Answered({}, {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}});
  EXPECT_EQ(answer.status, 1);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, std::string(kNoDisplayLine) + "\n");
}

TEST(CommandLine, AWriteErrorOnTheAnswerFailsTheRun) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  EXPECT_EQ(AnswerCommandLine({"--version"}, Fake(kOnX), out, err), 1);
  EXPECT_EQ(err.str(), "brevix: write error\n");
}

TEST(Display, DependsOnThePlatformQtPicks) {
  const struct {
    Variables variables;
    bool has_display;
  } cases[] = {
      // Qt picks xcb or Wayland by itself: either display will do.
      {{}, false},
      {{{"DISPLAY", ":0"}}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
      {{{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":1"}}, true},
      {{{"QT_QPA_PLATFORM", ""}}, false},
      // A platform named outright needs its own display.
      {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":0"}}, true},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, false},
      {{{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "wayland-1"}}, true},
      {{{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":0"}}, true},
      {{{"QT_QPA_PLATFORM", "xcb:nograb"}}, false},
      // A list is tried in turn: any one that opens will do.
      {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, true},
      {{{"QT_QPA_PLATFORM", "wayland;xcb"}}, false},
      {{{"QT_QPA_PLATFORM", "xcb;offscreen"}}, true},
      // Platforms that draw into memory or onto the hardware need no display.
      {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
      {{{"QT_QPA_PLATFORM", "minimal"}}, true},
      {{{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, true},
      {{{"QT_QPA_PLATFORM", "eglfs"}}, true},
      {{{"QT_QPA_PLATFORM", "linuxfb"}}, true},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.variables) shown += name + "='" + value + "' ";
    EXPECT_EQ(HasDisplay(Fake(c.variables)), c.has_display) << shown;
  }
}

}  // namespace
}  // namespace brevix
