// Measures what the game costs the machine: processor time and peak memory
// over a stretch of wall time, for the idle window, for a run of trips with
// the longest pauses, and for a bare Qt window of the same size to compare.
//
//   brevix_bench bare|idle|trips SECONDS
//
// Each run prints one line of "key=value" figures. bench/run-bench runs all
// three under one X server and prints them side by side.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "core/game_board.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/qt_runtime_services.h"
#include "travel/trip.h"

namespace brevix {
namespace {

using Clock = std::chrono::steady_clock;

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long PeakMemoryKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The real services, with the name prompt answered and every random number
// fixed high: each trip meets the same person and pauses 2 s at every stage.
class BenchServices : public QtRuntimeServices {
 public:
  std::string AskText(std::string_view, std::string_view, std::string_view) override {
    return "Guest";
  }
  double NextRandom() override { return 0.9; }
};

struct Stretch {
  double cpu_start = ProcessorSeconds();
  Clock::time_point wall_start = Clock::now();

  void Report(const char* mode, const std::string& extra = {}) const {
    const double wall = std::chrono::duration<double>(Clock::now() - wall_start).count();
    const double cpu = ProcessorSeconds() - cpu_start;
    std::printf("mode=%s cpu_seconds=%.3f wall_seconds=%.1f cpu_percent=%.2f peak_memory_kib=%ld%s\n",
                mode, cpu, wall, 100 * cpu / wall, PeakMemoryKib(), extra.c_str());
    std::fflush(stdout);
  }
};

int RunBare(int seconds) {
  // The same outer size as the game's window: a menu bar, a client area and
  // a status bar, with nothing in them.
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

int RunGame(int seconds, bool travel) {
  BenchServices services;
  MainWindow window(services);
  window.Start();
  QTest::qWaitForWindowExposed(&window);
  auto* places = window.findChild<QListWidget*>("List2");
  GameBoard& board = window.Board();

  const Stretch stretch;
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  int trips = 0;
  double worst_trip_overrun = 0;
  if (travel) {
    // A player who leaves again the moment a trip arrives: each key press
    // below runs a whole trip before it returns.
    places->setFocus();
    auto* next = new QTimer(&window);
    next->setSingleShot(true);
    QObject::connect(next, &QTimer::timeout, [&] {
      if (Clock::now() >= deadline) return;
      const bool at_end = places->currentRow() == places->count() - 1;
      const auto started = Clock::now();
      QTest::keyClick(places, at_end ? Qt::Key_Home : Qt::Key_Down);
      const double took = std::chrono::duration<double>(Clock::now() - started).count();
      constexpr double kLongestTrip = 4 * 2.0;
      worst_trip_overrun = std::max(worst_trip_overrun, took - kLongestTrip);
      ++trips;
      next->start(0);
    });
    next->start(0);
  }
  QTimer::singleShot(seconds * 1000, [&] {
    // A trip in progress runs on; the figures wait for it to end.
    auto* finish = new QTimer(&window);
    QObject::connect(finish, &QTimer::timeout, [&] {
      if (!board.LocationListEnabled()) return;
      const std::string extra = travel ? " trips=" + std::to_string(trips) +
                                             " worst_trip_overrun_ms=" +
                                             std::to_string(int(worst_trip_overrun * 1000))
                                       : "";
      stretch.Report(travel ? "trips" : "idle", extra);
      QApplication::quit();
    });
    finish->start(10);
  });
  return QApplication::exec();
}

}  // namespace
}  // namespace brevix

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s bare|idle|trips SECONDS\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  const int seconds = std::atoi(argv[2]);
  QApplication app(argc, argv);
  brevix::PrepareApplication();
  if (mode == "bare") return brevix::RunBare(seconds);
  if (mode == "idle") return brevix::RunGame(seconds, false);
  if (mode == "trips") return brevix::RunGame(seconds, true);
  std::fprintf(stderr, "unknown mode: %s\n", mode.c_str());
  return 2;
}
