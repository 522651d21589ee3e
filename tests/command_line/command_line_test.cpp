#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "command_line/qt_start_up.h"
#include "design/move_keys.h"

namespace brevix {
namespace {

struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// What the game answers of the arguments Qt has left, or, with `own_only`,
// before Qt starts.
Answer Answered(const std::vector<std::string_view>& arguments, bool own_only = false) {
  std::ostringstream out;
  std::ostringstream err;
  Answer answer;
  answer.status =
      own_only ? AnswerOwnOptions(arguments, out, err) : AnswerCommandLine(arguments, out, err);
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

constexpr const char* kUsageLine = "Usage: brevix [QT-OPTION]... [--help | --version]";

// An answer given with no option left would stop the game from starting, or spill into a terminal.
TEST(CommandLine, NothingLeftStartsTheGame) {
  const Answer answer = Answered({});
  EXPECT_EQ(answer.status, std::nullopt);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "");
}

// --help and --version print their answer and nothing else, and exit 0;
// given both, the game answers the first.
TEST(CommandLine, KnownOptionsPrintTheirAnswerAndExitZero) {
  const std::string version_line = "brevix " BREVIX_VERSION;
  const std::pair<std::vector<std::string_view>, std::string> cases[] = {
      {{"--help"}, kUsageLine},
      {{"--version"}, version_line},
      {{"--version", "--help"}, version_line},
      {{"--help", "--version"}, kUsageLine},
  };
  for (const auto& [arguments, first_line] : cases) {
    SCOPED_TRACE(arguments.front());
    const Answer answer = Answered(arguments);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, "");
    EXPECT_EQ(FirstLine(answer.out), first_line);
  }
}

// The usage names both options and Qt's own, and the game's keys that no
// control shows, on lines a terminal shows whole.
TEST(CommandLine, TheUsageNamesEveryOptionOnLinesOfEightyColumns) {
  const Answer answer = Answered({"--help"});
  EXPECT_NE(answer.out.find("--version"), std::string::npos);
  EXPECT_NE(answer.out.find("Qt's own options"), std::string::npos);
  EXPECT_NE(answer.out.find("F5 has a screen reader say where you are"), std::string::npos);
  EXPECT_NE(answer.out.find("F10 opens"), std::string::npos);
  for (const std::string& line : Lines(answer.out)) EXPECT_LE(line.size(), 80u) << line;
}

std::string FileText(const std::string& path) {
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  return {std::istreambuf_iterator<char>(file), {}};
}

// --help, the README's table and the manual's KEYS name every move key of
// the game with its move, in the same words: a key moved in the game and
// not in them would send the player to another move.
TEST(CommandLine, TheHelpTheReadmeAndTheManualNameEveryMoveKey) {
  const std::vector<std::string> help = Lines(Answered({"--help"}).out);
  const std::string readme = FileText(BREVIX_SOURCE_DIR "/README.md");
  const std::string manual = FileText(BREVIX_SOURCE_DIR "/data/brevix.6");
  for (const MoveKey& key : kMoveKeys) {
    const std::string name = KeyName(key.key);
    const std::string says(key.says.english);
    SCOPED_TRACE(name);
    EXPECT_TRUE(std::any_of(help.begin(), help.end(), [&](const std::string& line) {
      const std::size_t gap = line.find_first_not_of(' ', 2 + name.size());
      return line.starts_with("  " + name + ' ') && gap != std::string::npos &&
             line.substr(gap) == says;
    }));
    EXPECT_NE(readme.find("\n| " + name + " | " + says + " |\n"), std::string::npos);
    EXPECT_NE(manual.find("\n.B " + name + '\n' + says + ".\n"), std::string::npos);
  }
}

// The moves of --help start in one column, two blanks after the widest key
// name, counted in the characters a terminal shows: a Shift named in
// letters that take two or three bytes must not push its own lines, or the
// others, out of line.
TEST(CommandLine, TheHelpLinesTheMovesUpAfterTheWidestKeyName) {
  const struct {
    std::string shift_pattern;
    std::size_t moves_column;  // in characters: two blanks, the widest name, two blanks
    std::string shifted_line;  // Shift+F11's line
  } cases[] = {
      {"Shift+%1", 2 + 9 + 2, "  Shift+F11  Pick the previous weapon"},
      {"May\u00fas+%1", 2 + 9 + 2, "  May\u00fas+F11  Pick the previous weapon"},
      // The arrow some keyboards print on Shift, of three bytes.
      {"\u21e7%1", 2 + 4 + 2, "  \u21e7F11  Pick the previous weapon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shift_pattern);
    const TerminalTranslation localize = [&](const GameWords& words) {
      return words.english == kShiftKeyPattern.english ? c.shift_pattern
                                                       : std::string(words.english);
    };
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(AnswerCommandLine({"--help"}, out, err, localize), 0);
    const std::vector<std::string> lines = Lines(out.str());
    const auto heading = std::find(lines.begin(), lines.end(),
                                   "A key for each move, from anywhere in the game's window:");
    ASSERT_EQ(lines.end() - heading, 1 + static_cast<std::ptrdiff_t>(kMoveKeys.size()));
    for (std::size_t i = 0; i < kMoveKeys.size(); ++i) {
      const std::u32string line = QString::fromStdString(heading[1 + i]).toStdU32String();
      const std::u32string says =
          QString::fromUtf8(kMoveKeys[i].says.english.data(), kMoveKeys[i].says.english.size())
              .toStdU32String();
      EXPECT_EQ(line.substr(0, 2), U"  ") << heading[1 + i];
      EXPECT_EQ(line.substr(std::min(c.moves_column, line.size())), says) << heading[1 + i];
    }
    EXPECT_NE(std::find(heading, lines.end(), c.shifted_line), lines.end());
  }
}

// --help and --version alone are answered before Qt starts, so they need no
// display. With anything more on the command line Qt sees it first, to take
// what is its own; what it leaves is answered then.
TEST(CommandLine, OwnOptionsAloneAreAnsweredBeforeQtStarts) {
  const struct {
    std::vector<std::string_view> arguments;
    std::optional<int> status;
    std::string first_line;
  } cases[] = {
      {{"--help"}, 0, kUsageLine},
      {{"--version"}, 0, "brevix " BREVIX_VERSION},
      {{"--version", "--help"}, 0, "brevix " BREVIX_VERSION},
      {{}, std::nullopt, ""},
      {{"-platform", "offscreen", "--version"}, std::nullopt, ""},
      {{"--help", "-style", "fusion"}, std::nullopt, ""},
      // Perhaps the title of the first window, for Qt's -qwindowtitle.
      {{"-qwindowtitle", "--help"}, std::nullopt, ""},
      {{"--bogus"}, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const Answer answer = Answered(c.arguments, true);
    SCOPED_TRACE(c.arguments.empty() ? "nothing" : c.arguments.front());
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(FirstLine(answer.out), c.first_line);
    EXPECT_EQ(answer.err, "");
  }
}

// Whatever Qt leaves that is not the game's own is refused with one line
// naming it, the hint to --help, and status 2, and nothing on standard
// output.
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
      {{"Ringo"}, "brevix: unexpected argument 'Ringo'"},
      {{"x9001"}, "brevix: unexpected argument 'x9001'"},
      {{""}, "brevix: unexpected argument ''"},
      // Checked before anything is answered, wherever it stands.
      {{"--help", "--bogus"}, "brevix: unrecognized option '--bogus'"},
      {{"--version", "extra"}, "brevix: unexpected argument 'extra'"},
      // Still one line when the argument holds a line break or an escape.
      {{"--a\nb\x1b[2J"}, "brevix: unrecognized option '--a?b?[2J'"},
      // Every control byte goes, the highest below a blank and DEL too; the
      // blank itself, the printable bytes and UTF-8 stay.
      {{"-\x01\x1f \x7e\x7f\u00e9"}, "brevix: unrecognized option '-?? ~?\u00e9'"},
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

// An answer lost to a closed pipe or a full disk would otherwise end with status 0, as if printed.
TEST(CommandLine, AWriteErrorOnTheAnswerFailsTheRun) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  EXPECT_EQ(AnswerCommandLine({"--version"}, out, err), 1);
  EXPECT_EQ(err.str(), "brevix: write error\n");
}

using Variables = std::map<std::string, std::string>;

Environment Fake(const Variables& variables) {
  return [&variables](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
}

// Qt is pointed at the platforms it would try by itself, in its order, and
// then at the stand-in, so that it can start with no display to open.
TEST(QtStartUp, TriesQtsOwnPlatformsThenTheStandIn) {
  const struct {
    Variables variables;
    std::string platforms;
  } cases[] = {
      {{}, "xcb;minimal"},
      {{{"DISPLAY", ":0"}}, "xcb;minimal"},
      {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, "wayland;xcb;minimal"},
      {{{"XDG_SESSION_TYPE", "wayland"}}, "wayland;xcb;minimal"},
      {{{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", ""}}, "xcb;minimal"},
      {{{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":1"}}, "xcb;minimal"},
      // Named outright, the platforms are Qt's to try as named.
      {{{"QT_QPA_PLATFORM", "offscreen"}}, "offscreen;minimal"},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, "xcb;minimal"},
      {{{"QT_QPA_PLATFORM", "vnc:size=800x600;xcb"}}, "vnc:size=800x600;xcb;minimal"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.variables) shown += name + "='" + value + "' ";
    EXPECT_EQ(PlatformsToTry(Fake(c.variables)), c.platforms) << shown;
  }
}

// What Qt 6 says on the way to a failed start, as it says it, and the one
// line the game makes of it: the first platform that failed tells why.
TEST(QtStartUp, SaysWhyQtOpenedNoPlatformInOneLine) {
  const QtMessage no_runtime_dir = {QtWarningMsg, "default",
                                    "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "
                                    "'/tmp/runtime-brevix'"};
  const QtMessage xcb_found_but_failed = {
      QtInfoMsg, "qt.qpa.plugin",
      "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."};
  const struct {
    const char* what;
    std::vector<QtMessage> said;
    std::optional<std::string> line;
  } cases[] = {
      {"no display set",
       {{QtWarningMsg, "qt.qpa.xcb", "could not connect to display "}, xcb_found_but_failed},
       std::string(kNoDisplayLine.english)},
      {"a display that does not open",
       {no_runtime_dir,
        {QtWarningMsg, "qt.qpa.xcb", "could not connect to display :77"},
        xcb_found_but_failed},
       "brevix: cannot open display ':77'"},
      {"a display name with a line break",
       {{QtWarningMsg, "qt.qpa.xcb", "could not connect to display :7\n7"}},
       "brevix: cannot open display ':7?7'"},
      {"a platform plugin that is not there",
       {{QtWarningMsg, "qt.qpa.plugin",
         "Could not find the Qt platform plugin \"nosuch\" in \"\""}},
       "brevix: cannot load the Qt platform plugin 'nosuch'"},
      {"a platform plugin that would not load",
       {{QtInfoMsg, "qt.qpa.plugin",
         "Could not load the Qt platform plugin \"eglfs\" in \"\" even though it was found."}},
       "brevix: cannot load the Qt platform plugin 'eglfs'"},
      {"Wayland first, without its plugin, then X without a display",
       {{QtWarningMsg, "qt.qpa.plugin",
         "Could not find the Qt platform plugin \"wayland\" in \"\""},
        {QtWarningMsg, "qt.qpa.xcb", "could not connect to display "},
        xcb_found_but_failed},
       "brevix: cannot load the Qt platform plugin 'wayland'"},
      {"nothing about a platform", {no_runtime_dir}, std::nullopt},
      {"the words, from another category",
       {{QtWarningMsg, "default", "could not connect to display :5"}},
       std::nullopt},
      {"the display named with blanks after it",
       {{QtWarningMsg, "qt.qpa.xcb", "could not connect to display :5 \t"}},
       "brevix: cannot open display ':5'"},
      {"another word of X's platform",
       {{QtWarningMsg, "qt.qpa.xcb", "QXcbConnection: XCB error: 3 (BadWindow)"}},
       std::nullopt},
      {"another word of the plugin loader",
       {{QtWarningMsg, "qt.qpa.plugin", "Could not find the platform theme \"gtk3\""}},
       std::nullopt},
      {"a plugin's words, from another category",
       {{QtWarningMsg, "default", "Could not find the Qt platform plugin \"nosuch\" in \"\""}},
       std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CannotStartLine(c.said), c.line) << c.what;
  }
}

// Qt's warning that the style asked for could not be loaded, and nothing
// else, tells the game to keep its own style.
TEST(QtStartUp, TellsAStyleQtCouldNotLoad) {
  const struct {
    const char* what;
    std::vector<QtMessage> said;
    bool refused;
  } cases[] = {
      {"a style that is not installed",
       {{QtWarningMsg, std::nullopt, "QStandardPaths: XDG_RUNTIME_DIR not set"},
        {QtWarningMsg, "default",
         "QApplication: invalid style override 'nosuch' passed, ignoring it.\n"
         "\tAvailable styles: Windows, Fusion"}},
       true},
      {"with no category",
       {{QtWarningMsg, std::nullopt,
         "QApplication: invalid style override 'Nosuch' passed, ignoring it."}},
       true},
      {"nothing of a style", {{QtWarningMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR"}}, false},
      {"nothing at all", {}, false},
      {"the words, only as a note",
       {{QtInfoMsg, "default", "QApplication: invalid style override 'x' passed"}},
       false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusedStyle(c.said), c.refused) << c.what;
  }
}

// Any other fatal message is given as Qt worded it, on one line.
TEST(QtStartUp, GivesAnyOtherFailureAsQtWordedItOnOneLine) {
  EXPECT_EQ(QtFailureLine("Could not find DRM device!"), "brevix: Could not find DRM device!");
  EXPECT_EQ(QtFailureLine("This application failed to start.\n\nAvailable platform plugins are: "
                          "minimal, xcb.\n"),
            "brevix: This application failed to start. Available platform plugins are: "
            "minimal, xcb.");
  EXPECT_EQ(QtFailureLine("  EGL\terror\x1b[2J "), "brevix: EGL error?[2J");
  EXPECT_EQ(QtFailureLine("Failed.\r\nRetry"), "brevix: Failed. Retry");
}

// What a handler given Qt's messages would print of each, in Qt's format.
std::vector<std::string>* printed_by_qt = nullptr;
void PrintAsQtWould(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  printed_by_qt->push_back(qFormatLogMessage(type, context, text).toStdString());
}

// What Qt said while it started comes through once the game starts, each
// line as Qt would have printed it: a line with no category has no ": " in
// front, one with a category keeps it.
TEST(QtStartUp, LetsThroughWhatQtSaidAsQtWouldHavePrintedIt) {
  const struct {
    const char* category;
    const char* text;
  } said[] = {
      {nullptr, "QStandardPaths: error creating runtime directory '/run/user/1000'"},
      {"default", "QStandardPaths: XDG_RUNTIME_DIR not set"},
      {"qt.qpa.xcb", "QXcbConnection: XCB error: 3 (BadWindow)"},
  };
  std::vector<std::string> printed;
  std::vector<std::string> as_qt_would;
  printed_by_qt = &printed;
  const QtMessageHandler handler_before = qInstallMessageHandler(PrintAsQtWould);
  const QByteArray platform_before = qgetenv("QT_QPA_PLATFORM");
  {
    QtStartUp start_up(Fake({}));
    for (const auto& [category, text] : said) {
      QMessageLogger("a_file.cpp", 7, "Start()", category).warning("%s", text);
      as_qt_would.push_back(
          qFormatLogMessage(QtWarningMsg, QMessageLogContext("a_file.cpp", 7, "Start()", category),
                            QString::fromUtf8(text))
              .toStdString());
    }
    EXPECT_TRUE(printed.empty());  // held while Qt starts
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(start_up.Answer({}, out, err), std::nullopt);
  }
  qInstallMessageHandler(handler_before);
  qputenv("QT_QPA_PLATFORM", platform_before);

  EXPECT_EQ(printed, as_qt_would);
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(printed[0], said[0].text);
}

// Once it has answered, or if it never does, Qt's words go where they went
// before it: the handler it held them from gets each at once.
TEST(QtStartUp, GivesQtsWordsBackOnceAnsweredOrGone) {
  std::vector<std::string> printed;
  printed_by_qt = &printed;
  const QtMessageHandler handler_before = qInstallMessageHandler(PrintAsQtWould);
  const QByteArray platform_before = qgetenv("QT_QPA_PLATFORM");
  {
    QtStartUp start_up(Fake({}));
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(start_up.Answer({}, out, err), std::nullopt);
    qWarning("after the answer");
    EXPECT_EQ(printed.size(), 1u);
  }
  { const QtStartUp never_answered(Fake({})); }
  qWarning("after one that never answered");
  EXPECT_EQ(printed.size(), 2u);
  qInstallMessageHandler(handler_before);
  qputenv("QT_QPA_PLATFORM", platform_before);
}

}  // namespace
}  // namespace brevix
