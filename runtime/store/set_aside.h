#pragma once
// Moving an unreadable database, or journals that are not its own, out of the way without losing
// them.
#include <filesystem>
#include <string>
#include <vector>

namespace rt::store {

struct SetAside {
  std::filesystem::path movedTo;             // the database's new name; empty when the move failed
  std::vector<std::filesystem::path> moved;  // the new name of every file moved
  std::string error;                         // why it failed
};

enum class Moving {
  everything,      // the database and its side files
  sideFilesOnly,   // its side files: its journals and the log's index
};

// Renames the file and the side files SQLite keeps beside it, or only those, to a free name next
// to it: "<file>.unreadable-<UTC date>-<time>", with "-2", "-3"... added when that name is taken,
// and each side file's suffix after it. Nothing is deleted or overwritten.
SetAside setAside(const std::filesystem::path& file, Moving moving = Moving::everything);

}  // namespace rt::store
