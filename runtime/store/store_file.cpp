#include "runtime/store/store_file.h"

#include "runtime/core/debug.h"
#include "runtime/store/failure_words.h"
#include "runtime/store/store_limits.h"
#include "runtime/store/value_codec.h"

namespace rt::store {
namespace {

// The column's bytes, as long as the statement stays on this row.
std::string_view columnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return bytes ? std::string_view(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string_view();
}

// Binds the text as a parameter: names and keys are data and never become part of the SQL. The
// text is not copied: it must stay as it is until the statement has run.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Runs a statement that returns no rows and makes it ready for the next run.
int run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_ROW ? SQLITE_MISUSE : rc;
}

}  // namespace

StoreFile::StoreFile(std::filesystem::path file, Connection db, Statements statements, bool writable)
    : file_(std::move(file)), db_(std::move(db)), statements_(std::move(statements)), writable_(writable) {}

std::vector<LoadedRow> StoreFile::load(const std::string& store) {
  std::vector<LoadedRow> record;
  size_t bytes = 0;  // of the keys and texts taken so far
  sqlite3_stmt* select = statements_.select.get();
  bindText(select, 1, store);
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const bool isText = sqlite3_column_type(select, 1) == SQLITE_TEXT;
    const std::string_view key = columnText(select, 0);
    const std::string_view text = columnText(select, 1);
    if (!isText || !isSavedValue(text)) {
      Debug::fault(Fault::Kind::Store, store + ": key " + excerpt(key) + " in " + file_.string() + " holds " + excerpt(text) +
                 (text.size() > kMaxValueBytes ? ", longer than a saved value may be" : ", which is not a saved value") +
                 "; the key is skipped");
      continue;
    }
    if (const auto passed = limitPassed(record.size() + 1, bytes + key.size() + text.size())) {
      // What lies beyond is no record of the game: it is not read, and the next save goes without it.
      Debug::fault(Fault::Kind::Store, store + ": " + file_.string() + " holds more than " + *passed +
                 " for this store; the keys from " + excerpt(key) + " on are not read");
      rc = SQLITE_DONE;
      break;
    }
    bytes += key.size() + text.size();
    record.push_back({std::string(key), std::string(text)});
  }
  if (rc != SQLITE_DONE) {
    Debug::fault(Fault::Kind::Store, store + ": reading " + file_.string() + " failed (" + failureWords(db_.get(), rc, file_) +
               "); the store starts empty");
    record.clear();
  }
  sqlite3_reset(select);
  return record;
}

bool StoreFile::replace(const std::vector<StoreRows>& stores, std::string& failure) {
  sqlite3_stmt* remove = statements_.remove.get();
  sqlite3_stmt* insert = statements_.insert.get();
  int rc = run(statements_.begin.get());
  for (size_t s = 0; rc == SQLITE_DONE && s < stores.size(); ++s) {
    bindText(remove, 1, stores[s].store);
    rc = run(remove);
    const std::vector<Row>& rows = stores[s].rows;
    for (size_t i = 0; rc == SQLITE_DONE && i < rows.size(); ++i) {
      bindText(insert, 1, stores[s].store);
      sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(i));
      bindText(insert, 3, rows[i].key);
      bindText(insert, 4, rows[i].text);
      rc = run(insert);
    }
  }
  if (rc == SQLITE_DONE) rc = run(statements_.commit.get());
  if (rc != SQLITE_DONE) {
    failure = failureWords(db_.get(), rc, file_);
    if (!sqlite3_get_autocommit(db_.get())) run(statements_.rollback.get());
  }
  // Nothing bound may point at the texts once they are gone.
  sqlite3_clear_bindings(insert);
  sqlite3_clear_bindings(remove);
  return rc == SQLITE_DONE;
}

}  // namespace rt::store
