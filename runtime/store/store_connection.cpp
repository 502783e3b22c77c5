#include "runtime/store/store_connection.h"

#include <algorithm>

#include "runtime/core/file_read.h"
#include "runtime/core/printable.h"
#include "runtime/store/failure_words.h"
#include "runtime/store/found_files.h"
#include "runtime/store/store_files.h"

namespace rt::store {

namespace fs = std::filesystem;

Attempt failed(Problem problem, std::string reason, std::string words, int rc) {
  Attempt attempt;
  attempt.problem = problem;
  attempt.rc = rc;
  attempt.reason = std::move(reason);
  attempt.words = std::move(words);
  return attempt;
}

namespace {

constexpr int kSchemaVersion = 1;  // also written by kCreateSchema
// Another program writing the same file holds its lock only for one flush.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateSchema = R"sql(
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS store_entries (
    store TEXT NOT NULL,
    position INTEGER NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (store, position),
    UNIQUE (store, key)
  ) STRICT, WITHOUT ROWID;
  PRAGMA user_version = 1;  -- kSchemaVersion
  COMMIT;
)sql";

constexpr const char* kSelect = "SELECT key, value FROM store_entries WHERE store = ?1 ORDER BY position";
constexpr const char* kDelete = "DELETE FROM store_entries WHERE store = ?1";
constexpr const char* kInsert = "INSERT INTO store_entries (store, position, key, value) VALUES (?1, ?2, ?3, ?4)";

bool holdsBytes(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  return !ec && size > 0;
}

Attempt failedWith(sqlite3* db, int rc, const fs::path& file) {
  const int primary = rc & 0xff;
  const Problem problem = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Problem::unreadable : Problem::unusable;
  return failed(problem, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), failureWords(db, rc, file), rc);
}

// A check's report as one line: its rows and the lines within them joined by "; ".
std::string oneLine(std::string text) {
  for (size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "; ");
  return printable(text);
}

// The first column of the first row of a statement without parameters.
int queryFirst(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const Statement statement(raw);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    out = text ? text : "";
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int prepare(sqlite3* db, const char* sql, Statement& out) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return rc;
}

