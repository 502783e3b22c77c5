#pragma once
// The files the stores keep in their folder, named in one place: the database, the side files
// SQLite keeps beside it, the copy its journals are checked on, and the folder's lock.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rt::store {

// The side files of a database, named by the database's name and these: its write-ahead log, its
// rollback journal and the log's shared index. They belong with their database wherever it goes.
inline constexpr std::string_view kLogSuffix = "-wal";
inline constexpr std::string_view kRollbackJournalSuffix = "-journal";
inline constexpr std::string_view kLogIndexSuffix = "-shm";
inline constexpr std::array<std::string_view, 3> kSideFileSuffixes = {kLogSuffix, kRollbackJournalSuffix, kLogIndexSuffix};
// The two of them that can hold saved changes (the index is made again from the log).
inline constexpr std::array<std::string_view, 2> kJournalSuffixes = {kLogSuffix, kRollbackJournalSuffix};

// Where the database's journals are replayed on a copy, to see what they make of it, before
// SQLite may replay them into the database itself.
inline constexpr std::string_view kCheckCopyName = "stores-check.sqlite";

inline std::filesystem::path sideFile(const std::filesystem::path& database, std::string_view suffix) {
  return std::filesystem::path(database.string() + std::string(suffix));
}

// The name of every file the stores may make in their folder.
std::vector<std::string> folderFileNames();

}  // namespace rt::store
