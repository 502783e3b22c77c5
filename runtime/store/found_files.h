#pragma once
// What lies where the stores' database is to be, looked at before SQLite opens any of it: SQLite
// would wait for ever on a pipe, read a device without end, follow a link wherever it leads, and
// replay into the database whatever journal it finds beside it.
#include <cstdint>
#include <filesystem>
#include <string>

namespace rt::store {

// The most bytes the database file, or a journal beside it, may hold: far more than the saved
// games of every level ever take, and little enough to read into memory.
inline constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

struct FoundFiles {
  // The database file to open: the one named, or the file inside the folder that its symbolic
  // link leads to.
  std::filesystem::path database;
  // Why the stores may use none of it, in plain words ("stores.sqlite is a pipe, not a regular
  // file"); empty when they may.
  std::string refused;
  bool databaseRefused = false;  // `refused` is about the database file, not about a side file
  // Why the database file is not the stores' by its size alone; empty when it is not too large.
  std::string oversized;
  bool journalsHold = false;  // a journal beside the database, which holds bytes, holds something
  bool logAlone = false;      // a log holds saved changes, but the database is missing or empty
};

// Looks at the database file named and its side files without opening any of them.
FoundFiles lookAt(const std::filesystem::path& file);

}  // namespace rt::store
