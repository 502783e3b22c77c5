/*
 * Runs a program with its standard input and output joined to this object by two pipes, and
 * collects its exit status and peak memory. A successful start comes first; then bytes are
 * exchanged, and finish or kill reaps the program through wait, which resets pid_ so that the
 * destructor kills only a program not yet waited for. Output larger than the pipe holds must be
 * read before finish, or the program blocks writing while finish waits for it.
 */
#include "tests/store/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace store_test {

ChildProcess::~ChildProcess() {
  if (pid_ > 0) kill();
  if (input_ >= 0) close(input_);
  if (output_ >= 0) close(output_);
}

bool ChildProcess::start(const std::vector<std::string>& argv, const std::filesystem::path& errorOutput) {
  int toChild[2], fromChild[2];
  // Close-on-exec keeps the parent's ends out of the program, which would otherwise hold its own
  // input open and never see it end; the dup2 copies below lose the flag.
  if (pipe2(toChild, O_CLOEXEC) != 0) return false;
  if (pipe2(fromChild, O_CLOEXEC) != 0) {
    close(toChild[0]);
    close(toChild[1]);
    return false;
  }
  input_ = toChild[1];
  output_ = fromChild[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  if (!errorOutput.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  std::vector<std::string> words = argv;
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  const int rc = posix_spawn(&pid_, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With these copies left open, reading the output would never reach its end.
  close(toChild[0]);
  close(fromChild[1]);
  if (rc != 0) pid_ = -1;
  return rc == 0;
}

bool ChildProcess::send(char byte) { return write(input_, &byte, 1) == 1; }

bool ChildProcess::receive(char expected) {
  char byte = 0;
  return read(output_, &byte, 1) == 1 && byte == expected;
}

std::string ChildProcess::readAll() {
  std::string out;
  char bytes[4096];
  for (ssize_t n; (n = read(output_, bytes, sizeof bytes)) > 0;) out.append(bytes, static_cast<size_t>(n));
  return out;
}

std::optional<std::string> ChildProcess::readAllWithin(std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + limit;
  std::string out;
  char bytes[4096];
  while (true) {
    // Recomputed each round, so output arriving in pieces cannot extend the limit; less than a
    // millisecond left rounds to 0 and counts as expired.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd ready{output_, POLLIN, 0};
    const int rc = poll(&ready, 1, static_cast<int>(left.count()));
    if (rc < 0 && errno == EINTR) continue;
    if (rc <= 0) return std::nullopt;
    const ssize_t n = read(output_, bytes, sizeof bytes);
    if (n <= 0) return out;
    out.append(bytes, static_cast<size_t>(n));
  }
}

int ChildProcess::finish() {
  close(input_);
  input_ = -1;
  const int status = wait();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildProcess::kill() {
  ::kill(pid_, SIGKILL);
  const int status = wait();
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int ChildProcess::wait() {
  int status = 0;
  rusage usage{};
  wait4(pid_, &status, 0, &usage);
  peakResidentKiB_ = usage.ru_maxrss;
  pid_ = -1;
  return status;
}

}  // namespace store_test