int prepareAll(sqlite3* db, StoreFile::Statements& s) {
  const std::pair<Statement*, const char*> all[] = {
      {&s.select, kSelect},         {&s.remove, kDelete}, {&s.insert, kInsert},
      {&s.begin, "BEGIN IMMEDIATE"}, {&s.commit, "COMMIT"}, {&s.rollback, "ROLLBACK"},
  };
  for (const auto& [statement, sql] : all) {
    if (const int rc = prepare(db, sql, *statement); rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// Makes the schema in a new, empty file (when writing); a file that holds anything else is not
// ours. `empty`: the file holds nothing yet.
Attempt ensureSchema(sqlite3* db, Access access, const fs::path& file, bool& empty) {
  std::string version;
  std::string objects;
  int rc = queryFirst(db, "PRAGMA user_version", version);
  if (rc == SQLITE_OK) rc = queryFirst(db, "SELECT count(*) FROM sqlite_schema", objects);
  if (rc != SQLITE_OK) return failedWith(db, rc, file);
  empty = version == "0" && objects == "0";
  if (empty) {
    if (access == Access::check) return {};
    if (access == Access::read) return failed(Problem::unusable, "it holds no stores yet", "the file holds nothing yet");
    rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      Attempt attempt = failedWith(db, rc, file);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return attempt;
    }
  } else if (version != std::to_string(kSchemaVersion)) {
    return failed(Problem::unreadable, "it holds other data (schema version " + version + ", expected " +
                                           std::to_string(kSchemaVersion) + ")");
  }
  return {};
}

// The connection's settings for a file that is outside input: its schema may run no functions
// with side effects for us, and nothing may write to the schema behind SQLite's back.
void configure(sqlite3* db) {
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

// Checks an open connection's file and prepares the statements; when writing, makes the schema
// of a new file and sets the journal. A check goes no further than the schema.
Attempt verify(Connection db, Access access, const fs::path& file) {
  sqlite3* raw = db.get();
  // The file is checked before anything is written to it: one that is not the stores' must be
  // moved aside exactly as it was found. A copy whose journals were replayed into it is checked
  // through and through: a page a stray journal put in may spoil only an index.
  std::string check;
  int rc = queryFirst(raw, access == Access::check ? "PRAGMA integrity_check" : "PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return failedWith(raw, rc, file);
  if (check != "ok") return failed(Problem::unreadable, "it is damaged: " + oneLine(check));
  bool empty = false;
  Attempt attempt = ensureSchema(raw, access, file, empty);
  if (attempt.problem != Problem::none || (empty && access == Access::check)) return attempt;
  rc = prepareAll(raw, attempt.statements);
  if ((rc & 0xff) == SQLITE_ERROR) {
    return failed(Problem::unreadable, std::string("its tables are not those of the stores (") + sqlite3_errmsg(raw) + ")");
  }
  if (rc != SQLITE_OK) return failedWith(raw, rc, file);

  if (access == Access::write) {
    // Write-ahead log with a full sync on every commit: a kill or power loss during a flush keeps
    // the previous record, and a finished flush survives both. Where the log is not supported
    // SQLite stays on its rollback journal, which keeps the same guarantee.
    std::string mode;
    rc = queryFirst(raw, "PRAGMA journal_mode = WAL", mode);
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failedWith(raw, rc, file);
  }
  attempt.db = std::move(db);
  return attempt;
}

}  // namespace

Attempt connect(const fs::path& file, Access access) {
  sqlite3* raw = nullptr;
  const int flags = access == Access::write  ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                    : access == Access::read ? SQLITE_OPEN_READONLY
                                             : SQLITE_OPEN_READWRITE;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  Connection db(raw);
  if (rc != SQLITE_OK) return failedWith(raw, rc, file);
  configure(raw);
  // SQLite opens a file it may not write for reading only, without saying so.
  if (access == Access::write && sqlite3_db_readonly(raw, "main") == 1) {
    return failed(Problem::unusable, "the file is read-only", failureWords(raw, SQLITE_READONLY, file), SQLITE_READONLY);
  }
  return verify(std::move(db), access, file);
}

// For a file that SQLite cannot open in place: a folder where it may make no journal, a full
// disk, a path longer than SQLite takes. The file is read like any other the game is given:
// only a regular file, without waiting, and no more than the stores ever hold.
Attempt connectToCopyInMemory(const fs::path& file) {
  for (std::string_view suffix : kJournalSuffixes) {
    if (holdsBytes(sideFile(file, suffix))) return failed(Problem::unusable, "saved changes wait in its journal");
  }
  const FileRead read = readRegularFile(file, kMaxFileBytes);
  if (!read.text) return failed(Problem::unusable, read.error);
  const std::string& bytes = *read.text;
  if (bytes.empty()) return failed(Problem::unusable, "it is empty");

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
  Connection db(raw);
  if (rc != SQLITE_OK) return failedWith(raw, rc, file);
  configure(raw);
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  if (!copy) return failed(Problem::unusable, "out of memory");
  std::copy(bytes.begin(), bytes.end(), copy);
  // A copy in memory has no write-ahead log: its header must say so, or SQLite looks for one.
  constexpr size_t kWriteVersion = 18, kReadVersion = 19;
  if (bytes.size() > kReadVersion && copy[kWriteVersion] == 2 && copy[kReadVersion] == 2) {
    copy[kWriteVersion] = copy[kReadVersion] = 1;
  }
  rc = sqlite3_deserialize(raw, "main", copy, static_cast<sqlite3_int64>(bytes.size()), static_cast<sqlite3_int64>(bytes.size()),
                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
  if (rc != SQLITE_OK) return failedWith(raw, rc, file);
  return verify(std::move(db), Access::read, file);
}

}  // namespace rt::store
