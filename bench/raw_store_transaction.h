#pragma once
// The floor a store save is measured against: a raw SQLite transaction that replaces one store's
// rows with texts encoded beforehand, in a table of the store's schema with its settings (WAL,
// synchronous FULL), through one prepared statement with the texts bound in place.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bench {

using Texts = std::vector<std::pair<std::string, std::string>>;  // key, encoded value
using Clock = std::chrono::steady_clock;

inline double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

class RawStoreTransaction {
 public:
  explicit RawStoreTransaction(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return;
    ok_ = exec("PRAGMA journal_mode = WAL") && exec("PRAGMA synchronous = FULL") &&
          exec("CREATE TABLE store_entries (store TEXT NOT NULL, position INTEGER NOT NULL, key TEXT NOT NULL, "
               "value TEXT NOT NULL, PRIMARY KEY (store, position), UNIQUE (store, key)) STRICT, WITHOUT ROWID") &&
          sqlite3_prepare_v2(db_, "INSERT INTO store_entries (store, position, key, value) VALUES ('path1', ?1, ?2, ?3)", -1,
                             &insert_, nullptr) == SQLITE_OK;
  }
  ~RawStoreTransaction() {
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
  }
  RawStoreTransaction(const RawStoreTransaction&) = delete;
  RawStoreTransaction& operator=(const RawStoreTransaction&) = delete;

  bool ok() const { return ok_; }
  const char* error() const { return sqlite3_errmsg(db_); }

  // One transaction: the store's rows replaced by `texts`.
  bool write(const Texts& texts) {
    bool done = exec("BEGIN IMMEDIATE") && exec("DELETE FROM store_entries WHERE store = 'path1'");
    for (size_t i = 0; done && i < texts.size(); ++i) {
      sqlite3_bind_int64(insert_, 1, static_cast<sqlite3_int64>(i));
      sqlite3_bind_text(insert_, 2, texts[i].first.data(), static_cast<int>(texts[i].first.size()), SQLITE_STATIC);
      sqlite3_bind_text(insert_, 3, texts[i].second.data(), static_cast<int>(texts[i].second.size()), SQLITE_STATIC);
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

// Run beside a measured save: the sums of both over the run, and the counters that report them.
struct SideBySide {
  double saves = 0, raws = 0;
  void report(benchmark::State& state, size_t keys) const {
    state.counters["keys"] = static_cast<double>(keys);
    state.counters["raw us"] = raws / static_cast<double>(state.iterations()) * 1e6;
    state.counters["save / raw"] = raws > 0 ? saves / raws : 0;
  }
};

}  // namespace bench
