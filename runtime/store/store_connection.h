#pragma once
// One SQLite connection to the stores' database file, checked before anything is written to it:
// a file that is not the stores' is found out while it is still exactly as it was found.
#include <filesystem>
#include <string>

#include "runtime/store/store_file.h"

namespace rt::store {

enum class Access {
  write,  // to read and write the stores: a new, empty file gets their schema
  read,   // to read them only
  check,  // to see whether the file holds the stores (or nothing yet), replaying its journals
};

// What kept a file from being opened: the file itself (it is then moved aside), or the place
// around it (permissions, a full disk, another program); a file of the second kind is left alone.
enum class Problem { none, unreadable, unusable };

struct Attempt {
  Connection db;
  StoreFile::Statements statements;
  Problem problem = Problem::none;
  int rc = SQLITE_OK;
  std::string words;   // plain words, for a problem of the place
  std::string reason;  // as the database put it
};

Attempt failed(Problem problem, std::string reason, std::string words = {}, int rc = SQLITE_ERROR);

// Opens the file and checks it; when writing, makes the schema of a new file and sets the journal.
Attempt connect(const std::filesystem::path& file, Access access);

// The file read into memory and opened there, read-only, for a file that SQLite cannot open in
// place; only when no saved change waits in a journal beside it, which the copy would miss.
Attempt connectToCopyInMemory(const std::filesystem::path& file);

}  // namespace rt::store
