#pragma once
// A command of the shell run as a child of the test, in a process group of its own, with its
// output and error output read through a pipe as they come, as a harness reads a run: the test
// can wait for a line, act (send a signal, change a file) and then see how the run ends.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace escape::testing {

class ChildRun {
 public:
  using Seconds = std::chrono::seconds;

  // Starts `/bin/sh -c command`; a command that cannot be started ends at once with status 127.
  explicit ChildRun(const std::string& command);
  ~ChildRun();
  ChildRun(const ChildRun&) = delete;
  ChildRun& operator=(const ChildRun&) = delete;

  // Reads until a whole line that starts with `start` has come, and returns it; nullopt when
  // the output ends or `within` passes first.
  std::optional<std::string> lineStartingWith(const std::string& start, Seconds within);
  // Reads to the end of the output and waits for the end of the command: its exit status, or
  // 128 and the signal that ended it. A command still running after `within` (when given) is
  // killed with all its group, which shows as 128 + SIGKILL.
  int finish(std::optional<Seconds> within = std::nullopt);
  // Everything it wrote so far.
  const std::string& output() const { return output_; }

 private:
  // Reads what has come within `timeoutMs`; false once the output has ended.
  bool read(int timeoutMs);

  pid_t pid_ = -1;
  int pipe_ = -1;
  std::string output_;
  size_t scanned_ = 0;  // bytes of output_ already looked at for whole lines
  std::optional<int> status_;
};

}  // namespace escape::testing
