// Holds the stores' file or folder from another process, as another program or another copy of
// the game would, until its input is closed. It writes "r" to its output once it holds them.
//
// Usage: escape_store_holder <database file> copy <first generation>
//          opens the stores as the game does (taking the folder's lock); each "s" read from its
//          input flushes the next level record into "path1" (the generation in every value)
//          and is answered "f" when it was written, "x" when not
//        escape_store_holder <database file> write
//          another program in the middle of a write: a transaction with a row written, open
//        escape_store_holder <database file> exclusive
//          another program that keeps the file to itself, reading included
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/store/level_one_record.h"

namespace {

bool say(char byte) { return write(STDOUT_FILENO, &byte, 1) == 1; }

bool heard(char& byte) { return read(STDIN_FILENO, &byte, 1) == 1; }

int holdAsCopy(const char* file, long generation) {
  rt::StoreDatabase db(file);
  rt::LocalStore& store = db.store("path1");
  if (!say('r')) return 3;
  for (char command; heard(command);) {
    if (command != 's') return 2;
    store_test::fill(store, store_test::stampedRecord(generation++));
    if (!say(store.flush() ? 'f' : 'x')) return 3;
  }
  return 0;
}

int holdInTransaction(const char* file, bool exclusive) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file, &db) != SQLITE_OK) return 4;
  const std::string sql = std::string(exclusive ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;" : "BEGIN IMMEDIATE;") +
                          "INSERT INTO store_entries VALUES ('holder', 0, 'k', '0');";
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "holding %s failed: %s\n", file, sqlite3_errmsg(db));
    return 4;
  }
  if (!say('r')) return 3;
  for (char ignored; heard(ignored);) {
  }
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string how = argc >= 3 ? argv[2] : "";
  if (how == "copy" && argc == 4) return holdAsCopy(argv[1], std::strtol(argv[3], nullptr, 10));
  if ((how == "write" || how == "exclusive") && argc == 3) return holdInTransaction(argv[1], how == "exclusive");
  std::fprintf(stderr, "usage: %s <database file> copy <first generation> | write | exclusive\n", argv[0]);
  return 2;
}
