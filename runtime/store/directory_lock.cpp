#include "runtime/store/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace rt::store {

DirectoryLock::~DirectoryLock() {
  if (fd_ >= 0) close(fd_);  // closing the file releases the lock
}

DirectoryLock::State DirectoryLock::take(const std::filesystem::path& folder, const char* fileName, int& error) {
  if (fd_ >= 0) return State::held;
  error = 0;
  // Read access is enough to lock; the file is never written. Not inherited by programs the
  // game starts (a browser), which would otherwise hold the lock after the game has ended.
  const std::filesystem::path file = folder / fileName;
  const int fd = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = errno;
    return State::unavailable;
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
