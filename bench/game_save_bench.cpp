// One save of level 1 as the game makes it (SAVE_FUN: the 31-key record encoded, set into its
// store and flushed in one synced transaction), timed beside a raw SQLite transaction that writes
// the same 31 texts into a database of the same schema and settings, in the same run.
#include <benchmark/benchmark.h>

#include "bench/raw_store_transaction.h"
#include "engine/level_engine.h"
#include "runtime/store/value_codec.h"
#include "shell/main_class.h"
#include "tests/monkey/headless_game.h"

namespace {

using escape::monkey::HeadlessGame;

void levelOneSave(benchmark::State& state) {
  // A game under way: level 1's second room, two items picked up.
  std::string error;
  auto game = HeadlessGame::startInLevelOne(
      ESCAPE_SOURCE_DIR "/art",
      "tap StartGameMc/MainGameMc1/Clip1/obj28_0\nwait 600\ntap StartGameMc/MainGameMc1/RightBtn\nframes 2\n"
      "tap StartGameMc/MainGameMc1/Clip2/m5\nframes 2\ntap StartGameMc/MainGameMc1/Clip2/m5/m5_1/obj1_0\nwait 600\n"
      "tap StartGameMc/MainGameMc1/DownBtn\nframes 2\n",
      error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  escape::LevelEngine* level = game->session().game()->liveLevel();
  bench::Texts texts;
  for (const auto& [key, value] : level->encode(level->tables())) texts.emplace_back(key, rt::store::encodeValue(value).text);
  bench::RawStoreTransaction raw(game->session().stores().file().parent_path() / "raw.sqlite");
  if (!raw.ok()) {
    state.SkipWithError(raw.error());
    return;
  }
  bench::SideBySide times;
  for (auto _ : state) {
    const auto t0 = bench::Clock::now();
    level->SAVE_FUN();
    const auto t1 = bench::Clock::now();
    if (!raw.write(texts)) {
      state.SkipWithError(raw.error());
      break;
    }
    const auto t2 = bench::Clock::now();
    times.saves += bench::seconds(t1 - t0);
    times.raws += bench::seconds(t2 - t1);
    state.SetIterationTime(bench::seconds(t1 - t0));
  }
  times.report(state, texts.size());
}

}  // namespace

BENCHMARK(levelOneSave)
    ->Name("level 1 save (SAVE_FUN, 31 keys, flush) beside a raw SQLite transaction")
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
