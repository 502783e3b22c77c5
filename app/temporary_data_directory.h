#pragma once
// A data directory of the run's own, made at its start and removed with all it holds at its end,
// so that a headless run never writes over the player's saved games. It goes also when the run
// is interrupted (Ctrl-C, a kill, the terminal closed).
#include <filesystem>
#include <string>

namespace escape::app {

class TemporaryDataDirectory {
 public:
  TemporaryDataDirectory() = default;
  TemporaryDataDirectory(const TemporaryDataDirectory&) = delete;
  TemporaryDataDirectory& operator=(const TemporaryDataDirectory&) = delete;
  ~TemporaryDataDirectory();

  // Makes the directory under the system's temporary directory; false with `error` set when it
  // cannot. At most one exists at a time.
  bool make(std::string& error);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace escape::app
