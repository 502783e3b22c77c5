// Level 1's whole road played by the headless player on the virtual clock
// (tests/scripts/level1_full_play.esc): the CPU time it takes against the virtual time the play
// lasts. Measured with the app's start (art loaded, services and shell made) and without it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "tests/monkey/headless_game.h"

namespace {

using escape::monkey::HeadlessGame;

std::string readRoad() {
  std::ifstream in(ESCAPE_SOURCE_DIR "/tests/scripts/level1_full_play.esc");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void levelOneFullPlay(benchmark::State& state) {
  const bool withStart = state.range(0) != 0;
  const std::string road = readRoad();
  escape::app::Options options;
  options.artDir = ESCAPE_SOURCE_DIR "/art";
  options.headless = true;
  double virtualSeconds = 0;
  for (auto _ : state) {
    if (!withStart) state.PauseTiming();
    std::string error;
    auto game = HeadlessGame::startOnOwnData(options, error, false);
    if (!withStart) state.ResumeTiming();
    if (!game) {
      state.SkipWithError(error.c_str());
      break;
    }
    if (std::string failed = game->play(road, "level1_full_play.esc"); !failed.empty()) {
      state.SkipWithError(failed.c_str());
      break;
    }
    virtualSeconds = game->session().runtime().loop.nowMs() / 1000;
    if (!withStart) state.PauseTiming();
    game.reset();
    if (!withStart) state.ResumeTiming();
  }
  state.counters["virtual s"] = virtualSeconds;
  // Virtual seconds played per second of CPU time (printed as a rate, "/s").
  state.counters["virtual s per CPU s"] = benchmark::Counter(virtualSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(levelOneFullPlay)->Name("level 1 full play")->ArgName("with start")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
