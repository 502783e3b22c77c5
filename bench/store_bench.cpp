// A save into a store as the game makes one (every key of a record set, then one flush: one
// SQLite transaction, synced to disk), timed beside the floor it cannot go below: a raw SQLite
// transaction that writes the same rows, their texts encoded beforehand, in the same loop. The
// records: the 31 keys of level 1, 1,000 and 3,000 keys of the same kinds of values, and the 31
// keys of level 1 with each value grown to about 16 KB of entries of its own kind (flags, take
// rows, arrow targets...). Every save changes every value, so that each one is encoded again, as the
// first save of a level does.
#include <benchmark/benchmark.h>

#include "bench/raw_store_transaction.h"
#include "runtime/store/local_store.h"
#include "runtime/store/value_codec.h"
#include "tests/store/level_one_record.h"
#include "tests/support/temp_dir.h"

namespace {

using store_test::Record;

constexpr size_t kLargeValueBytes = 16 * 1024;

// A value of level 1 grown to about `bytes` of JSON with more entries of its own kind: a table
// that repeats its entries (the rows of a table, the items of a list); a number, a text or an
// empty list grows into a table of flags.
rt::Value grown(const rt::Value& value, size_t bytes) {
  std::vector<rt::Value> kinds;
  if (value.is_array()) {
    for (const rt::Value& entry : value) {
      if (entry != "" && entry != store_test::list()) kinds.push_back(entry);
    }
  }
  if (kinds.empty()) kinds.push_back(0);
  std::vector<rt::Value> rows;
  for (size_t size = 2; size < bytes; size += rows.back().dump().size() + 1) rows.push_back(kinds[rows.size() % kinds.size()]);
  return store_test::table(rows);
}

// The record of one save: `keys` keys named and valued after level 1's (a number after the name
// from the 32nd key on), or level 1's keys with their values grown to 16 KB; each value carries
// the generation.
Record recordOf(int keys, bool large, long generation) {
  static const Record levelOne = store_test::levelOneRecord();
  static const Record levelOneGrown = [] {
    Record out;
    for (const auto& [key, value] : levelOne) out.emplace_back(key, grown(value, kLargeValueBytes));
    return out;
  }();
  const Record& base = large ? levelOneGrown : levelOne;
  Record record;
  record.reserve(keys);
  for (int i = 0; i < keys; ++i) {
    const auto& [key, value] = base[i % base.size()];
    const size_t round = i / base.size();
    record.emplace_back(round == 0 ? key : key + "_" + std::to_string(round), store_test::list({generation, value}));
  }
  return record;
}

void storeSave(benchmark::State& state, int keys, bool large) {
  const escape::testing::TempDir dir("escape-store-bench");
  rt::StoreDatabase db(dir / rt::StoreDatabase::kFileName);
  rt::LocalStore& store = db.store("path1");
  bench::RawStoreTransaction raw(dir / "raw.sqlite");
  if (!raw.ok()) {
    state.SkipWithError(raw.error());
    return;
  }
  bench::SideBySide times;
  long generation = 0;
  for (auto _ : state) {
    Record record = recordOf(keys, large, ++generation);
    bench::Texts texts;
    texts.reserve(record.size());
    for (const auto& [key, value] : record) texts.emplace_back(key, rt::store::encodeValue(value).text);

    const auto t0 = bench::Clock::now();
    for (auto& [key, value] : record) store.set(key, std::move(value));
    const bool saved = store.flush();
    const auto t1 = bench::Clock::now();
    const bool written = raw.write(texts);
    const auto t2 = bench::Clock::now();
    if (!saved || !written) {
      state.SkipWithError(saved ? raw.error() : "the flush failed (see the debug output)");
      break;
    }
    times.saves += bench::seconds(t1 - t0);
    times.raws += bench::seconds(t2 - t1);
    state.SetIterationTime(bench::seconds(t1 - t0));
  }
  times.report(state, static_cast<size_t>(keys));
}

void registerSave(const char* name, int keys, bool large) {
  benchmark::RegisterBenchmark(name, [=](benchmark::State& state) { storeSave(state, keys, large); })
      ->UseManualTime()
      ->Repetitions(5)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
}

const int kRegistered = [] {
  registerSave("store save of 31 keys beside a raw SQLite transaction", 31, false);
  registerSave("store save of 1,000 keys beside a raw SQLite transaction", 1000, false);
  registerSave("store save of 3,000 keys beside a raw SQLite transaction", 3000, false);
  registerSave("store save of 31 values of 16 KB beside a raw SQLite transaction", 31, true);
  return 0;
}();

}  // namespace
