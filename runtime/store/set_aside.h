#pragma once
// Moving an unreadable database out of the way without losing it.
#include <filesystem>
#include <string>

namespace rt::store {

struct SetAside {
  std::filesystem::path movedTo;  // empty when the move failed
  std::string error;              // why it failed
};

// Renames the file, and the journal files SQLite keeps beside it, to a free name next to it:
// "<file>.unreadable-<UTC date>-<time>", with "-2", "-3"... added when that name is taken.
// Nothing is deleted or overwritten.
SetAside setAside(const std::filesystem::path& file);

}  // namespace rt::store
