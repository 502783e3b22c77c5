#pragma once
// Why the stores' file could not be opened or written, in words a person understands ("the disk
// is full", not the database's "disk I/O error"). Each text fits after "because".
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace rt::store {

// For a failed SQLite call on the file: `rc` is its (extended) result code.
std::string failureWords(sqlite3* db, int rc, const std::filesystem::path& file);
// For a failed system call on the file or its folder: `error` is its errno.
std::string systemFailureWords(int error, const std::filesystem::path& file);
// For a file of the stores that is something else: "stores.lock is a pipe, not a regular file".
std::string notRegularWords(const std::string& name, const std::string& kind);

}  // namespace rt::store
