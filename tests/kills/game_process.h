#pragma once
// The program escape as a child process of a test, its output and error output read through a
// pseudo-terminal: there the player's lines are written one by one as it prints them, so the
// test knows how far the game got when it kills it.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace escape::kills {

class GameProcess {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts the program with these arguments; `error()` says what failed when it could not.
  explicit GameProcess(const std::vector<std::string>& argv);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return pid_ > 0; }
  const std::string& error() const { return error_; }

  // Reads output until the deadline, until a whole line equal to `line` has come (when one is
  // given), or until the program ends. True when that line came.
  bool readUntil(Clock::time_point deadline, const std::string& line = {});
  // Kills the program at once and reads what it wrote before it died.
  void killNow();
  // Waits for the program to end by itself, reading its output. False if it was still running
  // at the deadline (it is then killed).
  bool waitForExit(Clock::time_point deadline);

  // Whole lines written so far; a line cut short by the kill is not among them.
  const std::vector<std::string>& lines() const { return lines_; }
  const std::string& output() const { return output_; }
  // How the program ended: "killed", "exit status N" or "signal N".
  const std::string& ending() const { return ending_; }

 private:
  void readAvailable(int timeoutMs);
  void reap(int options);

  pid_t pid_ = -1;
  int terminal_ = -1;  // the pseudo-terminal's controlling side
  bool outputClosed_ = false;
  std::string output_;
  size_t parsed_ = 0;  // bytes of output_ already split into lines_
  std::vector<std::string> lines_;
  std::string ending_;
  std::string error_;
};

}  // namespace escape::kills
