// One save of level 1 as the game makes it (SAVE_FUN: the 31-key record encoded, set into its
// store and flushed in one synced transaction), timed beside a raw SQLite transaction that writes
// the same 31 texts into a database of the same schema and settings, in the same run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>

#include "engine/level_engine.h"
#include "runtime/store/value_codec.h"
#include "shell/main_class.h"
#include "tests/monkey/headless_game.h"

namespace {

using escape::monkey::HeadlessGame;
using Clock = std::chrono::steady_clock;

// The store's table and settings, written to directly.
class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return;
    ok_ = exec("PRAGMA journal_mode = WAL") && exec("PRAGMA synchronous = FULL") &&
          exec("CREATE TABLE store_entries (store TEXT NOT NULL, position INTEGER NOT NULL, key TEXT NOT NULL, "
               "value TEXT NOT NULL, PRIMARY KEY (store, position), UNIQUE (store, key)) STRICT, WITHOUT ROWID") &&
          sqlite3_prepare_v2(db_, "INSERT INTO store_entries (store, position, key, value) VALUES ('path1', ?1, ?2, ?3)", -1,
                             &insert_, nullptr) == SQLITE_OK;
  }
  ~RawDatabase() {
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
  }
  bool ok() const { return ok_; }
  const char* error() const { return sqlite3_errmsg(db_); }

  // One transaction: the store's record replaced by `record`.
  bool write(const std::vector<std::pair<std::string, std::string>>& record) {
    bool done = exec("BEGIN IMMEDIATE") && exec("DELETE FROM store_entries WHERE store = 'path1'");
    for (size_t i = 0; done && i < record.size(); ++i) {
      sqlite3_bind_int64(insert_, 1, static_cast<sqlite3_int64>(i));
      sqlite3_bind_text(insert_, 2, record[i].first.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(insert_, 3, record[i].second.c_str(), -1, SQLITE_STATIC);
      done = sqlite3_step(insert_) == SQLITE_DONE;
      sqlite3_reset(insert_);
    }
    return done && exec("COMMIT");
  }

 private:
  bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  bool ok_ = false;
};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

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
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& [key, value] : level->encode(level->tables())) texts.emplace_back(key, rt::store::encodeValue(value).text);
  RawDatabase raw(game->session().stores().file().parent_path() / "raw.sqlite");
  if (!raw.ok()) {
    state.SkipWithError(raw.error());
    return;
  }
  double saves = 0, raws = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    level->SAVE_FUN();
    const auto t1 = Clock::now();
    if (!raw.write(texts)) {
      state.SkipWithError(raw.error());
      break;
    }
    const auto t2 = Clock::now();
    saves += seconds(t1 - t0);
    raws += seconds(t2 - t1);
    state.SetIterationTime(seconds(t1 - t0));
  }
  state.counters["keys"] = static_cast<double>(texts.size());
  state.counters["raw us"] = raws / static_cast<double>(state.iterations()) * 1e6;
  state.counters["save / raw"] = raws > 0 ? saves / raws : 0;
}

}  // namespace

BENCHMARK(levelOneSave)
    ->Name("level 1 save (SAVE_FUN, 31 keys, flush) beside a raw SQLite transaction")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
