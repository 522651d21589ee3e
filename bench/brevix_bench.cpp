// Measures what the game costs the machine and how promptly it reacts.
//
//   brevix_bench bare|idle|trips SECONDS   processor time and peak memory of a
//                                          run: a bare Qt window of the game's
//                                          size, the idle game, the game on a
//                                          run of trips with the longest pauses
//   brevix_bench watchers ROUNDS           the delay from a change to each
//                                          watcher's reaction, worst of ROUNDS
//   brevix_bench startup bare|game         the time from the program's launch,
//                                          given in BENCH_LAUNCHED_NS, to its
//                                          first window on screen: a bare Qt
//                                          window, or the game's name prompt in
//                                          the language of the environment
//
// Each run prints one line of "key=value" figures; bench/run-bench runs them
// all under one X server and prints them side by side.

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "controls/child.h"
#include "design/main_window_layout.h"
#include "languages/languages.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/qt_runtime_services.h"

namespace brevix {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long PeakMemoryKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The real services with the dialogs answered and the random numbers fixed:
// by default every trip meets the same person and pauses 2 s at each stage.
// Every wait's lateness past its deadline is kept.
class BenchServices : public QtRuntimeServices {
 public:
  std::string AskText(const GameWords&, const GameWords&, const Text&) override { return name; }
  int ShowMessage(const GameWords&, MessageStyle, const GameWords&) override { return kAnswerNo; }
  double NextRandom() override { return next_random; }
  void PumpEventsFor(double seconds) override {
    const auto due = Clock::now() + std::chrono::duration<double>(seconds);
    QtRuntimeServices::PumpEventsFor(seconds);
    worst_wait_lateness =
        std::max(worst_wait_lateness, std::chrono::duration<double>(Clock::now() - due).count());
  }

  std::string name = "Guest";
  double next_random = 0.9;
  double worst_wait_lateness = 0;
};

struct Stretch {
  double cpu_start = ProcessorSeconds();
  Clock::time_point wall_start = Clock::now();

