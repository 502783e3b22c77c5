#pragma once
// While it lives, this thread opens files as an ordinary user would: a process running as root
// (which may read and write anything, as tests under CI do) takes the file-system identity of the
// user nobody; any other runs as it is. For tests of what a file's permissions refuse.
#include <fcntl.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>

namespace escape::testing {

class AsOrdinaryUser {
 public:
  AsOrdinaryUser() {
    if (geteuid() != 0) return;
    setfsgid(kNobody);
    setfsuid(kNobody);
    switched_ = true;
  }
  ~AsOrdinaryUser() {
    if (!switched_) return;
    setfsuid(0);
    setfsgid(0);
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool switched_ = false;
};

// Whether this thread may go into the folder, as its file-system identity sees it: an ordinary
// user cannot reach a folder below one that is closed to others.
inline bool mayEnter(const std::filesystem::path& folder) {
  return faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) == 0;
}

}  // namespace escape::testing
