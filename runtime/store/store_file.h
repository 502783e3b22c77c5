#pragma once
// One open connection to the SQLite file behind the stores: reading the record of one store, and
// replacing the records of several stores in one transaction.
//
// One table holds every store: a row per key, with the key's place in write order and its
// encoded value. Store names and keys only ever reach SQL as bound parameters.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/store/local_store.h"
#include "runtime/store/sqlite_handles.h"

namespace rt::store {

// One key of a record as it is written: the key and its encoded value.
struct Row {
  std::string_view key;
  std::string_view text;
};

// The whole record of one store, as a write replaces it.
struct StoreRows {
  std::string_view store;
  std::vector<Row> rows;
};

// One key of a record as it is read back: the key and its text, which holds a saved value.
struct LoadedRow {
  std::string key;
  std::string text;
};

class StoreFile {
 public:
  struct Statements {
    Statement select, remove, insert, begin, commit, rollback;
  };

  // `writable`: the connection was opened for writing (else it only reads, and never writes).
  StoreFile(std::filesystem::path file, Connection db, Statements statements, bool writable);

  bool writable() const { return writable_; }

  // The store's record in write order. A row whose value cannot be decoded is reported and
  // skipped; when the file cannot be read the store starts empty (also reported).
  std::vector<LoadedRow> load(const std::string& store);

  // Replaces the rows of every store given by its record, in one transaction. On failure the
  // file is untouched, and the reason is in plain words in `failure`.
  bool replace(const std::vector<StoreRows>& stores, std::string& failure);

 private:
  std::filesystem::path file_;
  Connection db_;  // declared before the statements, so that they are finalized first
  Statements statements_;
  bool writable_;
};

}  // namespace rt::store