  void Report(const char* mode, const std::string& extra = {}) const {
    // The whole run from the program's start, as a player's minute costs it,
    // and the part after start-up alone.
    const double total = ProcessorSeconds();
    std::printf(
        "mode=%s cpu_seconds=%.3f after_start_cpu_seconds=%.3f wall_seconds=%.1f "
        "peak_memory_kib=%ld%s\n",
        mode, total, total - cpu_start, SecondsSince(wall_start), PeakMemoryKib(), extra.c_str());
    std::fflush(stdout);
  }
};

std::string Milliseconds(const char* key, double seconds) {
  char text[64];
  std::snprintf(text, sizeof text, " %s=%.1f", key, seconds * 1000);
  return text;
}

int RunBare(int seconds) {
  // The game's outer size: a menu bar, a client area and a status bar, empty.
  QMainWindow window;
  window.menuBar()->addMenu("File");
  auto* client = new QWidget(&window);
  client->setFixedSize(372, 247);
  window.setCentralWidget(client);
  window.statusBar()->setFixedHeight(21);
  window.show();
  const Stretch stretch;
  QTimer::singleShot(seconds * 1000, [&] {
    stretch.Report("bare");
    QApplication::quit();
  });
  return QApplication::exec();
}

int RunIdle(MainWindow&, BenchServices&, int seconds) {
  const Stretch stretch;
  QTimer::singleShot(seconds * 1000, [&] {
    stretch.Report("idle");
    QApplication::quit();
  });
  return QApplication::exec();
}

int RunTrips(MainWindow& window, BenchServices& services, int seconds) {
  auto* places = &Child<QListWidget>(window, main_window::PlaceList);
  const Stretch stretch;
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  int trips = 0;
  places->setFocus();
  // A player who leaves again the moment a trip arrives. Each key press runs
  // a whole trip before it returns; the last to start in time ends the run.
  QTimer next;
  next.setSingleShot(true);
  QObject::connect(&next, &QTimer::timeout, [&] {
    const bool at_end = places->currentRow() == places->count() - 1;
    QTest::keyClick(places, at_end ? Qt::Key_Home : Qt::Key_Down);
    ++trips;
    if (Clock::now() < deadline) {
      next.start(0);
      return;
    }
    const double cpu_per_trip = (ProcessorSeconds() - stretch.cpu_start) / trips;
    stretch.Report(
        "trips", " trips=" + std::to_string(trips) + Milliseconds("cpu_ms_per_trip", cpu_per_trip) +
                     Milliseconds("worst_pause_lateness_ms", services.worst_wait_lateness));
    QApplication::quit();
  });
  next.start(0);
  return QApplication::exec();
}

// Dispatches events as they come until `reacted` holds; returns how long
// that took.
double TimeUntil(const std::function<bool()>& reacted) {
  const auto start = Clock::now();
  while (!reacted()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return SecondsSince(start);
}

int RunWatchers(MainWindow& window, BenchServices& services, int rounds) {
  GameBoard& board = window.Board();
  auto* weapons = &Child<QListWidget>(window, main_window::WeaponList);
  auto* shoot = &Child<QPushButton>(window, main_window::ShootButton);
  auto* rank = &Child<QLabel>(window, main_window::RankPanel);
  double arsenal = 0, shoot_after_punch = 0, rank_after_new_game = 0;

  for (int round = 0; round < rounds; ++round) {
    // Let everything settle and the timers rest, as between a player's clicks.
    QTest::qWait(20);

    // The arsenal after a sale brings the cash to exactly 420.
    board.SetCash(400);
    board.SetPrice(Commodity::Weed, 20);
    board.SetHolding(Commodity::Weed, 1);
    board.SetButtonEnabled(SellButton(Commodity::Weed), true);
    QTest::qWait(20);
    Child<QPushButton>(window, ButtonName(SellButton(Commodity::Weed))).click();
    arsenal = std::max(arsenal, TimeUntil([&] { return weapons->count() == 5; }));

    // Shoot after a punch takes every gun (row 14).
    QTest::qWait(20);
    services.next_random = 13.5 / 20;
    board.SetButtonEnabled(GameButton::Punch, true);
    QTest::qWait(20);
    Child<QPushButton>(window, main_window::PunchButton).click();
    shoot_after_punch = std::max(shoot_after_punch, TimeUntil([&] { return !shoot->isEnabled(); }));

    // The rank after a new game that starts with 600.
    QTest::qWait(20);
    services.name = "x600";
    rank->setText("?");
    Child<QAction>(window, main_window::NewGameItem).trigger();
    rank_after_new_game =
        std::max(rank_after_new_game, TimeUntil([&] { return rank->text() == "Normal Dealer"; }));
    services.name = "Guest";
    services.next_random = 0.9;
  }
  std::printf("mode=watchers rounds=%d%s%s%s\n", rounds,
              Milliseconds("worst_arsenal_delay_ms", arsenal).c_str(),
              Milliseconds("worst_shoot_delay_ms", shoot_after_punch).c_str(),
              Milliseconds("worst_rank_delay_ms", rank_after_new_game).c_str());
  return 0;
}

// Ends the run the moment a window is first on screen, with the time since
// the launch, which the caller read off the clock just before starting us.
class FirstWindowWatch : public QObject {
 public:
  explicit FirstWindowWatch(std::string what) : what_(std::move(what)) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Expose && qobject_cast<QWindow*>(object) != nullptr &&
        static_cast<QWindow*>(object)->isExposed()) {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      const double launched_ns = std::atof(std::getenv("BENCH_LAUNCHED_NS"));
      const double ms = (std::chrono::duration<double, std::nano>(now).count() - launched_ns) / 1e6;
      std::printf("mode=startup-%s startup_ms=%.1f\n", what_.c_str(), ms);
      std::fflush(stdout);
      std::_Exit(0);
    }
    return false;
  }

 private:
  std::string what_;
};

// The program's start as the game makes it, up to its first window: the
// player's language, Qt, the window and the name prompt.
int RunStartUp(int argc, char* argv[], const std::string& what) {
  if (std::getenv("BENCH_LAUNCHED_NS") == nullptr) return 2;
  Languages languages(QLocale::system(), QStringLiteral(BREVIX_TRANSLATIONS_DIR));
  PreferClassicStyle();
  QApplication app(argc, argv);
  PrepareApplication();
  languages.Install();
  FirstWindowWatch watch(what == "bare"               ? "bare"
                         : languages.HasTranslation() ? "game-translated"
                                                      : "game-english");
  app.installEventFilter(&watch);
  if (what == "bare") {
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.setCentralWidget(new QWidget);
    window.show();
    return QApplication::exec();
  }
  QtRuntimeServices services;
  MainWindow window(services);
  window.Start();  // the name prompt opens, and is the first window shown
  return 1;
}

}  // namespace
}  // namespace brevix

int main(int argc, char* argv[]) {
  if (argc == 3 && std::string(argv[1]) == "startup") {
    return brevix::RunStartUp(argc, argv, argv[2]);
  }
  brevix::PreferClassicStyle();
  QApplication app(argc, argv);  // takes Qt's own options off the command line
  brevix::PrepareApplication();
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: %s bare|idle|trips SECONDS, watchers ROUNDS, or startup bare|game\n",
                 argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  const int count = std::atoi(argv[2]);
  if (mode == "bare") return brevix::RunBare(count);

  brevix::BenchServices services;
  brevix::MainWindow window(services);
  window.Start();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  if (mode == "idle") return brevix::RunIdle(window, services, count);
  if (mode == "trips") return brevix::RunTrips(window, services, count);
  if (mode == "watchers") return brevix::RunWatchers(window, services, count);
  std::fprintf(stderr, "unknown mode: %s\n", mode.c_str());
  return 2;
}
