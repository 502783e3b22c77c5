// Each level's whole road played by the headless player on the virtual clock
// (tests/scripts/levelN_full_play.esc): the virtual seconds the play lasts per second of CPU time.
//
// Its floor, in the same loop: the same game started the same way into the level's first room
// and left there, with no input and no check, for as many virtual seconds as the play lasted. The
// clock, the level's timers and the frame passes are all that run then, so no play of that length
// can cost less. Also measured with the app's start (art loaded, services and shell made).
#include <benchmark/benchmark.h>
#include <time.h>

#include <fstream>
#include <sstream>

#include "tests/monkey/headless_game.h"

namespace {

using escape::monkey::HeadlessGame;

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Road {
  std::string file;
  std::string lines;  // the whole road
  std::string start;  // its lines up to the level's first room
};

// The road of a level, or an empty road when its script cannot be read or has no start line.
Road readRoad(int level) {
  Road road;
  road.file = "level" + std::to_string(level) + "_full_play.esc";
  std::ifstream in(ESCAPE_SOURCE_DIR "/tests/scripts/" + road.file);
  std::ostringstream text;
  text << in.rdbuf();
  road.lines = text.str();
  // The start page's new game button, then the two passes that make the first room.
  const std::string newGame = "tap StartGameMc/MainGameMc" + std::to_string(level) + "/play_btn\n";
  const size_t at = road.lines.find(newGame);
  if (at != std::string::npos) road.start = road.lines.substr(0, at + newGame.size()) + "frames 2\n";
  return road;
}

escape::app::Options headlessOptions() {
  escape::app::Options options;
  options.artDir = ESCAPE_SOURCE_DIR "/art";
  options.headless = true;
  return options;
}

// A game started on saved games of its own, or null with `error` set.
std::unique_ptr<HeadlessGame> startGame(std::string& error) {
  return HeadlessGame::startOnOwnData(headlessOptions(), error, false);
}

double virtualSeconds(HeadlessGame& game) { return game.session().runtime().loop.nowMs() / 1000; }

void fullPlayBesideIdle(benchmark::State& state) {
  const Road road = readRoad(static_cast<int>(state.range(0)));
  if (road.start.empty()) {
    state.SkipWithError(("no new game line in " + road.file).c_str());
    return;
  }
  double played = 0, playCpu = 0, idleCpu = 0;
  for (auto _ : state) {
    // Neither start is timed, nor the idle run: the time of an iteration is the play's CPU time.
    std::string error;
    auto game = startGame(error);
    if (!game) {
      state.SkipWithError(error.c_str());
      break;
    }
    double t0 = cpuSeconds();
    error = game->play(road.lines, road.file);
    const double playSeconds = cpuSeconds() - t0;
    played = virtualSeconds(*game);
    game.reset();
    if (error.empty()) game = startGame(error);
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    t0 = cpuSeconds();
    error = game->play(road.start, road.file);
    const double rest = played - virtualSeconds(*game);
    if (error.empty()) error = game->play("wait " + std::to_string(static_cast<long long>(rest * 1000)) + "\n", "idle");
    idleCpu += cpuSeconds() - t0;
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    playCpu += playSeconds;
    state.SetIterationTime(playSeconds);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["virtual s"] = played;
  state.counters["virtual s per CPU s"] = playCpu > 0 ? played * n / playCpu : 0;
  state.counters["floor: idle virtual s per CPU s"] = idleCpu > 0 ? played * n / idleCpu : 0;
  state.counters["play / idle"] = idleCpu > 0 ? playCpu / idleCpu : 0;
}

void fullPlayWithStart(benchmark::State& state) {
  const Road road = readRoad(static_cast<int>(state.range(0)));
  double played = 0;
  for (auto _ : state) {
    std::string error;
    auto game = startGame(error);
    if (game) error = game->play(road.lines, road.file);
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    played = virtualSeconds(*game);
  }
  state.counters["virtual s"] = played;
  // Virtual seconds played per second of CPU time (printed as a rate, "/s").
  state.counters["virtual s per CPU s"] = benchmark::Counter(played, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(fullPlayBesideIdle)
    ->Name("full play beside the idle level")
    ->ArgName("level")
    ->DenseRange(1, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(fullPlayWithStart)->Name("full play with the app's start")->ArgName("level")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
