/*
 * Runs a program on a pseudo-terminal and gathers what it prints until it ends or is killed. The
 * constructor hands the terminal's other side to the child as output and error output, then closes
 * its own copy. Reading goes through one bounded poll-and-read step that splits the bytes into
 * lines; the waiting loops repeat it until a deadline or the output's close. Reaping the child
 * sets the ending text, and from then on its pid gets no signal.
 */
#include "tests/kills/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace escape::kills {
namespace {

// The terminal side for the child, raw so that lines arrive as written (no "\r\n").
int openChildSide(int terminal, std::string& error) {
  // Both calls must succeed before the other side can be opened.
  if (grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
    error = std::string("cannot prepare a pseudo-terminal: ") + std::strerror(errno);
    return -1;
  }
  const char* name = ptsname(terminal);
  // O_NOCTTY keeps this terminal from becoming the test's controlling terminal.
  const int side = name ? open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
  if (side < 0) {
    error = std::string("cannot open the pseudo-terminal's other side: ") + std::strerror(errno);
    return -1;
  }
  termios mode{};
  if (tcgetattr(side, &mode) == 0) {
    cfmakeraw(&mode);
    tcsetattr(side, TCSANOW, &mode);
  }
  return side;
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& argv) {
  terminal_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal_ < 0) {
    error_ = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
    return;
  }
  const int childSide = openChildSide(terminal_, error_);
  if (childSide < 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates do not inherit close-on-exec, so they stay open in the program while the
  // original descriptor closes there.
  posix_spawn_file_actions_adddup2(&actions, childSide, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, childSide, STDERR_FILENO);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(childSide);  // from now on only the child holds it: its end closes the output
  // posix_spawn returns the error number instead of setting errno, and pid_ has no dependable
  // value after a failure.
  if (rc != 0) {
    pid_ = -1;
    error_ = "cannot start " + argv[0] + ": " + std::strerror(rc);
  }
}

GameProcess::~GameProcess() {
  if (pid_ > 0 && ending_.empty()) killNow();
  if (terminal_ >= 0) close(terminal_);
}

void GameProcess::readAvailable(int timeoutMs) {
  if (outputClosed_) return;
  pollfd p{terminal_, POLLIN, 0};
  const int ready = poll(&p, 1, timeoutMs);
  if (ready <= 0) return;
  char bytes[4096];
  const ssize_t n = read(terminal_, bytes, sizeof bytes);
  if (n > 0) {
    output_.append(bytes, static_cast<size_t>(n));
  } else if (n == 0 || errno != EINTR) {
    outputClosed_ = true;  // every writer is gone (the terminal reports EIO then)
  }
  // With "ab\ncd" received, "ab" becomes a line and parsed_ moves to 3; "cd" waits for its
  // newline.
  for (size_t end; (end = output_.find('\n', parsed_)) != std::string::npos; parsed_ = end + 1) {
    lines_.push_back(output_.substr(parsed_, end - parsed_));
  }
}

bool GameProcess::readUntil(Clock::time_point deadline, const std::string& line) {
  // Starting from 0 lets a line that came during an earlier call count too.
  size_t checked = 0;
  while (true) {
    for (; checked < lines_.size(); ++checked) {
      if (!line.empty() && lines_[checked] == line) return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || outputClosed_) return false;
    // The cap of 100 ms also keeps a far deadline within the range of int.
    readAvailable(static_cast<int>(std::min<long long>(left, 100)));
  }
}

void GameProcess::reap(int options) {
  int status = 0;
  pid_t done;
  while ((done = waitpid(pid_, &status, options)) < 0 && errno == EINTR) {
  }
  if (done != pid_) return;
  if (WIFSIGNALED(status)) {
    ending_ = WTERMSIG(status) == SIGKILL ? "killed" : "signal " + std::to_string(WTERMSIG(status));
  } else {
    ending_ = "exit status " + std::to_string(WEXITSTATUS(status));
  }
}

void GameProcess::killNow() {
  if (pid_ <= 0 || !ending_.empty()) return;
  // A child that had already exited but was not yet reaped keeps its own status, so ending_ can
  // become "exit status 0" here.
  kill(pid_, SIGKILL);
  reap(0);
  // What it wrote before it died is still in the terminal; a child of its own could keep the
  // terminal open, so the reading is bounded.
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (!outputClosed_ && Clock::now() < deadline) readAvailable(100);
}

bool GameProcess::waitForExit(Clock::time_point deadline) {
  while (!outputClosed_ && Clock::now() < deadline) readUntil(deadline);
  // If the output is still open at the deadline, WNOHANG returns at once and leaves ending_ empty
  // for a running child.
  reap(outputClosed_ ? 0 : WNOHANG);
  if (!ending_.empty()) return true;
  killNow();
  return false;
}

}  // namespace escape::kills
