/*
 * Runs a shell command with both its outputs joined in one pipe, and gathers what it writes in a
 * single string. The constructor spawns it; waiting for a line and finishing both pull bytes
 * through the same read step, which closes the pipe at the end of output. That closed pipe tells
 * finish that no kill is needed. The exit status is stored once, so the child is reaped a single
 * time.
 */
#include "tests/app/child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace escape::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Capped at 100 ms so that the loops look at their deadline often, and never negative, which poll
// would take as waiting without end: 2 s left gives 100, a passed deadline 0.
int milliseconds(Clock::duration d) {
  return static_cast<int>(std::clamp<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count(), 0, 100));
}

}  // namespace

ChildRun::ChildRun(const std::string& command) {
  int ends[2];
  // Close-on-exec keeps both pipe ends out of started programs; only the copies made by dup2 stay
  // open. A stray write end would keep the output from ever ending.
  if (pipe2(ends, O_CLOEXEC) != 0) {
    status_ = 127;
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 means a new group numbered like the child, which is what lets finish signal -pid_.
  posix_spawnattr_setpgroup(&attributes, 0);
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  const int rc = posix_spawn(&pid_, argv[0], &actions, &attributes, const_cast<char**>(argv), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);  // from now on only the child holds it: its end ends the output
  pipe_ = ends[0];
  if (rc != 0) {
    pid_ = -1;
    status_ = 127;
  }
}

ChildRun::~ChildRun() {
  if (!status_) finish(Seconds(0));
  if (pipe_ >= 0) close(pipe_);
}

bool ChildRun::read(int timeoutMs) {
  if (pipe_ < 0) return false;
  pollfd p{pipe_, POLLIN, 0};
  // True only means the output has not ended: a timeout or an interrupted poll also lands here.
  if (poll(&p, 1, timeoutMs) <= 0) return true;
  char bytes[4096];
  const ssize_t n = ::read(pipe_, bytes, sizeof bytes);
  if (n > 0) {
    output_.append(bytes, static_cast<size_t>(n));
    return true;
  }
  if (n < 0 && errno == EINTR) return true;
  close(pipe_);
  pipe_ = -1;
  return false;
}

std::optional<std::string> ChildRun::lineStartingWith(const std::string& start, Seconds within) {
  const auto deadline = Clock::now() + within;
  for (;;) {
    // Lines passed over are not looked at again. With "pid 42\nsaved\n", asking for "pid " moves
    // scanned_ to 7, and the next search starts at "saved". An unfinished line waits for its
    // newline.
    for (size_t end; (end = output_.find('\n', scanned_)) != std::string::npos; scanned_ = end + 1) {
      if (output_.compare(scanned_, start.size(), start) == 0) {
        std::string line = output_.substr(scanned_, end - scanned_);
        scanned_ = end + 1;
        return line;
      }
    }
    if (Clock::now() >= deadline || !read(milliseconds(deadline - Clock::now()))) return std::nullopt;
  }
}

int ChildRun::finish(std::optional<Seconds> within) {
  if (status_) return *status_;
  const auto deadline = within ? Clock::now() + *within : Clock::time_point::max();
  while (Clock::now() < deadline && read(within ? milliseconds(deadline - Clock::now()) : 100)) {
  }
  if (pipe_ >= 0) kill(-pid_, SIGKILL);  // still writing at the deadline: the whole group goes
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // What a killed group wrote before it went (bounded: a process that left the group could
  // hold the pipe open).
  for (const auto end = Clock::now() + Seconds(5); Clock::now() < end && read(100);) {
  }
  status_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  return *status_;
}

}  // namespace escape::testing
