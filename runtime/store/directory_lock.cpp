#include "runtime/store/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/core/file_read.h"

namespace rt::store {

DirectoryLock::~DirectoryLock() {
  if (fd_ >= 0) close(fd_);  // closing the file releases the lock
}

DirectoryLock::State DirectoryLock::take(const std::filesystem::path& folder, const char* fileName, int& error,
                                         std::string& kind) {
  if (fd_ >= 0) return State::held;
  error = 0;
  // Read access is enough to lock; the file is never written. Not inherited by programs the
  // game starts (a browser), which would otherwise hold the lock after the game has ended. A
  // link is not followed, and a pipe in its place opened without waiting for a writer.
  const std::filesystem::path file = folder / fileName;
  const int fd = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  struct stat seen {};
  if (fd < 0) {
    error = errno;
    if (::lstat(file.c_str(), &seen) != 0 || S_ISREG(seen.st_mode)) return State::unavailable;
    kind = fileKind(seen.st_mode);
    return State::notAFile;
  }
  if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode)) {
    kind = fileKind(seen.st_mode);
    close(fd);
    return State::notAFile;
  }
  int rc;
  while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    error = errno;
    close(fd);
    return error == EWOULDBLOCK ? State::heldByOther : State::unavailable;
  }
  fd_ = fd;
  return State::held;
}

}  // namespace rt::store
