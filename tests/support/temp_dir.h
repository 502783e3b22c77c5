#pragma once
// A folder of a test's own in the temporary directory: made empty under a name no other test or
// run can have, and removed with everything in it when the object goes, also when the test
// fails. The temporary directory is TMPDIR's (CTest points it at the run's own, see
// tests/CMakeLists.txt).
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace escape::testing {

class TempDir {
 public:
  // The folder's name starts with `prefix`; throws std::runtime_error, naming the folder, when
  // it cannot be made.
  explicit TempDir(const std::string& prefix = "escape-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
      throw std::runtime_error("cannot make a temporary folder " + pattern + ": " + std::strerror(errno));
    }
    path_ = pattern;
  }
  ~TempDir() { remove(); }
  TempDir(TempDir&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  TempDir& operator=(TempDir&& other) noexcept {
    if (this != &other) {
      remove();
      path_ = std::exchange(other.path_, {});
    }
    return *this;
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  void remove() {
    if (path_.empty()) return;
    std::error_code ignored;  // a destructor cannot report; the run's leftover check names what stays
    std::filesystem::remove_all(path_, ignored);
    path_.clear();
  }

  std::filesystem::path path_;
};

}  // namespace escape::testing
