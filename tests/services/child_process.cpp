/*
 * Forks a child either to run a function, whose text comes back through a pipe, or to run a
 * program, of which only the exit status comes back. Both share a wait that resumes after a
 * signal.
 */
#include "child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace rt::testing {
namespace {
bool waitFor(pid_t pid, int& status) {
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}
}  // namespace

ChildResult runInChild(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return {false, "pipe failed"};
  const pid_t pid = fork();
  if (pid < 0) return {false, "fork failed"};
  if (pid == 0) {
    close(fds[0]);
    const std::string report = body();
    size_t done = 0;
    while (done < report.size()) {
      const ssize_t n = write(fds[1], report.data() + done, report.size() - done);
      if (n <= 0) _exit(2);
      done += static_cast<size_t>(n);
    }
    // _exit skips the exit handlers and stdio buffers copied from the test process, which would
    // otherwise run or be flushed twice.
    _exit(0);
  }
  // While the parent holds a write end open, read would not report the end of the text.
  close(fds[1]);
  ChildResult result;
  char buffer[4096];
  ssize_t n;
  // Read to the end before waiting: a child whose report overfills the pipe blocks until someone
  // reads.
  while ((n = read(fds[0], buffer, sizeof buffer)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    result.report.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  result.exitedCleanly = waitFor(pid, status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

int runProgram(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execvp(args[0], args.data());
    // Reached only when execvp fails; the parent turns 127 into -1.
    _exit(127);
  }
  int status = 0;
  if (!waitFor(pid, status) || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
}

}  // namespace rt::testing
