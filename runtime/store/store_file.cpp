#include "runtime/store/store_file.h"

#include <system_error>

#include "runtime/core/debug.h"
#include "runtime/store/set_aside.h"
#include "runtime/store/value_codec.h"

namespace rt::store {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;  // also written by kCreateSchema
// Another copy of the game writing the same file holds its lock only for one flush.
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

// What kept a file from being opened: the file itself (it is then moved aside), or the place
// around it (permissions, a full disk, another process); a file of the second kind is left alone.
enum class Problem { none, unreadable, unusable };

struct Attempt {
  Connection db;
  StoreFile::Statements statements;
  Problem problem = Problem::none;
  std::string reason;
};

Attempt failed(Problem problem, std::string reason) {
  Attempt attempt;
  attempt.problem = problem;
  attempt.reason = std::move(reason);
  return attempt;
}

Attempt failedWith(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  const Problem problem = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Problem::unreadable : Problem::unusable;
  return failed(problem, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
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

// Makes the schema in a new, empty file; a file that holds anything else is not ours.
Attempt ensureSchema(sqlite3* db) {
  std::string version;
  std::string objects;
  int rc = queryFirst(db, "PRAGMA user_version", version);
  if (rc == SQLITE_OK) rc = queryFirst(db, "SELECT count(*) FROM sqlite_schema", objects);
  if (rc != SQLITE_OK) return failedWith(db, rc);
  if (version == "0" && objects == "0") {
    rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      Attempt attempt = failedWith(db, rc);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return attempt;
    }
  } else if (version != std::to_string(kSchemaVersion)) {
    return failed(Problem::unreadable, "it holds other data (schema version " + version + ", expected " +
                                           std::to_string(kSchemaVersion) + ")");
  }
  return {};
}

Attempt connect(const fs::path& file) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection db(raw);
  if (rc != SQLITE_OK) return failedWith(raw, rc);
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // The file is outside input: its schema may run no functions with side effects for us, and
  // nothing may write to the schema behind SQLite's back.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  if (sqlite3_db_readonly(raw, "main") == 1) return failed(Problem::unusable, "the file is read-only");

  // The file is checked before anything is written to it: one that is not the stores' must be
  // moved aside exactly as it was found.
  std::string check;
  rc = queryFirst(raw, "PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return failedWith(raw, rc);
  if (check != "ok") return failed(Problem::unreadable, "it is damaged: " + check);
  Attempt attempt = ensureSchema(raw);
  if (attempt.problem != Problem::none) return attempt;
  rc = prepareAll(raw, attempt.statements);
  if ((rc & 0xff) == SQLITE_ERROR) {
    return failed(Problem::unreadable, std::string("its tables are not those of the stores (") + sqlite3_errmsg(raw) + ")");
  }
  if (rc != SQLITE_OK) return failedWith(raw, rc);

  // Write-ahead log with a full sync on every commit: a kill or power loss during a flush keeps
  // the previous record, and a finished flush survives both. Where the log is not supported
  // SQLite stays on its rollback journal, which keeps the same guarantee.
  std::string mode;
  rc = queryFirst(raw, "PRAGMA journal_mode = WAL", mode);
  if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failedWith(raw, rc);
  attempt.db = std::move(db);
  return attempt;
}

void reportMemoryOnly(const fs::path& file, const std::string& reason) {
  Debug::fault(Fault::Kind::Store,
               file.string() + " cannot be used (" + reason + "); the stores live in memory only and nothing is saved");
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

// Binds the text as a parameter: names and keys are data and never become part of the SQL.
void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Runs a statement that returns no rows and makes it ready for the next run.
bool run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

}  // namespace

std::unique_ptr<StoreFile> StoreFile::open(const fs::path& file) {
  if (const fs::path dir = file.parent_path(); !dir.empty()) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
      reportMemoryOnly(file, "the directory " + dir.string() + " cannot be made: " + ec.message());
      return nullptr;
    }
  }
  Attempt attempt = connect(file);
  if (attempt.problem == Problem::unreadable) {
    const std::string why = attempt.reason;
    attempt = Attempt{};  // closes the file before it is moved
    const SetAside aside = setAside(file);
    if (aside.movedTo.empty()) {
      reportMemoryOnly(file, "it cannot be read: " + why + "; moving it aside failed: " + aside.error);
      return nullptr;
    }
    Debug::fault(Fault::Kind::Store, file.string() + " cannot be read (" + why + "); moved it aside to " +
                                         aside.movedTo.string() + " and started with empty stores");
    attempt = connect(file);
  }
  if (attempt.problem != Problem::none) {
    reportMemoryOnly(file, attempt.reason);
    return nullptr;
  }
  return std::make_unique<StoreFile>(file, std::move(attempt.db), std::move(attempt.statements));
}

StoreFile::StoreFile(fs::path file, Connection db, Statements statements)
    : file_(std::move(file)), db_(std::move(db)), statements_(std::move(statements)) {}

Record StoreFile::load(const std::string& store) {
  Record record;
  sqlite3_stmt* select = statements_.select.get();
  bindText(select, 1, store);
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const bool isText = sqlite3_column_type(select, 1) == SQLITE_TEXT;
    std::string key = columnText(select, 0);
    const std::string text = columnText(select, 1);
    std::optional<Value> value;
    if (isText) value = decodeValue(text);
    if (value) {
      record.emplace_back(std::move(key), std::move(*value));
    } else {
      Debug::fault(Fault::Kind::Store, store + ": key " + excerpt(key) + " in " + file_.string() + " holds " +
                                           excerpt(text) + ", which is not a saved value; the key is skipped");
    }
  }
  if (rc != SQLITE_DONE) {
    reportFailure(store, "reading", "the store starts empty");
    record.clear();
  }
  sqlite3_reset(select);
  return record;
}

bool StoreFile::replace(const std::string& store, const Record& record) {
  std::vector<std::string> texts;
  texts.reserve(record.size());
  for (const auto& [key, value] : record) {
    EncodedValue encoded = encodeValue(value);
    if (!encoded.loss.empty()) Debug::fault(Fault::Kind::Store, store + ": key " + excerpt(key) + ": " + encoded.loss);
    texts.push_back(std::move(encoded.text));
  }

  sqlite3_stmt* insert = statements_.insert.get();
  bool ok = run(statements_.begin.get());
  if (ok) {
    bindText(statements_.remove.get(), 1, store);
    ok = run(statements_.remove.get());
  }
  for (size_t i = 0; ok && i < record.size(); ++i) {
    bindText(insert, 1, store);
    sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(i));
    bindText(insert, 3, record[i].first);
    bindText(insert, 4, texts[i]);
    ok = run(insert);
  }
  ok = ok && run(statements_.commit.get());
  if (!ok) {
    reportFailure(store, "saving", "the previous record is kept");
    if (!sqlite3_get_autocommit(db_.get())) run(statements_.rollback.get());
  }
  return ok;
}

bool StoreFile::erase(const std::string& store) {
  bindText(statements_.remove.get(), 1, store);
  const bool ok = run(statements_.remove.get());
  if (!ok) reportFailure(store, "clearing", "the record stays in the file");
  return ok;
}

void StoreFile::reportFailure(const std::string& store, const char* doing, const char* consequence) {
  Debug::fault(Fault::Kind::Store, store + ": " + doing + " " + file_.string() + " failed (" +
                                       sqlite3_errmsg(db_.get()) + "); " + consequence);
}

}  // namespace rt::store
