#pragma once
// The files of a data folder held in memory: the saved games as they stood when the app
// started, for a replay of what followed to start on.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace escape::monkey {

class SavedGames {
 public:
  // Every file of `folder`; none when there is no such folder. Nullopt, with `error` naming
  // the file, when one cannot be read or the folder holds something that is not a file.
  static std::optional<SavedGames> read(const std::filesystem::path& folder, std::string& error);

  // Writes the files into `folder`, made when it is not there. A folder that is there already
  // is replaced only when it holds nothing but files of a data folder (an earlier replay's):
  // false, with `error` saying why, otherwise or when a file cannot be written.
  bool writeTo(const std::filesystem::path& folder, std::string& error) const;

  bool empty() const { return files_.empty(); }
  const std::vector<std::pair<std::string, std::string>>& files() const { return files_; }  // name, bytes

 private:
  std::vector<std::pair<std::string, std::string>> files_;
};

}  // namespace escape::monkey
