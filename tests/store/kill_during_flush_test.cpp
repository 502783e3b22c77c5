// A kill at any moment, also in the middle of a flush, leaves the store holding one whole
// record: the last one whose flush finished, or the one being flushed if its commit got through.
#include <chrono>
#include <random>
#include <thread>

#include "tests/store/child_process.h"
#include "tests/store/store_test.h"

namespace store_test {
namespace {

constexpr int kKills = 40;
constexpr int kLongestWaitMicroseconds = 20000;

TEST_F(StoreTest, AKillDuringAFlushLeavesOneWholeRecord) {
  long generation = 0;
  {
    rt::StoreDatabase db(dbFile());
    fill(db.store("path1"), stampedRecord(generation));
    ASSERT_TRUE(db.store("path1").flush());
  }
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> wait(0, kLongestWaitMicroseconds);

  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + " of the run with seed " + std::to_string(seed));
    // The helper writes one byte when the store is open, and one after every finished flush.
    ChildProcess loop;
    ASSERT_TRUE(loop.start({STORE_FLUSH_LOOP_HELPER, dbFile().string(), std::to_string(generation + 1)}) && loop.receive('r'))
        << "the helper " << STORE_FLUSH_LOOP_HELPER << " did not start";
    std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
    ASSERT_TRUE(loop.kill()) << "the helper ended before it was killed";
    const long flushes = static_cast<long>(loop.readAll().size());

    rt::StoreDatabase db(dbFile());
    const std::string found = dumped(db.store("path1"));
    const long finished = generation + flushes;
    if (found == dumped(stampedRecord(finished + 1))) {
      generation = finished + 1;
    } else {
      ASSERT_EQ(found, dumped(stampedRecord(finished))) << "after " << flushes << " finished flushes";
      generation = finished;
    }
  }
  EXPECT_TRUE(log_.empty()) << log_.front();
  EXPECT_TRUE(setAsideFiles(dir_).empty());
}

}  // namespace
}  // namespace store_test
