// Saving a level as the game does when the player goes home or the app goes to the background:
// the 31 keys of a level-1-shaped record set into its store, then one flush, on a database in a
// temporary directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "runtime/store/local_store.h"
#include "tests/store/level_one_record.h"

namespace {

namespace fs = std::filesystem;

void levelSaveWithFlush(benchmark::State& state) {
  std::string dir = (fs::temp_directory_path() / "escape-store-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("cannot make a temporary directory");
    return;
  }
  {
    rt::StoreDatabase db(fs::path(dir) / rt::StoreDatabase::kFileName);
    rt::LocalStore& store = db.store("path1");
    const store_test::Record record = store_test::levelOneRecord();
    for (auto _ : state) {
      store_test::fill(store, record);
      if (!store.flush()) {
        state.SkipWithError("the flush failed (see the debug output)");
        break;
      }
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace

BENCHMARK(levelSaveWithFlush)->Name("one 31-key store save with flush")->Unit(benchmark::kMicrosecond);
