// A kill at any moment, also in the middle of a flush, leaves the store holding one whole
// record: the last one whose flush finished, or the one being flushed if its commit got through.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/store/store_test.h"

extern char** environ;

namespace store_test {
namespace {

constexpr int kKills = 40;
constexpr int kLongestWaitMicroseconds = 20000;

// The helper program flushing records in a child process, read through a pipe on its output.
class FlushLoop {
 public:
  ~FlushLoop() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
  }

  // Starts the helper on the file, its first record carrying that generation; true once the
  // helper has the store open.
  bool start(const fs::path& file, long firstGeneration) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    output_ = pipeEnds[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::string program = STORE_FLUSH_LOOP_HELPER;
    std::string path = file.string();
    std::string generation = std::to_string(firstGeneration);
    char* argv[] = {program.data(), path.data(), generation.data(), nullptr};
    const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (rc != 0) {
      pid_ = -1;
      return false;
    }
    char ready = 0;
    return read(output_, &ready, 1) == 1 && ready == 'r';
  }

  // Kills the helper and returns how many flushes it finished, or -1 when it had already ended
  // by itself (a failed flush).
  long killAndCountFlushes() {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    long flushes = 0;
    char bytes[4096];
    for (ssize_t n; (n = read(output_, bytes, sizeof bytes)) > 0;) flushes += n;
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return killed ? flushes : -1;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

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
    FlushLoop loop;
    ASSERT_TRUE(loop.start(dbFile(), generation + 1)) << "the helper " << STORE_FLUSH_LOOP_HELPER << " did not start";
    std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
    const long flushes = loop.killAndCountFlushes();
    ASSERT_GE(flushes, 0) << "the helper ended before it was killed";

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
