// The whole headless process: `escape --headless --script tests/scripts/level1_full_play.esc`
// started as a new process, from its start to its end, against the floor of any run of the
// program, `escape --version` (the program loaded, its command line read, nothing else). Each
// iteration starts both, one after the other, so that both meet the same load of the machine;
// the time of an iteration is the full play's.
//
// Counters: the floor's time, both CPU times (user and system, from the kernel's account of
// the ended process), and how many times faster than real time the process plays the level's
// 54 s: the level's virtual duration (played once in this process beforehand) over the
// process's time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/monkey/headless_game.h"

extern char** environ;

namespace {

constexpr const char* kRoad = ESCAPE_SOURCE_DIR "/tests/scripts/level1_full_play.esc";

struct Ended {
  double wallMs = 0, cpuMs = 0;
  std::string error;  // empty when it ended with status 0
};

// Starts the program with its arguments, its output thrown away, and waits for its end.
Ended runProcess(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  Ended ended;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    ended.error = "cannot start " + words[0];
    return ended;
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  ended.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  ended.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ended.error = words[0] + " " + words[1] + " failed";
  return ended;
}

// How long the road lasts on the game's virtual clock, in seconds; 0 when it cannot be played.
double roadSeconds(std::string& error) {
  std::ifstream in(kRoad);
  std::ostringstream road;
  road << in.rdbuf();
  escape::app::Options options;
  options.artDir = ESCAPE_SOURCE_DIR "/art";
  options.headless = true;
  auto game = escape::monkey::HeadlessGame::startOnOwnData(options, error, false);
  if (!game) return 0;
  error = game->play(road.str(), kRoad);
  return error.empty() ? game->session().runtime().loop.nowMs() / 1000 : 0;
}

void wholeProcess(benchmark::State& state) {
  std::string error;
  const double virtualSeconds = roadSeconds(error);
  if (virtualSeconds <= 0) {
    state.SkipWithError(error.c_str());
    return;
  }
  double floorMs = 0, floorCpuMs = 0, playMs = 0, playCpuMs = 0;
  for (auto _ : state) {
    const Ended floor = runProcess({ESCAPE_BINARY, "--version"});
    const Ended play = runProcess({ESCAPE_BINARY, "--headless", "--script", kRoad});
    if (!floor.error.empty() || !play.error.empty()) {
      state.SkipWithError((floor.error + play.error).c_str());
      return;
    }
    state.SetIterationTime(play.wallMs / 1000);
    floorMs += floor.wallMs;
    floorCpuMs += floor.cpuMs;
    playMs += play.wallMs;
    playCpuMs += play.cpuMs;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["floor ms"] = floorMs / n;
  state.counters["CPU ms"] = playCpuMs / n;
  state.counters["floor CPU ms"] = floorCpuMs / n;
  state.counters["x real time"] = virtualSeconds * 1000 / (playMs / n);
}

}  // namespace

BENCHMARK(wholeProcess)
    ->Name("level 1 whole process")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
