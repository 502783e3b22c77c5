#pragma once
// The SQLite file behind the stores: opening it (an unreadable file is moved aside and a fresh
// one made), and reading, replacing and deleting the record of one store in it.
//
// One table holds every store: a row per key, with the key's place in write order and its
// encoded value. Store names and keys only ever reach SQL as bound parameters.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/store/local_store.h"
#include "runtime/store/sqlite_handles.h"

namespace rt::store {

using Record = std::vector<std::pair<std::string, Value>>;

class StoreFile {
 public:
  struct Statements {
    Statement select, remove, insert, begin, commit, rollback;
  };

  // The open file, or nullptr when no file can be used (the stores then live in memory only).
  // Every problem on the way is reported once in the debug output.
  static std::unique_ptr<StoreFile> open(const std::filesystem::path& file);

  StoreFile(std::filesystem::path file, Connection db, Statements statements);

  // The store's record in write order. A row whose value cannot be decoded is reported and
  // skipped; when the file cannot be read the store starts empty (also reported).
  Record load(const std::string& store);
  // Replaces the store's rows with the record in one transaction. False (and reported) when
  // the database refused; the previous rows are then untouched.
  bool replace(const std::string& store, const Record& record);
  // Deletes the store's rows. False (and reported) when the database refused.
  bool erase(const std::string& store);

 private:
  void reportFailure(const std::string& store, const char* doing, const char* consequence);

  std::filesystem::path file_;
  Connection db_;  // declared before the statements, so that they are finalized first
  Statements statements_;
};

}  // namespace rt::store
