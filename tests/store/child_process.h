#pragma once
// A program run as a child process of a test, talking to it one byte at a time: its standard
// input and output are pipes to this object; its error output can go to a file.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace store_test {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // kills the program if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts the program (argv[0] is its path); false when it could not be started.
  bool start(const std::vector<std::string>& argv, const std::filesystem::path& errorOutput = {});
  // Writes one byte to the program's input.
  bool send(char byte);
  // Reads one byte of its output; true when it is `expected`.
  bool receive(char expected);
  // Reads its output until it closes it.
  std::string readAll();
  // The same, for at most `limit`: nothing when the program has not closed its output by then.
  std::optional<std::string> readAllWithin(std::chrono::milliseconds limit);
  // Closes its input, which tells it to end, and waits for it: its exit status, or -1 when it
  // did not exit by itself.
  int finish();
  // Kills it and waits for it; false when it had already ended by itself.
  bool kill();
  // The most memory the program held at once, in KiB, once it has been waited for.
  long peakResidentKiB() const { return peakResidentKiB_; }

 private:
  int wait();
  pid_t pid_ = -1;
  long peakResidentKiB_ = 0;
  int input_ = -1;
  int output_ = -1;
};

}  // namespace store_test
