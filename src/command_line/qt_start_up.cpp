/*
 * Chooses the platforms Qt may open, holds back what Qt says while it starts, and turns a failed
 * start into one line and an exit status. The QtStartUp constructor sets QT_QPA_PLATFORM and
 * installs Hold, so it has to run before the Qt application is made. Answer comes after that: it
 * puts the earlier handler back, then returns a status or replays the held messages. A Qt message
 * handler is a plain function with no object of its own, so the state is shared by the whole file
 * and serves one QtStartUp at a time.
 */
#include "command_line/qt_start_up.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "command_line/command_line.h"

namespace brevix {
namespace {

// A variable set to nothing counts as unset.
bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What Qt has said since the QtStartUp began, and where Qt said things
// before it. Qt may speak from a thread of its own while it starts.
std::mutex held_lock;
std::vector<QtMessage> held;
QtMessageHandler handler_before = nullptr;
// Not owned: the caller's function has to live as long as Hold or Answer may call it.
const TerminalTranslation* localization = nullptr;

void PrintLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

// Copies the text, since the context's pointers need not outlast the handler's call. Null stays
// apart from empty, so that Given can hand back null in the replay.
std::optional<std::string> Kept(const char* text) {
  if (text == nullptr) return std::nullopt;
  return text;
}

const char* Given(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::lock_guard lock(held_lock);
  if (type != QtFatalMsg) {
    held.push_back({type, Kept(context.category), text.toStdString(), Kept(context.file),
                    context.line, Kept(context.function)});
    return;
  }
  // Qt gives up. If it opened no platform it has said why on the way;
  // anything else that stops it is told in its own words.
  std::optional<std::string> line;
  if (QGuiApplication::platformName().isEmpty()) line = CannotStartLine(held, *localization);
  PrintLine(line.value_or(QtFailureLine(text.toStdString())));
  // Qt would abort the process if the handler returned. This ends it with a status of our own and
  // runs no destructors on a half-started Qt.
  std::_Exit(kExitCannotStart);
}

}  // namespace

std::string PlatformsToTry(const Environment& environment) {
  std::string platforms;
  if (const char* chosen = environment("QT_QPA_PLATFORM"); IsSet(chosen)) {
    platforms = chosen;
  } else {
    const char* session = environment("XDG_SESSION_TYPE");
    const bool wayland = IsSet(environment("WAYLAND_DISPLAY")) ||
                         (session != nullptr && std::string_view(session) == "wayland");
    platforms = wayland ? "wayland;xcb" : "xcb";
  }
  return platforms + ";" + std::string(kStandInPlatform);
}

std::optional<std::string> CannotStartLine(const std::vector<QtMessage>& said,
                                           const TerminalTranslation& localize) {
  // What Qt's X platform and its plugin loader say, as Qt 6 words it.
  constexpr std::string_view kNoConnection = "could not connect to display";
  constexpr std::string_view kPlugin = "platform plugin \"";
  for (const QtMessage& message : said) {
    const std::string_view text = message.text;
    if (message.category == "qt.qpa.xcb" && text.starts_with(kNoConnection)) {
      const std::string_view display = Trimmed(text.substr(kNoConnection.size()));
      // Nothing after the prefix means that no display was named; with ":7" after it, the line
      // names ':7'.
      if (display.empty()) return localize(kNoDisplayLine);
      return FillIn(localize(Words("CommandLine", "brevix: cannot open display '%1'")),
                    {OnOneLine(display)});
    }
    const auto plugin = text.find(kPlugin);
    if (message.category == "qt.qpa.plugin" && plugin != std::string_view::npos) {
      // The name runs from behind the opening quote to the next one. Without a closing quote the
      // length comes out huge, and substr stops at the end of the text.
      const auto name = plugin + kPlugin.size();
      return FillIn(
          localize(Words("CommandLine", "brevix: cannot load the Qt platform plugin '%1'")),
          {OnOneLine(text.substr(name, text.find('"', name) - name))});
    }
  }
  return std::nullopt;
}

bool RefusedStyle(const std::vector<QtMessage>& said) {
  // As QApplication words it in Qt 6, before it lists the styles there are.
  constexpr std::string_view kInvalidStyle = "QApplication: invalid style override";
  for (const QtMessage& message : said) {
    if (message.type == QtWarningMsg && message.text.starts_with(kInvalidStyle)) return true;
  }
  return false;
}

std::string QtFailureLine(std::string_view text) {
  // Qt's lines and paragraphs run on as one line.
  std::string line = "brevix:";
  // A gap is written only when a character follows it, so runs shrink to one space and trailing
  // ones vanish: "a\n\n b\n" becomes "brevix: a b". Starting with true parts the first word from
  // the colon.
  bool space = true;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      space = true;
      continue;
    }
    if (space) line += ' ';
    space = false;
    line += c;
  }
  return OnOneLine(line);
}

QtStartUp::QtStartUp(const Environment& environment, const TerminalTranslation& localize) {
  localization = &localize;
  qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(PlatformsToTry(environment)));
  // Taken before Hold is installed, so that a message from another thread waits until the list is
  // cleared and handler_before is set.
  const std::lock_guard lock(held_lock);
  held.clear();
  handler_before = qInstallMessageHandler(Hold);
}

QtStartUp::~QtStartUp() {
  // Answer sets handler_before to null once it has restored the handler, so this acts only when
  // Answer was not reached.
  if (handler_before != nullptr) qInstallMessageHandler(handler_before);
}

std::optional<int> QtStartUp::Answer(const std::vector<std::string_view>& arguments,
                                     std::ostream& out, std::ostream& err) {
  std::vector<QtMessage> said;
  const QtMessageHandler handler = handler_before;
  {
    const std::lock_guard lock(held_lock);
    qInstallMessageHandler(handler);
    handler_before = nullptr;
    said.swap(held);
  }
  // Comes before the display is looked at, so that a --help left beside Qt's options is answered
  // even where no display opens. The held messages are then dropped.
  if (const std::optional<int> status = AnswerCommandLine(arguments, out, err, *localization)) {
    return status;
  }
  if (QGuiApplication::platformName() == QLatin1String(kStandInPlatform)) {
    if (const std::optional<std::string> line = CannotStartLine(said, *localization)) {
      err << *line << '\n';
      return kExitCannotStart;
    }
  }
  style_refused_ = RefusedStyle(said);
  // As Qt gave them: a message with no category prints with none.
  for (const QtMessage& message : said) {
    const QMessageLogContext context(Given(message.file), message.line, Given(message.function),
                                     Given(message.category));
    handler(message.type, context, QString::fromStdString(message.text));
  }
  return std::nullopt;
}

}  // namespace brevix
