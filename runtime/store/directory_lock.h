#pragma once
// An advisory lock on a folder, held for as long as the object lives: a lock file in the folder,
// locked exclusively. Two programs that both take it before writing the folder's stores never
// write them at the same time; the second learns that the first is there.
#include <filesystem>
#include <string>

namespace rt::store {

class DirectoryLock {
 public:
  enum class State {
    held,         // this object holds the lock
    heldByOther,  // another open lock file holds it (another process, or another object)
    unavailable,  // the lock file cannot be made or opened (a read-only folder, say)
    notAFile,     // the lock file's name is taken by something else: a link, a pipe, a folder...
  };

  DirectoryLock() = default;
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // Takes the lock on the folder through the lock file of that name in it, unless it is held
  // already; never waits. `error` is the system's error when the state is `unavailable`; `kind`
  // what the name is taken by when it is `notAFile` ("a pipe").
  State take(const std::filesystem::path& folder, const char* fileName, int& error, std::string& kind);
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace rt::store
