// Counts the game's own code that one click runs, as a function trace sees
// it: the real window offscreen, past start-up, then one click on the Buy
// button of Weed, or on a place in the Location list, recorded from the
// press until the game's timers rest again and the news has been said.
//
//   brevix_trace_click buy|trip [--calls]
//
// Built only with -DBREVIX_TRACE=ON, where every function of the game is
// compiled with -finstrument-functions (scripts/trace-click does both).
// Prints the calls made in functions defined under src/, the files they are
// in, and how often one call is in another file than the call before it;
// --calls lists the calls, one a line, with their files.

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/child.h"
#include "design/main_window_layout.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/qt_runtime_services.h"

namespace {

bool recording = false;
std::vector<void*>* entered = nullptr;

}  // namespace

extern "C" {
__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void*) {
  if (recording) entered->push_back(function);
}
__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void*, void*) {}
}

namespace brevix {
namespace {

// The real services with the name prompt answered, every random draw the
// same, and a clock that a pause moves on at once, so that a trip runs
// through without waiting. The timers tick at every turn of the event loop,
// rather than when a millisecond has passed, so that every run makes the
// same calls.
class TraceServices : public QtRuntimeServices {
 public:
  TraceServices() : QtRuntimeServices(0) {}

  std::string AskText(const GameWords&, const GameWords&, const Text&) override { return "Trace"; }
  int ShowMessage(const GameWords&, MessageStyle, const GameWords&) override { return kAnswerNo; }
  double NextRandom() override { return 0.5; }
  double SteadySeconds() override { return clock_seconds_; }
  void PumpEventsFor(double seconds) override {
    clock_seconds_ += seconds;
    PumpEvents();
  }

 private:
  double clock_seconds_ = 0;
};

// Turns the event loop until the timers rest; the asking is not the game's
// work, and is left out of the count.
void Settle(TraceServices& services) {
  bool at_rest = false;
  while (!at_rest) {
    QCoreApplication::processEvents();
    const bool was_recording = std::exchange(recording, false);
    at_rest = services.Timers().AtRest();
    recording = was_recording;
  }
}

// The file as it is in the tree: headers are reached through links.
std::string InTree(const std::string& file) {
  char resolved[PATH_MAX];
  return realpath(file.c_str(), resolved) != nullptr ? std::string(resolved) : file;
}

struct Call {
  std::string function;
  std::string file;
};

// Names each address by the function it enters and the file that function is
// defined in, from the symbols' debugging information.
std::map<void*, Call> Resolve(const std::vector<void*>& addresses) {
  Dl_info self{};
  dladdr(reinterpret_cast<void*>(&Resolve), &self);
  const auto base = reinterpret_cast<std::uintptr_t>(self.dli_fbase);
  const std::set<void*> entered_once(addresses.begin(), addresses.end());
  const std::string command = "nm -l -C --defined-only /proc/" + std::to_string(getpid()) + "/exe";
  FILE* in = popen(command.c_str(), "r");
  std::map<void*, Call> calls;
  char line[8192];
  while (std::fgets(line, sizeof line, in) != nullptr) {
    // "address type name<TAB>file:line"
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t tab = text.rfind('\t');
    const std::size_t name = text.find(' ', text.find(' ') + 1);
    if (tab == std::string::npos || name == std::string::npos || name > tab) continue;
    auto* address = reinterpret_cast<void*>(std::stoul(text, nullptr, 16) + base);
    if (!entered_once.contains(address)) continue;
    const std::string place = text.substr(tab + 1);
    calls[address] = {text.substr(name + 1, tab - name - 1),
                      InTree(place.substr(0, place.rfind(':')))};
  }
  pclose(in);
  return calls;
}

int Report(const std::vector<void*>& addresses, bool list_calls) {
  const std::map<void*, Call> calls = Resolve(addresses);
  const std::string source = std::string(BREVIX_SOURCE_DIR) + "/src/";
  int count = 0;
  int file_changes = 0;
  int unnamed = 0;  // entered, and found in no symbol with a file
  std::map<std::string, int> per_file;
  const std::string* last_file = nullptr;
  for (void* address : addresses) {
    const auto found = calls.find(address);
    if (found == calls.end()) {
      ++unnamed;
      continue;
    }
    const Call& call = found->second;
    if (call.file.rfind(source, 0) != 0) continue;
    ++count;
    ++per_file[call.file];
    if (last_file != nullptr && *last_file != call.file) ++file_changes;
    last_file = &call.file;
    if (list_calls) {
      std::printf("%s  %s\n", call.file.substr(source.size()).c_str(), call.function.c_str());
    }
  }
  for (const auto& [file, calls_in_file] : per_file) {
    std::printf("%6d  %s\n", calls_in_file, file.substr(source.size()).c_str());
  }
  std::printf("calls=%d files=%zu file_changes=%d unnamed=%d\n", count, per_file.size(),
              file_changes, unnamed);
  return 0;
}

}  // namespace
}  // namespace brevix

int main(int argc, char* argv[]) {
  using namespace brevix;
  const std::string what = argc > 1 ? argv[1] : "";
  if (what != "buy" && what != "trip") {
    std::fprintf(stderr, "usage: %s buy|trip [--calls]\n", argv[0]);
    return 2;
  }
  const bool list_calls = argc > 2 && std::string(argv[2]) == "--calls";
  qputenv("QT_QPA_PLATFORM", "offscreen");
  PreferClassicStyle();
  QApplication app(argc, argv);
  PrepareApplication();
  TraceServices services;
  MainWindow window(services);
  window.Start();
  Settle(services);

  // Found before the recording starts: finding them is not the click's work.
  auto& places = Child<QListWidget>(window, main_window::PlaceList);
  auto& buy_weed = Child<QPushButton>(window, ButtonName(BuyButton(Commodity::Weed)));
  const auto click_place = [&places] {
    const QRect place = places.visualItemRect(places.item(0));
    QTest::mouseClick(places.viewport(), Qt::LeftButton, {}, place.center());
  };
  // A Buy comes after a trip, at the prices it brought.
  if (what == "buy") {
    click_place();
    Settle(services);
  }
  std::vector<void*> addresses;
  addresses.reserve(std::size_t{1} << 22);
  entered = &addresses;
  recording = true;
  if (what == "buy") {
    QTest::mouseClick(&buy_weed, Qt::LeftButton);
  } else {
    click_place();
  }
  Settle(services);
  recording = false;
  return Report(addresses, list_calls);
}
